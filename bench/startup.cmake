# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# The empty Qt Widgets window that bench/startup measures as the floor.
add_executable(bench_empty_window ${CMAKE_CURRENT_LIST_DIR}/empty_window.cpp)
target_link_libraries(bench_empty_window PRIVATE Qt6::Widgets)
set_target_properties(bench_empty_window PROPERTIES AUTOMOC OFF AUTORCC OFF)
