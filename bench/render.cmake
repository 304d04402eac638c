# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# Render layer: speed of the raster, picture, PNG and SVG steps, and the small
# PNG writer that bench/compare-peers times against the qrencode tool.
# libspng is measured beside our writer, as the first candidate it replaced.
pkg_check_modules(SPNG REQUIRED IMPORTED_TARGET spng)
add_executable(bench_render ${CMAKE_CURRENT_LIST_DIR}/render_pipeline.cpp)
target_include_directories(bench_render PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(bench_render PRIVATE kvikods_render kvikods_make_code benchmark::benchmark Qt6::Gui PkgConfig::SPNG)

add_executable(kvikods_write_png ${CMAKE_CURRENT_LIST_DIR}/write_png.cpp)
target_link_libraries(kvikods_write_png PRIVATE kvikods_code kvikods_files)
kvikods_qt_free(kvikods_write_png)
