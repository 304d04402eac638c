# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack before it packs: every file in the .deb gets one time stamp,
# SOURCE_DATE_EPOCH, so that two builds of one commit give the same package.
# When the caller sets none, it is the time of the last commit; in a source
# tree without its history, the date of the newest changelog entry.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_KVIKODS_SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE git_result ERROR_QUIET)
  if(NOT git_result EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
    file(STRINGS "${CPACK_KVIKODS_SOURCE_DIR}/data/doc/changelog" signatures REGEX "^ -- .*>  ")
    list(GET signatures 0 newest)
    string(REGEX REPLACE "^ -- .*>  " "" date "${newest}")
    execute_process(COMMAND date -u -d "${date}" +%s
      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
