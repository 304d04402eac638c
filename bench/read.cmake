# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# Reading codes: a driver that bench/compare-readers times against
# ZXingReader and zbarimg, and the window's responsiveness while it reads.
# Each links the code reader in, rather than opening its module.
add_executable(kvikods_read_codes ${CMAKE_CURRENT_LIST_DIR}/read_codes.cpp)
target_link_libraries(kvikods_read_codes PRIVATE kvikods_read kvikods_read_linked)

add_executable(bench_read_responsiveness ${CMAKE_CURRENT_LIST_DIR}/read_responsiveness.cpp)
target_link_libraries(bench_read_responsiveness PRIVATE kvikods_ui kvikods_read kvikods_read_linked kvikods_render Qt6::Widgets)

add_executable(bench_read ${CMAKE_CURRENT_LIST_DIR}/read_passes.cpp)
target_include_directories(bench_read PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(bench_read PRIVATE kvikods_read kvikods_read_linked kvikods_render benchmark::benchmark Qt6::Gui)
