# The evaluator over arbitrary input: a randomised run, judged by the fuzz targets' oracle
# (tests/fuzz/fuzzsupport.h). Linked with core alone; in the sanitizer build (NUMBRELLA_SANITIZE)
# core and this program run under AddressSanitizer and UBSan.
add_executable(evaluator_sanitize ${CMAKE_CURRENT_LIST_DIR}/sanitize/evalfuzz.cpp)
set_target_properties(evaluator_sanitize PROPERTIES AUTOMOC OFF)
target_link_libraries(evaluator_sanitize PRIVATE numbrella_core)
add_test(NAME evaluator_sanitize COMMAND evaluator_sanitize)
set_tests_properties(evaluator_sanitize PROPERTIES TIMEOUT 120
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
