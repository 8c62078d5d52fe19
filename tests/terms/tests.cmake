# The License program's tests: a program of their own that links only the terms library, run
# with private home and settings folders, which must stay untouched.
add_executable(test_terms ${CMAKE_CURRENT_LIST_DIR}/terms_test.cpp)
target_link_libraries(test_terms PRIVATE numbrella_terms Qt6::Test)
target_include_directories(test_terms PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
set(_terms_home ${CMAKE_BINARY_DIR}/testconfig/terms-home)
set(_terms_config ${CMAKE_BINARY_DIR}/testconfig/terms)
file(MAKE_DIRECTORY ${_terms_home} ${_terms_config})
add_test(NAME terms COMMAND test_terms)
set_tests_properties(terms PROPERTIES TIMEOUT 120
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${_terms_config};HOME=${_terms_home};LC_ALL=C.UTF-8;LANGUAGE=")
# The texts and captions fit in German too, at 100 % and 200 %.
add_dependencies(test_terms numbrella_lrelease)
foreach(_scale 1 2)
  add_test(NAME terms_de_${_scale}00 COMMAND test_terms textsFit captionsFit)
  set_tests_properties(terms_de_${_scale}00 PROPERTIES TIMEOUT 120
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${_scale};XDG_CONFIG_HOME=${_terms_config};HOME=${_terms_home};LC_ALL=de_DE.UTF-8;LANG=de_DE.UTF-8;LANGUAGE=de")
endforeach()

# Installation: installs the built tree to a temporary prefix, checks the layout, and starts the
# installed programs from there. Needs the whole build (numbrella and License).
add_test(NAME terms_install
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/install_check.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR}
          ${CMAKE_SOURCE_DIR} $<TARGET_FILE:test_shell> ${PROJECT_VERSION} ${NUMBRELLA_APP_ID})
set_tests_properties(terms_install PROPERTIES TIMEOUT 180)
