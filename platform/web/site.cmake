# The web site: the game built with the web toolchain, the page that draws
# it, and the pictures, sounds, music and lettering it uses. Static files
# only, in ${FUMAC_SITE_DIR}.
set(FUMAC_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the web site is built")
set(WEB_DIR ${CMAKE_SOURCE_DIR}/platform/web)

add_executable(fumac_web app/main_web.cpp ${WEB_DIR}/web_platform.cpp ${WEB_DIR}/web_events.cpp ${WEB_DIR}/control_json.cpp
  ${WEB_DIR}/web_sound.cpp platform/qt/sound_module/wav_decoder.cpp)
target_link_libraries(fumac_web PRIVATE fumac_core)
set_target_properties(fumac_web PROPERTIES OUTPUT_NAME fumac SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${FUMAC_SITE_DIR})
target_link_options(fumac_web PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=32768
  -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=0 -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXPORTED_RUNTIME_METHODS=ccall -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  --js-library ${WEB_DIR}/storage.js
  # The slot names every new player starts with.
  --embed-file ${CMAKE_SOURCE_DIR}/assets/Data@/fumac/Data)
set_property(TARGET fumac_web APPEND PROPERTY LINK_DEPENDS ${WEB_DIR}/storage.js)

# The page and the files it fetches. The lettering is Liberation Sans
# (metric-compatible with the face the windows were laid out for), with its
# licence.
set(FONT_DIR /usr/share/fonts/truetype/liberation2)
add_custom_target(fumac_site ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${FUMAC_SITE_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${WEB_DIR}/site/index.html ${WEB_DIR}/site/fumac-page.js
          ${WEB_DIR}/site/fumac-page.css ${FUMAC_SITE_DIR}/
  COMMAND ${CMAKE_COMMAND} -E copy ${FONT_DIR}/LiberationSans-Regular.ttf ${FONT_DIR}/LiberationSans-Bold.ttf
          ${FONT_DIR}/LiberationSans-Italic.ttf ${FONT_DIR}/LiberationSans-BoldItalic.ttf ${FUMAC_SITE_DIR}/fonts/
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-liberation2/copyright ${FUMAC_SITE_DIR}/fonts/LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets/pictures ${FUMAC_SITE_DIR}/pictures
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets/sounds ${FUMAC_SITE_DIR}/sounds
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets/music ${FUMAC_SITE_DIR}/music
  DEPENDS fumac_web
  COMMENT "Placing the page, pictures, sounds, music and lettering in the site")
