# The legibility checks once more with every window at 200 %, where pictures must be drawn at the
# screen's pixel ratio and texts read as well as at 100 %.
add_test(NAME legibility_200 COMMAND test_legibility)
set_tests_properties(legibility_200 PROPERTIES TIMEOUT 600
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/testconfig/legibility_200;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/testdata/legibility_200;LC_ALL=C.UTF-8")

# The License program's icon is checked beside the calculator program's.
target_link_libraries(test_legibility PRIVATE numbrella_terms)
