# The web build with Debian's Emscripten. The libraries built by
# scripts/web/deps.sh live in VELMARIN_WEB_PREFIX; nothing of the build
# machine's own libraries or .pc files is ever looked at.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

if(NOT VELMARIN_WEB_PREFIX AND DEFINED ENV{VELMARIN_WEB_PREFIX})
  set(VELMARIN_WEB_PREFIX $ENV{VELMARIN_WEB_PREFIX})
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELMARIN_WEB_PREFIX)
list(PREPEND CMAKE_FIND_ROOT_PATH ${VELMARIN_WEB_PREFIX})
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${VELMARIN_WEB_PREFIX}/include)
set(ENV{PKG_CONFIG_LIBDIR} "${VELMARIN_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(PKG_CONFIG_ARGN --static)

# Programs built for the build itself (the icons, the tests) run under node,
# which reads the .wasm from the disk only without its own fetch.
find_program(VELMARIN_NODE node REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELMARIN_NODE};--no-experimental-fetch)

# Emscripten's JavaScript optimiser needs acorn, which Debian installs where
# only Debian's own node looks (node-acorn, /usr/share/nodejs).
set(velmarin_node_path env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_COMPILER_LAUNCHER ${velmarin_node_path})
set(CMAKE_CXX_COMPILER_LAUNCHER ${velmarin_node_path})
set(CMAKE_C_LINKER_LAUNCHER ${velmarin_node_path})
set(CMAKE_CXX_LINKER_LAUNCHER ${velmarin_node_path})
