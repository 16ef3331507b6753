# `cmake --install build --prefix P` puts the game under P:
#   bin/fumac, lib/fumac/libfumac_sound.so (loaded shortly after start),
#   share/fumac/ (everything assets/ holds, folder by folder, and the install marker),
#   share/applications/, share/icons/hicolor/scalable/apps/, share/metainfo/.
# The program tells it is installed by the marker and then keeps the player's
# files in $XDG_DATA_HOME/fumac (platform/game_folders.h).
set(FUMAC_APP_ID cz.fumac.fumac)
set(FUMAC_SCREENSHOT_URL "https://fumac.cz/screenshots/main-window.png" CACHE STRING
    "Web address of dist/screenshots/main-window.png, named in the AppStream metadata")

install(TARGETS fumac RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS fumac_sound LIBRARY DESTINATION ${FUMAC_MODULES_DIR})
# The whole assets folder as it is at install time, so new folders and files come along.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${FUMAC_ASSETS_DIR})
file(WRITE ${CMAKE_BINARY_DIR}/generated/${FUMAC_INSTALL_MARKER}
     "Fumač ${PROJECT_VERSION}: the game's shared files. The player's files live in $XDG_DATA_HOME/fumac.\n")
install(FILES ${CMAKE_BINARY_DIR}/generated/${FUMAC_INSTALL_MARKER} DESTINATION ${FUMAC_ASSETS_DIR})

install(FILES ${CMAKE_SOURCE_DIR}/dist/${FUMAC_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/pictures/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${FUMAC_APP_ID}.svg)
configure_file(${CMAKE_SOURCE_DIR}/dist/${FUMAC_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/generated/${FUMAC_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/generated/${FUMAC_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# `make package`: a .deb for Debian 12 whose dependencies dpkg-shlibdeps reads
# off the program and the sound module, plus the Qt plugins loaded at run time
# that no linker sees: the X11 platform plugin. (The SVG image and icon plugins
# come with libqt6svg6, which the program links anyway.)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fumac)
set(CPACK_PACKAGE_VENDOR "The Fumač authors")
set(CPACK_PACKAGE_CONTACT "The Fumač authors <fumac@invalid>" CACHE STRING "Maintainer of the .deb")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "adventure and trading game in a small Czech town")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Fumač is a desktop adventure and trading game with a Czech user interface.\n"
    "The player lives day by day in a small home town, trades goods at rolled\n"
    "prices, plants and harvests, buys a phone and finally takes the train to a\n"
    "second town with a gambling hall and a timed knife fight.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-extra")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# Tests: the installed game played from elsewhere, and the .deb looked into.
add_library(fumac_play_driver MODULE ${CMAKE_SOURCE_DIR}/tests/install/play_driver.cpp)
target_link_libraries(fumac_play_driver PRIVATE Qt6::Widgets)
target_include_directories(fumac_play_driver PRIVATE ${CMAKE_SOURCE_DIR})
# The play driver is preloaded into the game, which a program built with the
# sanitizers refuses; the sanitizer pass leaves packaging to the plain build.
if(NOT FUMAC_SANITIZE)
  add_test(NAME installed_game
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/installed-game-test.sh
                   ${CMAKE_BINARY_DIR} $<TARGET_FILE:fumac_play_driver>)
  set_tests_properties(installed_game PROPERTIES TIMEOUT 300 RESOURCE_LOCK build_install)
  add_test(NAME deb_package COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/deb-test.sh ${CMAKE_BINARY_DIR}
                   $<TARGET_FILE:fumac_play_driver>)
  set_tests_properties(deb_package PROPERTIES TIMEOUT 240 RESOURCE_LOCK build_install)
endif()
