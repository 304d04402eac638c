# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DMANIFEST=install_manifest.txt -DPLACE_FILE=install_place.cmake -P uninstall.cmake
# Removes every file and link the manifest lists, then each folder this leaves
# empty, climbing no higher than the prefix the install went to (which stays).
# A folder that still holds anything is kept, and so is whatever is not a file
# or a link.
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing (cmake --install writes it).")
endif()
file(STRINGS "${MANIFEST}" installed)

set(INSTALLED_PREFIX "")
set(INSTALLED_DESTDIR "")
if(EXISTS "${PLACE_FILE}")
  include("${PLACE_FILE}")
endif()
# A staged install (DESTDIR, as the package build makes) lists its files
# without the staging folder; they are removed there, never from the system.
string(REGEX REPLACE "/+$" "" destdir "${INSTALLED_DESTDIR}")
string(REGEX REPLACE "/+$" "" prefix "${INSTALLED_PREFIX}")

set(folders "")
foreach(listed IN LISTS installed)
  set(file "${destdir}${listed}")
  if(IS_SYMLINK "${file}" OR (EXISTS "${file}" AND NOT IS_DIRECTORY "${file}"))
    file(REMOVE "${file}")
    message(STATUS "Removed: ${file}")
    get_filename_component(folder "${file}" DIRECTORY)
    list(APPEND folders "${folder}")
  elseif(NOT EXISTS "${file}")
    message(STATUS "Already gone: ${file}")
  else()
    message(STATUS "Kept, not a file: ${file}")
  endif()
endforeach()

# Without the prefix no folder is known to be ours, so none is removed.
if(prefix STREQUAL "")
  return()
endif()
set(top "${destdir}${prefix}/")
string(LENGTH "${top}" top_length)
list(REMOVE_DUPLICATES folders)
foreach(folder IN LISTS folders)
  while(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
    string(SUBSTRING "${folder}/" 0 ${top_length} head)
    if(NOT head STREQUAL "${top}" OR "${folder}/" STREQUAL "${top}")
      break()
    endif()
    file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
    if(left)
      break()
    endif()
    file(REMOVE_RECURSE "${folder}")
    message(STATUS "Removed empty folder: ${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
