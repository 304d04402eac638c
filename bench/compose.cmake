add_executable(bench_compose ${CMAKE_CURRENT_LIST_DIR}/compose_payload.cpp)
target_link_libraries(bench_compose PRIVATE kvikods_compose benchmark::benchmark_main)
