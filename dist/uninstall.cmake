# `cmake --build BUILD --target uninstall`: removes every file that the last
# `cmake --install` of this build put in place, as listed in its
# install_manifest.txt, and then the program's own folders once they are empty.
# Seasons and settings live in the user's folders and are never touched.
# The applications folder's mimeinfo.cache, which the install made again for
# the entry's velmarind: links, is made again without it (or removed where no
# entry is left).
# The MIME database that the install made again for the season file's type is
# made again without it.
#   [DESTDIR=ROOT] cmake -Dmanifest=BUILD/install_manifest.txt [-Dupdate_desktop_database=PATH]
#                        [-Dupdate_mime_database=PATH] -P uninstall.cmake
if(NOT EXISTS "${manifest}")
  message(FATAL_ERROR "uninstall: ${manifest} is missing: nothing was installed from this build")
endif()
file(STRINGS "${manifest}" files)
set(folders)
foreach(file IN LISTS files)
  set(file "$ENV{DESTDIR}${file}")
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    file(REMOVE "${file}")
    message(STATUS "Removed: ${file}")
  endif()
  get_filename_component(folder "${file}" DIRECTORY)
  if(file MATCHES "/applications/velmarind\\.desktop$")
    set(applications "${folder}")
  endif()
  if(file MATCHES "/mime/packages/velmarind\\.xml$")
    get_filename_component(mime "${folder}" DIRECTORY)
  endif()
  if(folder MATCHES "/velmarind$")
    list(APPEND folders "${folder}")
  endif()
endforeach()
list(REMOVE_DUPLICATES folders)
foreach(folder IN LISTS folders)
  file(GLOB left "${folder}/*")
  if(IS_DIRECTORY "${folder}" AND NOT left)
    file(REMOVE_RECURSE "${folder}")
    message(STATUS "Removed: ${folder}/")
  endif()
endforeach()
if(applications AND EXISTS "${applications}/mimeinfo.cache")
  file(GLOB entries "${applications}/*.desktop")
  if(NOT entries)
    file(REMOVE "${applications}/mimeinfo.cache")
    message(STATUS "Removed: ${applications}/mimeinfo.cache")
  elseif(update_desktop_database)
    execute_process(COMMAND "${update_desktop_database}" "${applications}")
  endif()
endif()
if(mime AND update_mime_database AND EXISTS "${mime}/mime.cache")
  execute_process(COMMAND "${update_mime_database}" "${mime}")
endif()
