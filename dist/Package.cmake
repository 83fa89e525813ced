# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package that `make package` builds with CPack.

# Debian wants the change log compressed, with the same bytes on every build.
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
    COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/changelog > ${changelog}
    DEPENDS changelog)
add_custom_target(zorbalo_changelog ALL DEPENDS ${changelog})
install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorbalo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The zorbalo developers")
set(CPACK_PACKAGE_CONTACT "The zorbalo developers <hi@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "five-dice scorecard game")
set(CPACK_PACKAGE_DESCRIPTION
    "zorbalo is a single-player dice game for the desktop. Throw five dice up\n"
    "to three times a turn, hold the ones you like between throws, and enter\n"
    "them into one of thirteen categories of the scorecard. An eleven-place\n"
    "highscore table, one saved game, undo of the last entry and help come\n"
    "with it.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_FILE_NAME "zorbalo")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The zorbalo developers <hi@example.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/zorbalo")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit's own buttons and dialogs in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
