# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack on the staged tree, just before the .deb is made: Debian wants
# man pages and changelogs compressed with gzip -9n (no name, no time stamp, so
# the package is reproducible) and no compiler notes left in the binaries.
# It works on whatever the install put there, so new programs need nothing here.
set(root "${CPACK_TEMPORARY_DIRECTORY}")
if(NOT IS_DIRECTORY "${root}/usr")
  message(FATAL_ERROR "deb-tree.cmake: no staged tree under '${root}'")
endif()

file(GLOB_RECURSE man_pages LIST_DIRECTORIES false "${root}/usr/share/man/*")
file(GLOB changelogs LIST_DIRECTORIES false "${root}/usr/share/doc/*/changelog")
foreach(file IN LISTS man_pages changelogs)
  if(NOT file MATCHES "\\.gz$" AND NOT IS_SYMLINK "${file}")
    execute_process(COMMAND gzip -9nf "${file}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()

file(GLOB_RECURSE files LIST_DIRECTORIES false "${root}/usr/*")
foreach(file IN LISTS files)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND "${CPACK_KVIKODS_STRIP}" --remove-section=.comment --remove-section=.note
                            "${file}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
