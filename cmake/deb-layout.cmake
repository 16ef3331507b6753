# Run by CPack once the files of the .deb are staged, for what only the .deb
# has: the program goes from usr/bin to usr/games, where Debian keeps games
# (the game finds its files from either folder, share/fumac beside it, and
# the menu entry starts it by name from the PATH, which holds /usr/games);
# lintian's overrides go where lintian reads them.
set(_staged "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${_staged}/bin/fumac")
  message(FATAL_ERROR "deb-layout: no program staged at ${_staged}/bin/fumac")
endif()
file(MAKE_DIRECTORY "${_staged}/games")
file(RENAME "${_staged}/bin/fumac" "${_staged}/games/fumac")
file(GLOB _left "${_staged}/bin/*")
if(NOT _left)
  file(REMOVE_RECURSE "${_staged}/bin")
endif()
file(MAKE_DIRECTORY "${_staged}/share/lintian/overrides")
file(COPY_FILE "${CPACK_FUMAC_LINTIAN_OVERRIDES}" "${_staged}/share/lintian/overrides/fumac")
# The compiler's notes (.comment) go, as Debian's own packaging takes them
# out of its binaries.
find_program(_objcopy objcopy)
if(_objcopy)
  file(GLOB _modules "${_staged}/lib/*/fumac/*.so")
  foreach(_binary "${_staged}/games/fumac" ${_modules})
    execute_process(COMMAND "${_objcopy}" --remove-section=.comment "${_binary}" RESULT_VARIABLE _failed)
    if(_failed)
      message(FATAL_ERROR "deb-layout: objcopy could not take the notes out of ${_binary}")
    endif()
  endforeach()
endif()
