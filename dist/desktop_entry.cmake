# Run by `cmake --install` (install(SCRIPT) in dist/CMakeLists.txt): writes the
# desktop entry for the prefix being installed into. Under /usr and /usr/local
# the program is on every PATH and Exec names it bare, as packages do; under
# any other prefix (~/.local, /opt/velmarind) a launcher need not find it on
# PATH, so Exec holds the installed program's absolute path (before its
# arguments), quoted as the
# desktop entry rules ask when it holds anything but letters, digits and / . _ + -.
# Set before it runs: velmarin_desktop_source, velmarin_desktop_made, velmarin_bindir.
file(READ "${velmarin_desktop_source}" entry)
if(NOT CMAKE_INSTALL_PREFIX MATCHES "^/(usr|usr/local)/*$")
  if(IS_ABSOLUTE "${velmarin_bindir}")
    set(program "${velmarin_bindir}/velmarin")
  else()
    set(program "${CMAKE_INSTALL_PREFIX}/${velmarin_bindir}/velmarin")
  endif()
  string(REGEX REPLACE "/+" "/" program "${program}")
  string(REPLACE "%" "%%" program "${program}")
  if(NOT program MATCHES "^[A-Za-z0-9/._+%-]+$")
    # Inside quotes \ " ` $ take a backslash; then every \ of the value is written \\.
    string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" program "${program}")
    string(REPLACE "\\" "\\\\" program "\"${program}\"")
  endif()
  string(REPLACE "\nExec=velmarin " "\nExec=${program} " entry "${entry}")
endif()
file(WRITE "${velmarin_desktop_made}" "${entry}")
