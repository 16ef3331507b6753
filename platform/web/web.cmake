# The game in the web site (${FUMAC_SITE_DIR}, beside the pictures, sounds
# and music): the module built with the web toolchain, the page that draws
# it, and the lettering it uses.
set(WEB_DIR ${CMAKE_SOURCE_DIR}/platform/web)

# Objects, not an archive: the exported entry points are referenced by the
# page only, and an archive would leave them out.
add_library(fumac_web_platform OBJECT ${WEB_DIR}/web_platform.cpp ${WEB_DIR}/web_events.cpp ${WEB_DIR}/web_keys.cpp
            ${WEB_DIR}/control_json.cpp)
target_link_libraries(fumac_web_platform PUBLIC fumac_services)
# A handler waits in a message box by the toolchain's Asyncify: the page's
# event loop runs on meanwhile and the handler goes on where it stopped.
set(FUMAC_WEB_PAGE_LINK_OPTIONS
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=32768
  -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=0 -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXPORTED_RUNTIME_METHODS=ccall -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  --js-library ${WEB_DIR}/storage.js)

add_executable(fumac_web app/main_web.cpp)
target_link_libraries(fumac_web PRIVATE fumac_web_platform fumac_shell fumac_tree)
set_target_properties(fumac_web PROPERTIES OUTPUT_NAME fumac SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${FUMAC_SITE_DIR})
target_link_options(fumac_web PRIVATE ${FUMAC_WEB_PAGE_LINK_OPTIONS}
  # The slot names every new player starts with.
  --embed-file ${CMAKE_SOURCE_DIR}/assets/Data@/fumac/Data)
set_property(TARGET fumac_web APPEND PROPERTY LINK_DEPENDS ${WEB_DIR}/storage.js)

# The page and the files it fetches. The lettering is Liberation Sans
# (metric-compatible with the face the windows were laid out for) and its
# narrow face, as WOFF2 cut to the letters the game writes, with their
# licences.
set(FONT_DIR /usr/share/fonts/truetype/liberation2)
add_custom_target(fumac_page ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${FUMAC_SITE_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${WEB_DIR}/site/index.html ${WEB_DIR}/site/fumac-page.js
          ${WEB_DIR}/site/fumac-page.css ${WEB_DIR}/site/credits.html ${WEB_DIR}/site/manifest.webmanifest ${FUMAC_SITE_DIR}/
  COMMAND bash ${CMAKE_SOURCE_DIR}/tools/web/subset-fonts.sh ${FUMAC_SITE_DIR}/fonts
          ${FONT_DIR}/LiberationSans-Regular.ttf ${FONT_DIR}/LiberationSans-Bold.ttf
          ${FONT_DIR}/LiberationSans-Italic.ttf ${FONT_DIR}/LiberationSans-BoldItalic.ttf
          /usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf
          /usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-liberation2/copyright ${FUMAC_SITE_DIR}/fonts/LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-liberation/copyright ${FUMAC_SITE_DIR}/fonts/LICENSE-Narrow.txt
  DEPENDS fumac_web
  COMMENT "Placing the page and its lettering in the site")

# Last, the service worker that keeps the whole site for play offline: its
# version is the hash of every file of the site.
find_program(FUMAC_NODE NAMES node nodejs REQUIRED)
add_custom_target(fumac_offline ALL
  COMMAND ${FUMAC_NODE} ${CMAKE_SOURCE_DIR}/tools/web/make-service-worker.js ${WEB_DIR}/site/sw.js.in ${FUMAC_SITE_DIR}
  DEPENDS fumac_page fumac_site
  COMMENT "Writing the site's service worker")

# What the site must carry beside the game: the game's terms and the notice
# of the sound font its music was rendered with (the package's copyright
# file), shown by credits.html with the fonts' licences.
include(${CMAKE_SOURCE_DIR}/cmake/publisher.cmake)
configure_file(${CMAKE_SOURCE_DIR}/dist/debian/copyright ${FUMAC_SITE_DIR}/copyright.txt @ONLY)

# The cross-backend timer order, ticked by the page's heartbeat in headless
# Chromium (tests/web/timer_order_test.js).
set(TIMER_ORDER_DIR ${CMAKE_BINARY_DIR}/timer-order)
add_executable(fumac_timer_order_web tests/web/timer_order_web.cpp)
target_link_libraries(fumac_timer_order_web PRIVATE fumac_web_platform fumac_headless fumac_tree)
set_target_properties(fumac_timer_order_web PROPERTIES OUTPUT_NAME timer-order SUFFIX ".js"
                      RUNTIME_OUTPUT_DIRECTORY ${TIMER_ORDER_DIR})
target_link_options(fumac_timer_order_web PRIVATE ${FUMAC_WEB_PAGE_LINK_OPTIONS})
# The page's script and style placed beside it at every build, as they change.
add_custom_target(fumac_timer_order_page ALL
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/tests/web/timer-order.html ${WEB_DIR}/site/fumac-page.js
          ${WEB_DIR}/site/fumac-page.css ${TIMER_ORDER_DIR}/
  DEPENDS fumac_timer_order_web)
add_test(NAME web_timer_order COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/run-node.sh timer_order_test.js ${TIMER_ORDER_DIR})
set_tests_properties(web_timer_order PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)

# The page answers the keyboard by the game's shared rules (tests/web/keys_test.js).
add_test(NAME web_keys COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/run-node.sh keys_test.js ${FUMAC_SITE_DIR})
set_tests_properties(web_keys PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)

# The player's saves: slots' names, files to and from disk, two tabs, the
# warning before unsaved play is lost (tests/web/saves_test.js).
add_test(NAME web_saves COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/run-node.sh saves_test.js ${FUMAC_SITE_DIR})
set_tests_properties(web_saves PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)

# The page in the player's language, switched on its bar (tests/web/language_test.js).
add_test(NAME web_language COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/run-node.sh language_test.js ${FUMAC_SITE_DIR})
set_tests_properties(web_language PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)

# Once opened, the site plays offline and takes a new version at the next
# start (tests/web/offline_test.js).
add_test(NAME web_offline COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/run-node.sh offline_test.js ${FUMAC_SITE_DIR})
set_tests_properties(web_offline PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)

# Phones and a tablet in Chromium's device emulation (tests/web/touch_test.js).
add_test(NAME web_touch COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/run-node.sh touch_test.js ${FUMAC_SITE_DIR})
set_tests_properties(web_touch PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)

# From the intro to the second town and its fight (tests/web/journey_test.js).
add_test(NAME web_journey COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/run-node.sh journey_test.js ${FUMAC_SITE_DIR})
set_tests_properties(web_journey PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
