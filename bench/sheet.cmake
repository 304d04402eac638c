# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# Printable sheets: 1,000 mixed rows to a PDF (time, bytes per code), and the
# peak memory of 100,000 rows (bench_sheet_memory, run by hand).
add_executable(bench_sheet ${CMAKE_CURRENT_LIST_DIR}/sheet_pdf.cpp)
target_include_directories(bench_sheet PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(bench_sheet PRIVATE kvikods_sheet benchmark::benchmark Qt6::Gui)

add_executable(bench_sheet_memory ${CMAKE_CURRENT_LIST_DIR}/sheet_memory.cpp)
target_include_directories(bench_sheet_memory PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(bench_sheet_memory PRIVATE kvikods_sheet Qt6::Gui)
