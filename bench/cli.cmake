# kvikods-cli against the qrencode tool: bench/cli-peers, run by hand or as
#   cmake --build build --target bench_cli
add_custom_target(bench_cli
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/cli-peers ${PROJECT_BINARY_DIR}
  DEPENDS kvikods-cli kvikods-cli-qt
  USES_TERMINAL)
