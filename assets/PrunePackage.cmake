cmake_minimum_required(VERSION 3.25)
# Deletes package files that no source makes any more (a renamed or removed asset), so the
# package holds exactly the files the manifest lists. Run with -DPACKAGE_DIR=... -DMANIFEST=...
file(STRINGS ${MANIFEST} expected)
file(GLOB_RECURSE present LIST_DIRECTORIES false ${PACKAGE_DIR}/*)
foreach(path IN LISTS present)
  if(NOT path IN_LIST expected)
    message(STATUS "package: removing stale ${path}")
    file(REMOVE ${path})
  endif()
endforeach()

# Folders left empty by that, deepest first.
file(GLOB_RECURSE folders LIST_DIRECTORIES true ${PACKAGE_DIR}/*)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY ${folder})
    file(GLOB entries ${folder}/*)
    if(NOT entries)
      file(REMOVE_RECURSE ${folder})
    endif()
  endif()
endforeach()
