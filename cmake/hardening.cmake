# The program and its sound module are built with the hardening a Debian
# package gets (stack protector, fortified functions, format checks, read-only
# relocations bound at start), as dpkg-buildflags gives it on this system.
# Only the hardening flags are taken: optimisation and debug information stay
# the build type's. Not for the sanitizer builds, nor for unoptimised ones,
# where the fortified functions cannot work.
option(FUMAC_HARDENING "Build with the hardening flags of dpkg-buildflags" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
string(TOUPPER "${CMAKE_BUILD_TYPE}" _fumac_build_type)
if(FUMAC_HARDENING AND DPKG_BUILDFLAGS AND NOT FUMAC_SANITIZE AND NOT _fumac_build_type STREQUAL "DEBUG")
  set(_fumac_hardening)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE _flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(_flags UNIX_COMMAND "${_flags}")
    foreach(flag ${_flags})
      if(flag MATCHES "^-(fstack-protector|fstack-clash-protection|fcf-protection|D_FORTIFY_SOURCE|Wformat|Werror=format-security|fPIE|Wl,-z,(relro|now)|pie)")
        list(APPEND _fumac_hardening_${kind} ${flag})
      endif()
    endforeach()
  endforeach()
  add_compile_options(${_fumac_hardening_CPPFLAGS} ${_fumac_hardening_CXXFLAGS})
  add_link_options(${_fumac_hardening_LDFLAGS})
  message(STATUS "Hardening: ${_fumac_hardening_CPPFLAGS} ${_fumac_hardening_CXXFLAGS} ${_fumac_hardening_LDFLAGS}")
endif()
