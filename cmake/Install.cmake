# What `cmake --install` puts where, and the Debian package that cpack makes of it.
include(GNUInstallDirs)
set(res ${PROJECT_SOURCE_DIR}/resources)

install(TARGETS quillon-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(QUILLON_BUILD_GUI)
  install(TARGETS quillon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# Data, found by the programs in ../share/quillon beside their executables.
install(DIRECTORY ${res}/Samples ${res}/Templates ${res}/Backgrounds ${res}/Graphics ${res}/help
  DESTINATION ${CMAKE_INSTALL_DATADIR}/quillon)
install(FILES ${res}/paperstock.lay ${res}/tips.dat DESTINATION ${CMAKE_INSTALL_DATADIR}/quillon)

# Desktop integration: launcher, file types, icons, software-centre entry, manual pages.
install(FILES ${res}/quillon.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${res}/quillon-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME quillon.xml)
install(DIRECTORY ${res}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
configure_file(${res}/org.morvane.quillon.metainfo.xml.in ${PROJECT_BINARY_DIR}/org.morvane.quillon.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/org.morvane.quillon.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${res}/man/quillon.1 ${res}/man/quillon-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME quillon)
set(CPACK_PACKAGE_VENDOR Morvane)
set(CPACK_PACKAGE_CONTACT "Quillon maintainers <quillon@morvane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Business card designer")
set(CPACK_PACKAGE_DESCRIPTION
  "Designs business cards from templates, shapes, texts, logos and pictures, prints them many\n\
to a sheet on pre-cut card stock and exports them as images or PDF.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)  # the build keeps its debug information; the package does not
# Picture formats that Qt loads through plugins are not seen by shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-image-formats-plugins")
# Fonts that the designs' fonts fall back on: Greek, Cyrillic, Arabic and Hebrew (DejaVu), Chinese,
# Japanese and Korean (WenQuanYi Micro Hei). ghostscript's CMYK profile is the print-shop PDF's
# default output profile. Qt's own translations show its standard dialogs in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "hunspell-en-us, fonts-liberation, fonts-dejavu-core, fonts-wqy-microhei, libgs-common, qt6-translations-l10n")
include(CPack)
