# What a user or a distribution gets: the command line of both programs, the desktop entry,
# AppStream metadata and manual page as installed, and the Debian package. The last two install
# or package the whole built tree. Not run in the sanitizer build, which ships nothing.
if(NOT NUMBRELLA_SANITIZE)
  add_test(NAME command_line
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/command_line.sh $<TARGET_FILE:numbrella> $<TARGET_FILE:License>
            ${PROJECT_VERSION})
  set_tests_properties(command_line PROPERTIES TIMEOUT 120)

  add_test(NAME packaging_metadata
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/metadata_check.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR}
            ${CMAKE_SOURCE_DIR} ${PROJECT_VERSION} ${NUMBRELLA_APP_ID})
  set_tests_properties(packaging_metadata PROPERTIES TIMEOUT 120)

  add_test(NAME packaging_deb
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/deb_check.sh ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR}
            ${CMAKE_SOURCE_DIR} ${PROJECT_VERSION} ${NUMBRELLA_APP_ID})
  set_tests_properties(packaging_deb PROPERTIES TIMEOUT 300)
endif()
