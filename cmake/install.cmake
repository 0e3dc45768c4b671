# What `cmake --install` puts under the prefix: the program, its asset
# folder (which the program finds as ../share/sweet-rings from its own
# folder), the desktop entry, icons, AppStream metadata, the manual page and
# the licences. The Debian package (scripts/package.sh) is made from these.

include(GNUInstallDirs)

set(SWEET_DIST ${CMAKE_SOURCE_DIR}/dist)
# The sizes of the desktop's icon theme among those art::iconSizes() draws.
set(SWEET_ICON_SIZES 16 22 24 32 48 64 72 96 128 192 256 512)

install(TARGETS sweet-rings RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
                            LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${SWEET_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/sweet-rings
        PATTERN assets.stamp EXCLUDE)

foreach(size ${SWEET_ICON_SIZES})
  install(FILES ${SWEET_ASSET_DIR}/icons/sweet-rings-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME sweet-rings.png)
endforeach()
install(FILES ${SWEET_ASSET_DIR}/icons/sweet-rings.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

install(FILES ${SWEET_DIST}/sweet-rings.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        RENAME ${SWEET_APP_ID}.desktop)
set(SWEET_HOMEPAGE "https://sweetrings.example.org" CACHE STRING
    "The game's web address, for its metadata and screenshots")
configure_file(${SWEET_DIST}/sweet-rings.metainfo.xml.in ${SWEET_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${SWEET_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages are installed compressed, as Debian's policy wants them;
# man reads them either way. gzip -n keeps the file the same on every build.
set(SWEET_MAN_GZ ${CMAKE_BINARY_DIR}/sweet-rings.6.gz)
add_custom_command(OUTPUT ${SWEET_MAN_GZ}
  COMMAND gzip -9n -c ${SWEET_DIST}/sweet-rings.6 > ${SWEET_MAN_GZ}
  DEPENDS ${SWEET_DIST}/sweet-rings.6
  COMMENT "Compressing the manual page")
add_custom_target(sweet_man ALL DEPENDS ${SWEET_MAN_GZ})
install(FILES ${SWEET_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(SWEET_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${SWEET_CHANGELOG_GZ}
  COMMAND gzip -9n -c ${SWEET_DIST}/changelog > ${SWEET_CHANGELOG_GZ}
  DEPENDS ${SWEET_DIST}/changelog
  COMMENT "Compressing the changelog")
add_custom_target(sweet_changelog ALL DEPENDS ${SWEET_CHANGELOG_GZ})
install(FILES ${SWEET_DIST}/copyright ${SWEET_CHANGELOG_GZ} ${CMAKE_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/sweet-rings)

include(cmake/package.cmake)
