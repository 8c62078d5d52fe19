# Installation: `cmake --install build --prefix DIR` gives
#   DIR/lib/numbrella/            numbrella, License and the help texts beside them (installed
#                                 by shell/, terms/ and help/), where the programs read them
#   DIR/bin/numbrella             a relative link to lib/numbrella/numbrella
#   DIR/share/applications/numbrella.desktop
#   DIR/share/icons/hicolor/scalable/apps/numbrella.svg
# The programs find their texts through the link: on Linux the program's own folder is that of
# the link's target.

# The link is made at install time, so that DESTDIR and --prefix are honoured, and it is
# recorded in the install manifest.
install(CODE [[
  set(_bin "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
  file(MAKE_DIRECTORY "${_bin}")
  file(REMOVE "${_bin}/numbrella")
  file(CREATE_LINK ../lib/numbrella/numbrella "${_bin}/numbrella" SYMBOLIC)
  message(STATUS "Installing: ${_bin}/numbrella -> ../lib/numbrella/numbrella")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${_bin}/numbrella")
]])

# The desktop entry names the program by its installed path, known only at install time.
install(CODE "set(_numbrella_desktop_in \"${CMAKE_SOURCE_DIR}/packaging/numbrella.desktop.in\")
  set(_numbrella_desktop_out \"${CMAKE_BINARY_DIR}/packaging/numbrella.desktop\")")
install(CODE [[
  set(NUMBRELLA_TRYEXEC "${CMAKE_INSTALL_PREFIX}/bin/numbrella")
  # Exec is a command line: a path with blanks or reserved characters is quoted, with " ` $ \
  # escaped inside the quotes and every backslash doubled once more for the value; % is doubled.
  string(REPLACE "%" "%%" NUMBRELLA_EXEC "${NUMBRELLA_TRYEXEC}")
  if(NUMBRELLA_EXEC MATCHES "[] \t\n\"'\\><~|&;$*?#()`[]")
    string(REPLACE "\\" "\\\\\\\\" NUMBRELLA_EXEC "${NUMBRELLA_EXEC}")
    string(REGEX REPLACE "([\"`$])" "\\\\\\\\\\1" NUMBRELLA_EXEC "${NUMBRELLA_EXEC}")
    set(NUMBRELLA_EXEC "\"${NUMBRELLA_EXEC}\"")
  endif()
  configure_file("${_numbrella_desktop_in}" "${_numbrella_desktop_out}" @ONLY)
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
       FILES "${_numbrella_desktop_out}")
]])

install(FILES ${CMAKE_SOURCE_DIR}/packaging/numbrella.svg
        DESTINATION share/icons/hicolor/scalable/apps)
