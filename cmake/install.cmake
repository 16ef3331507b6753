# `cmake --install build --prefix P` puts the game under P:
#   bin/fumac, lib/<multiarch>/fumac/libfumac_sound.so (loaded shortly after start),
#   share/fumac/ (everything assets/ holds, folder by folder, and the install marker),
#   share/applications/, share/icons/hicolor/{scalable,NxN}/apps/, share/metainfo/,
#   share/man/{,cs/}man6/fumac.6.gz, share/doc/fumac/ (copyright, changelog.Debian.gz).
# The program tells it is installed by the marker and then keeps the player's
# files in $XDG_DATA_HOME/fumac (platform/game_folders.h).
set(FUMAC_APP_ID cz.fumac.fumac)
set(FUMAC_SCREENSHOT_URL "https://fumac.cz/screenshots/main-window.png" CACHE STRING
    "Web address of dist/screenshots/main-window.png, named in the AppStream metadata")
include(${CMAKE_CURRENT_LIST_DIR}/publisher.cmake)
set(FUMAC_DEB_REVISION 1 CACHE STRING "Revision of the .deb of this version")
set(FUMAC_DEB_VERSION ${PROJECT_VERSION}-${FUMAC_DEB_REVISION})

include(${CMAKE_CURRENT_LIST_DIR}/icons.cmake)

install(TARGETS fumac RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS fumac_sound LIBRARY DESTINATION ${FUMAC_MODULES_DIR})
# The whole assets folder as it is at install time, so new folders and files come along.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${FUMAC_ASSETS_DIR})
set(GENERATED ${CMAKE_BINARY_DIR}/generated)
file(WRITE ${GENERATED}/${FUMAC_INSTALL_MARKER}
     "Fumač ${PROJECT_VERSION}: the game's shared files. The player's files live in $XDG_DATA_HOME/fumac.\n")
install(FILES ${GENERATED}/${FUMAC_INSTALL_MARKER} DESTINATION ${FUMAC_ASSETS_DIR})

install(FILES ${CMAKE_SOURCE_DIR}/dist/${FUMAC_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/pictures/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${FUMAC_APP_ID}.svg)
foreach(size ${FUMAC_ICON_SIZES})
  install(FILES ${FUMAC_ICON_DIR}/icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${FUMAC_APP_ID}.png)
endforeach()
# Whom AppStream's maintainers write to about the metadata: the maintainer's address.
string(REGEX REPLACE "^.*<([^>]*)>.*$" "\\1" FUMAC_CONTACT_EMAIL "${FUMAC_MAINTAINER}")
configure_file(${CMAKE_SOURCE_DIR}/dist/${FUMAC_APP_ID}.metainfo.xml.in
               ${GENERATED}/${FUMAC_APP_ID}.metainfo.xml @ONLY)
install(FILES ${GENERATED}/${FUMAC_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual pages (English and Czech), the copyright file and the package's
# changelog, compressed as Debian wants them: gzip -9 with no name or time in
# the file, so the same sources make the same bytes.
function(fumac_gzip_configured src dst)
  configure_file(${src} ${dst} @ONLY)
  execute_process(COMMAND gzip -9nf ${dst} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${dst} failed")
  endif()
endfunction()
fumac_gzip_configured(${CMAKE_SOURCE_DIR}/dist/man/fumac.6 ${GENERATED}/man/en/fumac.6)
fumac_gzip_configured(${CMAKE_SOURCE_DIR}/dist/man/fumac.cs.6 ${GENERATED}/man/cs/fumac.6)
fumac_gzip_configured(${CMAKE_SOURCE_DIR}/dist/debian/changelog.in ${GENERATED}/changelog.Debian)
configure_file(${CMAKE_SOURCE_DIR}/dist/debian/copyright ${GENERATED}/copyright @ONLY)
install(FILES ${GENERATED}/man/en/fumac.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${GENERATED}/man/cs/fumac.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/cs/man6)
install(FILES ${GENERATED}/copyright ${GENERATED}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/fumac)

# `make package`: a .deb for Debian 12 whose dependencies dpkg-shlibdeps reads
# off the program and the sound module, plus what is loaded at run time that
# no linker sees: the sans-serif the windows are laid out for
# (fonts-liberation2, platform/qt/qt_widgets.cpp) and the condensed lettering
# of the fight (fonts-dejavu-extra). (On Debian 12 the X11 platform plugin
# comes with libqt6gui6 and the SVG image and icon plugins with libqt6svg6,
# which the program links anyway.) Recommended: Qt's own translations, which
# make its standard texts Czech on a Czech desktop, and the Wayland platform
# plugin, without which a Wayland session with no X11 cannot show the game.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fumac)
set(CPACK_PACKAGE_VENDOR "The Fumač authors")
set(CPACK_PACKAGE_CONTACT "${FUMAC_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "adventure and trading game in a small Czech town")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Fumač is a desktop adventure and trading game with a Czech user interface.\n"
    "The player lives day by day in a small home town, trades goods at rolled\n"
    "prices, plants and harvests, buys a phone and finally takes the train to a\n"
    "second town with a gambling hall and a timed knife fight.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${FUMAC_DEB_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-extra")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
# (No Bugs field: that names Debian's own bug tracker. Where to report
# faults is in the AppStream data and the manual page.)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${FUMAC_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# What only the .deb has: the program in /usr/games, where Debian keeps games
# (the game finds its files the same way from either folder), and lintian's
# overrides with the reasons for them.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb-layout.cmake)
set(CPACK_FUMAC_LINTIAN_OVERRIDES ${CMAKE_SOURCE_DIR}/dist/debian/lintian-overrides)
# Reproducible: its times are the last commit's (cmake/deb-time.cmake).
set(CPACK_FUMAC_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/deb-time.cmake)
include(CPack)

# The look on a fresh system: with a font configuration that holds only the
# sans-serif the package depends on, the windows' texts fit their boxes; Qt's
# own texts are Czech on a Czech desktop.
find_path(FUMAC_LIBERATION_DIR LiberationSans-Regular.ttf
          PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation NO_DEFAULT_PATH)
if(FUMAC_LIBERATION_DIR)
  file(WRITE ${CMAKE_BINARY_DIR}/fresh-system/fonts.conf
       "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
       "  <dir>${FUMAC_LIBERATION_DIR}</dir>\n"
       "  <cachedir>${CMAKE_BINARY_DIR}/fresh-system/cache</cachedir>\n</fontconfig>\n")
  add_executable(fumac_fresh_system_test ${CMAKE_SOURCE_DIR}/tests/qt/fresh_system_test.cpp)
  target_link_libraries(fumac_fresh_system_test PRIVATE fumac_qt fumac_shell fumac_tree GTest::gtest)
  add_test(NAME fresh_system COMMAND fumac_fresh_system_test)
  set_tests_properties(fresh_system PROPERTIES TIMEOUT 60 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;FONTCONFIG_FILE=${CMAKE_BINARY_DIR}/fresh-system/fonts.conf;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config")
endif()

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
