# Every language file in po/ becomes a catalogue linked into the game: msgfmt
# checks it (its numbered places, its plural forms) and compiles it, and the
# compiled bytes become a C++ source. A new po/*.po is a new language, with
# nothing else to change.
find_program(FUMAC_MSGFMT msgfmt REQUIRED)
file(GLOB FUMAC_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(FUMAC_CATALOGUES ${CMAKE_BINARY_DIR}/catalogues)
file(MAKE_DIRECTORY ${FUMAC_CATALOGUES})

set(catalogue_sources ${FUMAC_CATALOGUES}/catalogues.cpp)
set(FUMAC_CATALOGUE_DECLARATIONS "")
set(FUMAC_CATALOGUE_ROWS "")
set(FUMAC_CATALOGUE_CODES "")
foreach(po ${FUMAC_PO_FILES})
  get_filename_component(code ${po} NAME_WE)
  string(MAKE_C_IDENTIFIER ${code} id)
  set(mo ${FUMAC_CATALOGUES}/${code}.mo)
  set(cpp ${FUMAC_CATALOGUES}/catalogue_${id}.cpp)
  add_custom_command(OUTPUT ${cpp}
    COMMAND ${FUMAC_MSGFMT} --check --no-hash -o ${mo} ${po}
    COMMAND ${CMAKE_COMMAND} -DMO=${mo} -DOUT=${cpp} -DCODE=${code} -DID=${id}
            -P ${CMAKE_SOURCE_DIR}/cmake/embed-catalogue.cmake
    DEPENDS ${po} ${CMAKE_SOURCE_DIR}/cmake/embed-catalogue.cmake
    COMMENT "Compiling the ${code} catalogue"
    VERBATIM)
  list(APPEND catalogue_sources ${cpp})
  string(APPEND FUMAC_CATALOGUE_DECLARATIONS "extern const CompiledCatalogue kCatalogue_${id};\n")
  string(APPEND FUMAC_CATALOGUE_ROWS "    &kCatalogue_${id},\n")
  list(APPEND FUMAC_CATALOGUE_CODES ${code})
endforeach()
# The voices of the spoken sounds in a language of their own: sounds/<code>/.
file(GLOB voices RELATIVE ${CMAKE_SOURCE_DIR}/assets/sounds CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sounds/*/*.wav)
list(SORT voices)
set(FUMAC_VOICE_ROWS "")
foreach(voice ${voices})
  string(APPEND FUMAC_VOICE_ROWS "    \"${voice}\",\n")
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/cmake/catalogues.cpp.in ${FUMAC_CATALOGUES}/catalogues.cpp @ONLY)
