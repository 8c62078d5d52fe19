# The settings tests start the program as a child process over hostile settings files: a probe
# that starts it, shows its main window, changes a setting and exits, timing both.
add_executable(settings_probe ${CMAKE_CURRENT_LIST_DIR}/probe/settings_probe.cpp)
target_link_libraries(settings_probe PRIVATE numbrella_shell)
target_include_directories(settings_probe PRIVATE ${CMAKE_SOURCE_DIR}/tests)
add_dependencies(test_shell settings_probe)
