# Where an installed game keeps its parts, relative to the install prefix, and
# what the program needs to know of it to find them from its own folder.
include(GNUInstallDirs)
set(FUMAC_ASSETS_DIR ${CMAKE_INSTALL_DATADIR}/fumac)    # pictures, sounds, music, default Data
# The sound module is the game's own, loaded by path and never linked: it goes
# into a private folder, under the multiarch library folder where the system
# has one (lib/x86_64-linux-gnu/fumac), where the dynamic linker's cache never
# looks for it.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(FUMAC_MODULES_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/fumac)
else()
  set(FUMAC_MODULES_DIR lib/fumac)
endif()
file(RELATIVE_PATH FUMAC_ASSETS_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${FUMAC_ASSETS_DIR})
file(RELATIVE_PATH FUMAC_MODULES_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${FUMAC_MODULES_DIR})
set(FUMAC_INSTALL_MARKER fumac-installed)  # tells an installation from a build tree
configure_file(${CMAKE_SOURCE_DIR}/cmake/fumac_install_dirs.h.in
               ${CMAKE_BINARY_DIR}/generated/fumac_install_dirs.h @ONLY)
target_include_directories(fumac_services PUBLIC ${CMAKE_BINARY_DIR}/generated)
