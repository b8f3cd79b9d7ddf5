# The Debian package, made by cpack from the same install rules as cmake --install (package.sh).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessary)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tessary developers <tessary@tessary.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mission script editor for the classic top-down GTA")
set(CPACK_PACKAGE_DESCRIPTION
    "Tessary edits mission.ini, the mission script of the classic top-down
GTA and its London add-on. The author's // comments are kept in a
comments file beside the script, out of the file the game reads.
It checks the script while you type, lists and jumps to its sections,
finds the text numbers the game's text file lacks, writes respawning
powerups and explosion grids and draws a section's objects on a map of
the city.

tessary-cli does the same from the command line.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # tessary_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link are found by dpkg-shlibdeps; what Qt loads at run time is
# not: the platform plugins and the fonts the window is laid out for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-wine")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
