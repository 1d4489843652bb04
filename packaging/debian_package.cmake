# The Debian package of the installed tree (scripts/package.sh): one binary package, named and
# versioned by the project, its library dependencies found by dpkg-shlibdeps and the libraries
# the programs load at run time declared by hand. With TENSCORE_DEBIAN_PACKAGE the
# install also puts in the files Debian asks of every package: the copyright in its format
# and the changelog, both compressed as Debian keeps them.
option(TENSCORE_DEBIAN_PACKAGE "Install the Debian package's own documents (scripts/package.sh)" OFF)

if(TENSCORE_DEBIAN_PACKAGE)
  set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
  add_custom_command(
    OUTPUT ${changelog}
    COMMAND ${GZIP} -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/changelog > ${changelog}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/changelog)
  add_custom_target(debian_changelog ALL DEPENDS ${changelog})
  install(FILES ${changelog} ${CMAKE_CURRENT_SOURCE_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tenscore)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tenscore developers")
set(CPACK_PACKAGE_CONTACT "The Tenscore developers <developers@tenscore.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "points calculators for the combined events of athletics")
set(CPACK_PACKAGE_DESCRIPTION
    "Score sheets for the decathlon, the heptathlon, the women's indoor
pentathlon, the men's indoor heptathlon and the women's decathlon, each in
US units (marks in feet and inches) and in metric units: a mark typed into
an event's row gives its points, points typed give the mark needed for
them, and the total follows. Each sheet saves its results to a dated log.

The package also holds cescore, which scores whole meets kept in
spreadsheets (CSV), plans the marks needed for a target total and turns the
sheets' logs into CSV. The programs are released under the MIT (Expat)
licence.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # tenscore_1.0.0_amd64.deb
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: Xlib, its XCB bridge (which reads
# the events) and libXext (memory shared with the server) for the window on X11, SDL2 for it
# elsewhere. The fonts are the glyph tables compiled in: no font package is needed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libx11-6, libx11-xcb1, libxext6, libsdl2-2.0-0")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
