# Installation: `cmake --install build --prefix DIR` gives the usual layout (GNUInstallDirs):
#   DIR/bin/numbrella                                      the calculators (shell/)
#   DIR/libexec/numbrella/License                          the terms program, run by installers,
#                                                          not a command on the PATH (terms/)
#   DIR/libexec/numbrella/numbrella_print.so               the print preview, loaded when the
#                                                          user first prints (common/print/)
#   DIR/share/numbrella/                                   help texts and TIPOFDAY.TXT (help/)
#   DIR/share/applications/<id>.desktop                    the menu entry
#   DIR/share/metainfo/<id>.metainfo.xml                   AppStream metadata
#   DIR/share/icons/hicolor/scalable/apps/<id>.svg         the icon
#   DIR/share/man/man1/numbrella.1.gz                      the manual page
#   DIR/share/doc/numbrella/                               copyright and changelog, for packages
# where <id> is NUMBRELLA_APP_ID. The program finds its texts in ../share/numbrella relative to
# itself, so the installed tree can be moved as a whole.

set(_packaging ${CMAKE_SOURCE_DIR}/packaging)

# The desktop entry starts the program by its name, as installed entries do (the program is on
# the PATH), and names the window class the program's windows carry (Qt's WM_CLASS class is the
# application name), so that the desktop matches the running windows to the entry.
configure_file(${_packaging}/${NUMBRELLA_APP_ID}.desktop.in ${CMAKE_BINARY_DIR}/packaging/${NUMBRELLA_APP_ID}.desktop
               @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${NUMBRELLA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# AppStream metadata: the screenshots of packaging/screenshots/ by their file names under the
# address they are published at (AppStream takes web addresses only).
set(NUMBRELLA_SCREENSHOTS_URL "https://www.orvandel.example/numbrella/screenshots" CACHE STRING
    "Web address under which the pictures of packaging/screenshots/ are published")
configure_file(${_packaging}/${NUMBRELLA_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${NUMBRELLA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${NUMBRELLA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# `cmake --build build --target numbrella_screenshots` renders the gallery offscreen, with fresh
# settings (so the Tip of the Day shows), and copies the pictures the metadata names into
# packaging/screenshots/.
set(_screenshots "frmMain=main-window" "frmMain-working=home-loan" "Trig=right-triangle")
set(_copies)
foreach(_s IN LISTS _screenshots)
  string(REPLACE "=" ";" _s "${_s}")
  list(GET _s 0 _from)
  list(GET _s 1 _to)
  list(APPEND _copies COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/screenshots/${_from}.png
                              ${_packaging}/screenshots/${_to}.png)
endforeach()
add_custom_target(numbrella_screenshots
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/screenshots
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1
          XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/screenshots/config $<TARGET_FILE:gallery>
          ${CMAKE_BINARY_DIR}/screenshots
  ${_copies}
  DEPENDS gallery VERBATIM)

install(FILES ${_packaging}/numbrella.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${NUMBRELLA_APP_ID}.svg)

# The manual page, compressed as man and the Debian policy expect (no name or time stamp in it,
# so that the package is the same from one build to the next).
find_program(NUMBRELLA_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/numbrella.1.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${_packaging}/numbrella.1 ${CMAKE_BINARY_DIR}/packaging/numbrella.1
  COMMAND ${NUMBRELLA_GZIP} -9nf ${CMAKE_BINARY_DIR}/packaging/numbrella.1
  DEPENDS ${_packaging}/numbrella.1 VERBATIM)
add_custom_target(numbrella_manual ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/numbrella.1.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/numbrella.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The terms and the release notes, where Debian keeps a package's documents.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${_packaging}/changelog.Debian ${CMAKE_BINARY_DIR}/packaging/changelog.Debian
  COMMAND ${NUMBRELLA_GZIP} -9nf ${CMAKE_BINARY_DIR}/packaging/changelog.Debian
  DEPENDS ${_packaging}/changelog.Debian VERBATIM)
add_custom_target(numbrella_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz)
install(FILES ${_packaging}/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/numbrella)
