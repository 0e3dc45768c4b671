# The Debian package, made by CPack's DEB generator from the install rules:
# scripts/package.sh runs it. The run-time libraries are found by
# dpkg-shlibdeps, so Depends names Debian's packages of the very libraries
# the program links.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sweet-rings)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Sweet Rings developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual puzzle game of donut, cupcake and pie rings")
set(CPACK_PACKAGE_INSTALL_DIRECTORY sweet-rings)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_SET_DESTDIR OFF)

set(SWEET_MAINTAINER "The Sweet Rings developers <developers@sweetrings.example.org>" CACHE STRING
    "The Debian package's maintainer")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SWEET_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The extended description, under the summary CPack puts first.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Six circles stand around a main circle; tap a circle to send the waiting
slice of a donut, cupcake or pie there. Six different slices on one circle
complete its ring. Fifteen levels in three worlds, with ice that freezes a
circle and a hand that steals slices.")

include(CPack)
