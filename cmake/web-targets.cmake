# What the web build makes from the core's libraries (defined by the main
# CMakeLists.txt, with the web settings of cmake/web.cmake): the scenario
# runner and the soak for Node, and the site.

foreach(tool fumac-scenario fumac-soak)
  # fumac-scenario.js beside fumac-scenario.wasm and the default Data.
  target_link_options(${tool} PRIVATE ${FUMAC_WEB_NODE_LINK_OPTIONS})
  set_property(TARGET ${tool} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/node-file-times.js)
endforeach()

# The site: static files only, ready for any web server.
set(FUMAC_SITE_DIR ${CMAKE_BINARY_DIR}/site)
add_custom_target(fumac_site ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${FUMAC_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets/pictures ${FUMAC_SITE_DIR}/pictures
  # The sounds and music as Opus, which the browser decodes itself (a
  # tenth of the WAVs' size for the voices, two thirds for the music).
  COMMAND bash ${CMAKE_SOURCE_DIR}/tools/web/encode-audio.sh ${CMAKE_SOURCE_DIR}/assets/sounds ${FUMAC_SITE_DIR}/sounds 32
  COMMAND bash ${CMAKE_SOURCE_DIR}/tools/web/encode-audio.sh ${CMAKE_SOURCE_DIR}/assets/music ${FUMAC_SITE_DIR}/music 48
  COMMENT "Placing the site's pictures, sounds and music")
enable_testing()
# The page and the game's module, where the web backend is there to build them.
if(EXISTS ${CMAKE_SOURCE_DIR}/platform/web/web.cmake)
  include(${CMAKE_SOURCE_DIR}/platform/web/web.cmake)
endif()

# The core compiled by the other compiler plays the same game.
find_program(NODE_EXECUTABLE NAMES node nodejs REQUIRED)
add_test(NAME web_scenarios
         COMMAND ${NODE_EXECUTABLE} $<TARGET_FILE:fumac-scenario> ${CMAKE_SOURCE_DIR}/tests/scenarios)
