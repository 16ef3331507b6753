# The web build's compiler settings, read when configured with the web
# toolchain (emcmake cmake -S . -B build-web). The game's core is the same
# source as on the desktop; only how it is compiled and linked differs.

# Small and quick to build: the optimizer's middle level, no debug info (it
# would multiply the link time and the download).
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "" FORCE)
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -DNDEBUG" CACHE STRING "" FORCE)

# The core unwinds a handler with an exception when the program ends, and the
# scenario runner reports failures that way: the web build keeps C++ exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Run by Node: the scenario runner and the soak read and write the real file
# system (fresh program and working folders, the default Data next to them),
# and take their arguments and exit code from the command line. The module is
# compiled synchronously, so the loader reads it from disk and never asks
# Node's fetch for a file path.
set(FUMAC_WEB_NODE_LINK_OPTIONS
  -sNODERAWFS=1 -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0
  -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=8388608
  --pre-js ${CMAKE_SOURCE_DIR}/tools/web/node-file-times.js)

# The toolchain's JavaScript optimizer runs under Node and needs the acorn
# parser, which Debian keeps in its own Node module folder.
if(EXISTS /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()
