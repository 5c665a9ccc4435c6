# `cmake --install` puts the program folder as one tree, <prefix>/lib/zendrix: the executable
# with the standard files and the help beside it, so the program finds them where it runs from.
# A link in <prefix>/bin starts it; the desktop entry, the drawing type ".ZDZ" and the icon go
# where the desktop looks for them. CPack builds a Debian package of the same tree.
set(ZD_PROGRAMMORDNER lib/zendrix)
install(TARGETS zendrix RUNTIME DESTINATION ${ZD_PROGRAMMORDNER})
# The libraries the program loads at their first use, beside it (platform/modul.h).
install(TARGETS zd_pdfmodul zd_magickmodul zd_netzmodul LIBRARY DESTINATION ${ZD_PROGRAMMORDNER})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${ZD_PROGRAMMORDNER})
install(CODE "
  set(ziel \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${ziel}\")
  file(CREATE_LINK ../${ZD_PROGRAMMORDNER}/zendrix \"\${ziel}/zendrix\" SYMBOLIC)
  message(STATUS \"Installing: \${ziel}/zendrix -> ../${ZD_PROGRAMMORDNER}/zendrix\")")
install(FILES ${CMAKE_SOURCE_DIR}/cmake/paket/zendrix.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/paket/zendrix-mime.xml DESTINATION share/mime/packages RENAME zendrix.xml)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/paket/zendrix.svg DESTINATION share/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zendrix)
set(CPACK_PACKAGE_VENDOR Zendrix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "2D-Zeichenprogramm für Bau- und Tragwerkspläne")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zendrix-Entwicklung <entwicklung@zendrix.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The libraries the executable links give the package's dependencies (dpkg-shlibdeps), and the
# fonts whose metrics the texts are measured with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-image-formats-plugins")
include(CPack)
