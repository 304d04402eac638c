# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# kvikods-cli against the qrencode tool: bench/cli-peers, run by hand or as
#   cmake --build build --target bench_cli
add_executable(bench_empty_program ${CMAKE_CURRENT_LIST_DIR}/empty_program.cpp)
kvikods_qt_free(bench_empty_program)
add_custom_target(bench_cli
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/cli-peers ${PROJECT_BINARY_DIR}
  DEPENDS kvikods-cli kvikods-cli-qt bench_empty_program
  USES_TERMINAL)
