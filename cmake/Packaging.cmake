# The Debian package: `cpack` in the build folder writes tarvelon_<version>_<arch>.deb from the
# install rules. Its dependencies come from dpkg-shlibdeps, never from a hand-written list.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvelon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tarvelon maintainers <maintainers@users.noreply.c-seed-49c55d07.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debian keeps section "games" for programs in /usr/games; this one installs in bin/.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TARVELON_WEB_SITE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quiz game in Armenian with a ladder of prize sums")
# The long description under the summary: lines of at most 80 columns, "." for a blank line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Tarvelon is a single-player quiz game with an Armenian interface. The player
climbs fifteen questions of rising difficulty, each with four answers, for a
ladder of prize sums in dram from 500 to 5.000.000. Four lifelines help once
per game: fifty-fifty, ask the audience, phone a friend and change the
question. The ten best results are kept between games.
.
Տարվելոնը հայերեն հարցախաղ է մեկ խաղացողի համար։ Խաղացողը պատասխանում է
աճող դժվարության տասնհինգ հարցի, յուրաքանչյուրը՝ չորս պատասխանով, և
բարձրանում է մրցանակների սանդղակով՝ 500-ից մինչև 5.000.000 դրամ։]=])
include(CPack)
