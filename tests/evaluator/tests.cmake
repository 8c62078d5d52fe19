# The evaluator under AddressSanitizer and UndefinedBehaviorSanitizer: a randomised run over
# arbitrary input, built from the evaluator's own sources and the number-text helpers alone.
add_executable(evaluator_sanitize
  ${CMAKE_CURRENT_LIST_DIR}/sanitize/evalfuzz.cpp
  ${CMAKE_SOURCE_DIR}/evaluator/EvalFunc.cpp
  ${CMAKE_SOURCE_DIR}/common/numtext.cpp
  ${CMAKE_SOURCE_DIR}/common/failure.cpp)
set_target_properties(evaluator_sanitize PROPERTIES AUTOMOC OFF)
target_include_directories(evaluator_sanitize PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(evaluator_sanitize PRIVATE
  -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
target_link_options(evaluator_sanitize PRIVATE -fsanitize=address,undefined)
target_link_libraries(evaluator_sanitize PRIVATE Qt6::Core)
add_test(NAME evaluator_sanitize COMMAND evaluator_sanitize)
set_tests_properties(evaluator_sanitize PROPERTIES TIMEOUT 120
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
