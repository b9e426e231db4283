# cpack -G DEB: one package with both programs. The shared libraries the
# programs link (Qt with Qt Charts and Qt SVG, libjpeg, the C++ run time)
# become its dependencies through dpkg-shlibdeps. The license is
# GPL-3.0-or-later (Qt Charts is GPL-3 only): LICENSE, and the Debian
# copyright file in /usr/share/doc/shortsched (data/), beside the changelog.
# The package passes Debian's checker lintian without errors or warnings
# (tests/install_test.sh package).
set(CPACK_PACKAGE_NAME shortsched)
set(CPACK_PACKAGE_VENDOR "shortsched")
# The maintainer: the project under a no-reply address, as Debian's checker
# (lintian) wants a real mail host.
set(CPACK_PACKAGE_CONTACT "shortsched developers <shortsched@users.noreply.github.com>")
# The synopsis, then the long description, each line at most 80 characters;
# CPack puts the synopsis first itself.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "schedule jobs whose processing times shrink with their start time")
set(CPACK_PACKAGE_DESCRIPTION
    "shortsched minimises the makespan of n jobs (6 to 20) on one processor when a\n"
    "job started at time S takes a - b*S: ratio heuristic, genetic algorithm with\n"
    "PMX crossover, genetic-descent hybrid and exhaustive search, bit-exact and\n"
    "reproducible. The package holds the Qt window (shortsched) and the\n"
    "command-line program (shortsched-cli) with an irace tuning example.\n"
    "License: GPL-3.0-or-later.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries found: Qt's Polish texts for its dialogs and buttons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# The window is drawn in the faces it was designed for when these are there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "r-cran-irace")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
