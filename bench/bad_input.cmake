# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# Hostile input through the real window: time to enter it and generate, and
# the peak memory of each case in its own process. A plain timing program:
# Google Benchmark cannot give a fresh process per case.
add_executable(bench_bad_input ${CMAKE_CURRENT_LIST_DIR}/bad_input.cpp)
target_link_libraries(bench_bad_input PRIVATE kvikods_ui Qt6::Widgets Qt6::Test)
