# The captions once more at 200 %, and in German at both sizes.
foreach(_run "captions_200|2|C.UTF-8|" "captions_de|1|de_DE.UTF-8|de" "captions_de_200|2|de_DE.UTF-8|de")
  string(REPLACE "|" ";" _p "${_run}")
  list(GET _p 0 _name)
  list(GET _p 1 _scale)
  list(GET _p 2 _lc)
  list(GET _p 3 _lang)
  add_test(NAME ${_name} COMMAND test_captions)
  set_tests_properties(${_name} PROPERTIES TIMEOUT 600
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${_scale};XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/testconfig/${_name};XDG_DATA_HOME=${CMAKE_BINARY_DIR}/testdata/${_name};LC_ALL=${_lc};LANG=${_lc};LANGUAGE=${_lang}")
endforeach()
