# Cross-build for 64-bit Windows with Debian's MinGW-w64 (the -posix compilers,
# whose C++ library has std::thread). The libraries built by
# scripts/windows/deps.sh live in VELMARIN_WIN64_PREFIX; nothing of the build
# machine's own libraries or .pc files is ever looked at.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(velmarin_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${velmarin_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${velmarin_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${velmarin_triple}-windres)

if(NOT VELMARIN_WIN64_PREFIX AND DEFINED ENV{VELMARIN_WIN64_PREFIX})
  set(VELMARIN_WIN64_PREFIX $ENV{VELMARIN_WIN64_PREFIX})
endif()
# try_compile projects read this file again; hand them the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELMARIN_WIN64_PREFIX)

# The prefix first: its zlib is the static one.
set(CMAKE_FIND_ROOT_PATH ${VELMARIN_WIN64_PREFIX} /usr/${velmarin_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The prefix's headers for every file (the header-only libraries among them).
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${VELMARIN_WIN64_PREFIX}/include)

set(ENV{PKG_CONFIG_LIBDIR} "${VELMARIN_WIN64_PREFIX}/lib/pkgconfig:/usr/${velmarin_triple}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# Everything is linked statically: ask pkg-config for the libraries' own
# dependencies too.
set(PKG_CONFIG_ARGN --static)

# Tests and other built programs run under wine, in a prefix of the build's own.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run ${CMAKE_BINARY_DIR}/wine)
