# Installation and the Debian package: the program, its menu entry and its icon
# (the one its windows show), installed under the FHS folders of the prefix.
# scripts/package.sh builds the package with the prefix /usr.
include(GNUInstallDirs)

# The installed program finds Qt in the system's library folders: no run path.
# The batch command davuredav-batch is installed beside it.
set_target_properties(davuredav PROPERTIES INSTALL_RPATH "")
install(TARGETS davuredav davuredav-batch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/davuredav.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/shell/davuredav.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME davuredav)
set(CPACK_PACKAGE_VENDOR "DAVURedav")
set(CPACK_PACKAGE_CONTACT "DAVURedav developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Surveying calculator for Japanese land surveying practice")
set(CPACK_PACKAGE_DESCRIPTION
    "Coordinate geometry, geodesy on GRS80 with the plane rectangular coordinate zones, road centrelines with clothoids, and levelling, in a Japanese user interface.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The shared libraries the program links come from dpkg-shlibdeps; these are the
# packages it loads or reads at run time: the SVG image plugin (its icon), Qt's
# Japanese translations and the fixed-pitch Japanese font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-translations-l10n, fonts-ipafont-gothic")
include(CPack)
