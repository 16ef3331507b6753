# Read by CPack before it packs: every time in the .deb is the last commit's
# (SOURCE_DATE_EPOCH, unless whoever packs sets it), so two packings of one
# commit give the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND CPACK_FUMAC_SOURCE_DIR)
  execute_process(COMMAND git -C "${CPACK_FUMAC_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE _fumac_epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _fumac_git)
  if(_fumac_git EQUAL 0 AND _fumac_epoch MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${_fumac_epoch}")
  endif()
endif()
