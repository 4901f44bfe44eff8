# A Debian package of the installed tree, made by cpack -G DEB (./build.sh package): everything
# under /usr, the program folder /usr/lib/tavelin owned by root. The player's scores and settings
# then live in their own data folder.
set(CPACK_PACKAGE_NAME tavelin)
set(CPACK_PACKAGE_VENDOR "The Tavelin developers")
set(CPACK_PACKAGE_CONTACT "The Tavelin developers <maintainers@tavelin.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game: clear groups of stones of one colour")
set(CPACK_PACKAGE_DESCRIPTION
    "Tavelin is a puzzle game for one player. The board holds 23 x 15 stones in
five colours. A click highlights a connected group of one colour and shows the
points it would give, a second click removes it; the stones above fall down and
empty columns close up towards the middle. Up to 100 removals can be taken
back, and every game goes into a high-score table.
The game's interface is in German.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${TAVELIN_HOMEPAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the program puts in place of the ones its texts ask for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-quicksand, fonts-dejavu-core")
# Debian keeps the commands of games in /usr/games, which is in every user's path there.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/Paket_Spiele.cmake)
include(CPack)
