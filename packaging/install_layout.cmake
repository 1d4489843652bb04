# Where the install step puts things (GNU layout under the prefix), and the marker that tells an
# installed program from one in a build tree: share/tenscore/installed, found by the programs
# from their own directory (bin/), so that an installed tree can be moved whole.
include(GNUInstallDirs)
set(TENSCORE_INSTALLED_MARKER ${CMAKE_INSTALL_DATADIR}/tenscore/installed)
file(RELATIVE_PATH TENSCORE_MARKER_FROM_BINDIR /prefix/${CMAKE_INSTALL_BINDIR}
     /prefix/${TENSCORE_INSTALLED_MARKER})
