# The Debian package: `cpack -G DEB` in the build folder writes rampello_<version>_<arch>.deb.
# Its dependencies are computed by dpkg-shlibdeps from the libraries the programs link.
set(CPACK_PACKAGE_NAME rampello)
set(CPACK_PACKAGE_VENDOR "Rampello maintainers")
set(CPACK_PACKAGE_CONTACT "Rampello maintainers <maintainers@users.noreply.c-seed-5d255ddc.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "edit, save and load the gamma ramps of every monitor")
# Lines of at most 80 characters, as Debian wants them.
set(CPACK_PACKAGE_DESCRIPTION
    "Rampello reads, edits, saves and loads the video card gamma ramps (the LUT:\n\
three curves of 256 16-bit values) of every monitor. Rampello is the main\n\
window and the log-on loader, Rampstarter loads curve files from the command\n\
line, and Rampwarden watches from the tray and restores the LUTs when another\n\
program changes them.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its X11 platform plug-in and the tray's SVG icons at run time: dpkg-shlibdeps cannot
# see those.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "dbus-user-session | dbus-x11")

include(CPack)
