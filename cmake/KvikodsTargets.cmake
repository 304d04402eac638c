# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# What every target of ours is built with, said once.

# A library of ours: its headers are included from src/ as "layer/name.h",
# and its code is position-independent, since the command line's Qt module (a
# shared object) takes some of these static libraries in. QT_FREE: it
# includes no Qt header, so there is nothing for moc or rcc to do.
function(kvikods_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "QT_FREE" "" "")
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  if(arg_QT_FREE)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  endif()
endfunction()

# The programs' own modules, installed together under <libdir>/kvikods. Sets
# `var` to `file`'s place there relative to the installed programs' folder:
# the programs find their modules from their own path, whatever the prefix.
include(GNUInstallDirs)
set(KVIKODS_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/kvikods)
function(kvikods_module_place var file)
  file(RELATIVE_PATH place ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
    ${CMAKE_INSTALL_PREFIX}/${KVIKODS_MODULE_DIR}/${file})
  set(${var} ${place} PARENT_SCOPE)
endfunction()

# A program or test with no Qt in it.
function(kvikods_qt_free target)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
endfunction()

# Man pages, gzipped reproducibly (-n: no name or time stamp) into
# man/<language>/ of the build folder and installed into the man folder of
# their language. Each page is "source|language|installed name", where the
# language is "en" (the default folder) or a locale such as "lv".
function(kvikods_man_pages target)
  find_program(KVIKODS_GZIP gzip REQUIRED)
  set(outputs "")
  foreach(page IN LISTS ARGN)
    string(REPLACE "|" ";" page "${page}")
    list(GET page 0 source)
    list(GET page 1 language)
    list(GET page 2 name)
    set(output_dir ${CMAKE_CURRENT_BINARY_DIR}/man/${language})
    set(output ${output_dir}/${name}.gz)
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
      COMMAND ${KVIKODS_GZIP} -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/${source} > ${output}
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${source} VERBATIM)
    if(language STREQUAL "en")
      install(FILES ${output} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    else()
      install(FILES ${output} DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man1)
    endif()
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
