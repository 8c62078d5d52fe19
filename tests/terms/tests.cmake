# The License program's tests: a program of their own that links only the terms library, run
# with private home and settings folders, which must stay untouched.
add_executable(test_terms ${CMAKE_CURRENT_LIST_DIR}/terms_test.cpp)
target_link_libraries(test_terms PRIVATE numbrella_terms Qt6::Test)
set(_terms_home ${CMAKE_BINARY_DIR}/testconfig/terms-home)
set(_terms_config ${CMAKE_BINARY_DIR}/testconfig/terms)
file(MAKE_DIRECTORY ${_terms_home} ${_terms_config})
add_test(NAME terms COMMAND test_terms)
set_tests_properties(terms PROPERTIES TIMEOUT 120
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${_terms_config};HOME=${_terms_home};LC_ALL=C.UTF-8")

# Installation: installs the built tree to a temporary prefix, checks the layout, and starts the
# installed programs from there. Needs the whole build (numbrella and License).
add_test(NAME terms_install
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/install_check.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR}
          ${CMAKE_SOURCE_DIR} $<TARGET_FILE:test_shell> ${PROJECT_VERSION} ${NUMBRELLA_APP_ID})
set_tests_properties(terms_install PROPERTIES TIMEOUT 180)
