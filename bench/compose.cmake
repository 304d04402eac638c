# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

add_executable(bench_compose ${CMAKE_CURRENT_LIST_DIR}/compose_payload.cpp)
target_link_libraries(bench_compose PRIVATE kvikods_compose kvikods_caption benchmark::benchmark_main)
