# The License program: its two windows in a library of their own (Qt Widgets only, nothing of
# the calculator program), and the executable.
add_library(numbrella_terms STATIC
  ${CMAKE_CURRENT_LIST_DIR}/window.cpp ${CMAKE_CURRENT_LIST_DIR}/window.h
  ${CMAKE_CURRENT_LIST_DIR}/pictures.cpp ${CMAKE_CURRENT_LIST_DIR}/pictures.h
  ${CMAKE_CURRENT_LIST_DIR}/terms_window.cpp ${CMAKE_CURRENT_LIST_DIR}/terms_window.h
  ${CMAKE_CURRENT_LIST_DIR}/uninstall_notice_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/uninstall_notice_window.h)
# The generated version.h and the command line (core/command_line) are what it shares with the
# calculator program.
target_include_directories(numbrella_terms PUBLIC ${CMAKE_SOURCE_DIR}
                           PRIVATE ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(numbrella_terms PUBLIC Qt6::Widgets numbrella_core)
# The program's icon, the same SVG as the calculator program's.
find_package(Qt6 REQUIRED COMPONENTS Svg)
target_link_libraries(numbrella_terms PUBLIC Qt6::Svg)
qt_add_resources(numbrella_terms "terms_icon" PREFIX "/icons"
                 BASE ${CMAKE_SOURCE_DIR}/packaging FILES ${CMAKE_SOURCE_DIR}/packaging/numbrella.svg)
target_compile_options(numbrella_terms PRIVATE -Wall -Wextra)

add_executable(License WIN32 ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(License PRIVATE numbrella_terms)
target_include_directories(License PRIVATE ${CMAKE_BINARY_DIR}/generated)
target_compile_options(License PRIVATE -Wall -Wextra)
# Run by installers, not a command of its own: kept off the PATH.
install(TARGETS License RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/numbrella)
