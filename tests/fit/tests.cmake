# Every result once more at 200 %, where texts are laid out at the screen's pixel ratio.
add_test(NAME fit_200 COMMAND test_fit)
set_tests_properties(fit_200 PROPERTIES TIMEOUT 600
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/testconfig/fit_200;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/testdata/fit_200;LC_ALL=C.UTF-8")
