# The harness checks itself: a probe program whose tests look up controls that are not there,
# and a test that runs it and reads its report.
add_executable(harness_probe ${CMAKE_CURRENT_LIST_DIR}/harness_probe.cpp)
target_link_libraries(harness_probe PRIVATE numbrella_testsupport)
add_executable(test_support ${CMAKE_CURRENT_LIST_DIR}/harness_test.cpp)
target_link_libraries(test_support PRIVATE numbrella_coretestmain)
add_dependencies(test_support harness_probe)
add_test(NAME support COMMAND test_support)
set_tests_properties(support PROPERTIES TIMEOUT 120
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/testconfig/support;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/testdata/support;LC_ALL=C.UTF-8")
