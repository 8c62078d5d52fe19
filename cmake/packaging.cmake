# A Debian package of what `cmake --install` puts in place, installed under /usr:
#   cmake --build build && (cd build && cpack -G DEB)
# gives build/numbrella_<version>-1_<arch>.deb. Its library dependencies are worked out by
# dpkg-shlibdeps (Debian package dpkg-dev) from the programs themselves.
# Packaging builds nothing: it takes the built tree as it is (as `cmake --install` does), so it
# fails on a program not yet built rather than starting a build of its own.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_PACKAGE_NAME numbrella)
set(CPACK_PACKAGE_VENDOR Orvandel)
set(CPACK_PACKAGE_CONTACT "Orvandel <numbrella@orvandel.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "everyday calculators for home, work and school")
# The long description, wrapped as a Debian control file wants it.
set(CPACK_PACKAGE_DESCRIPTION "Numbrella gathers some forty small calculators in one window: home and auto
loans, wages and actual pay, debt, sales tax and price mark-down, remodeling
value, driving costs, download time, the electric bill, appliance running
cost, heat savings and heat cost, attic insulation, air conditioner size,
unit conversions, weight and volume by material, area, volume, perimeter,
triangle solvers, fractions, binary numbers, prime numbers, percentages and
an equation evaluator.

A Knowledge mode turns the category side bars into an index of explanations,
and a Tip of the Day greets the user at start.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories as Debian has them, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.orvandel.example")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are laid out for the metric-compatible faces of Arial and Times New Roman.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
