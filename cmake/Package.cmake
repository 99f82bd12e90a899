# The Debian package: `cpack -G DEB` in a configured build tree, or scripts/package.sh.
# Installing only what the package holds keeps `cpack` from building the tests and benchmarks;
# scripts/package.sh builds the installed targets first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# Debian wants the copyright notice and a compressed changelog under share/doc/<package>.
set(MARSHFIELD_DEB_CHANGELOG ${CMAKE_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(OUTPUT ${MARSHFIELD_DEB_CHANGELOG}
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/res/debian/changelog > ${MARSHFIELD_DEB_CHANGELOG}
    DEPENDS ${PROJECT_SOURCE_DIR}/res/debian/changelog
    VERBATIM)
add_custom_target(marshfield_package_docs ALL DEPENDS ${MARSHFIELD_DEB_CHANGELOG})
install(FILES ${PROJECT_SOURCE_DIR}/res/debian/copyright ${MARSHFIELD_DEB_CHANGELOG}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/marshfield)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marshfield)
set(CPACK_PACKAGE_VENDOR BrambleWare)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "BrambleWare <marshfield@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://marshfield.example.org/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "visiting rotas and their schedules for a congregation")
# Lines of the long description stay within 80 columns, as Debian asks.
set(CPACK_PACKAGE_DESCRIPTION
    "Marshfield keeps a congregation's two visiting rotas: the Elderly & Infirm
rota, which shares the publishers to be visited out among the elders month by
month, and the Shepherding rota, which lists each field service group's
families under its overseer. It previews both schedules through report
templates, prints them and saves them as PDF, backs up its settings, and works
in 21 languages.")
# A Debian revision: the package is not a native one, and its changelog is changelog.Debian.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# The libraries come from the binaries (the web engine's own entry brings its helper process);
# what Qt loads at run time does not show there: the platform plugins.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl is loaded by name when the first download starts, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libcurl4 (>= 7.68.0)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland, xdg-utils")
# The browser module takes the program's own symbols from the executable, which dpkg-shlibdeps
# cannot know; it has to look in the private library folder for the module itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/stage/libexec/marshfield)
include(CPack)
