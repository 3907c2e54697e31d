# SPDX-License-Identifier: GPL-3.0-or-later
# Removes from the site every file this build did not make, and the folders left empty, so that a
# site built over an older build's holds this build's files alone (a file an older build made and
# this one does not, such as its pictures' package, would otherwise be served and counted).
# cmake -DSITE=DIR -DMADE=FILE -P site_files.cmake, FILE naming the made files one a line.
cmake_policy(SET CMP0057 NEW)  # if(IN_LIST)
file(STRINGS ${MADE} made)
file(GLOB_RECURSE present LIST_DIRECTORIES false ${SITE}/*)
foreach(file ${present})
  if(NOT file IN_LIST made)
    message(STATUS "Removing ${file}: this build does not make it")
    file(REMOVE ${file})
  endif()
endforeach()
file(GLOB_RECURSE folders LIST_DIRECTORIES true ${SITE}/*)
list(REVERSE folders)  # a folder after those in it
foreach(folder ${folders})
  if(IS_DIRECTORY ${folder})
    file(GLOB inside ${folder}/*)
    if(NOT inside)
      file(REMOVE_RECURSE ${folder})
    endif()
  endif()
endforeach()
