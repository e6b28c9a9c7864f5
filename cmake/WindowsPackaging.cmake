# The players' zip: `cpack -G ZIP` in the windows build folder writes
# Tarvelon-<version>-windows-x86_64.zip with tarvelon.exe at the top and the help page and the
# licence texts in doc/: the fonts', and those of every library linked into the program (the
# ones built from Debian's sources, and the MinGW-w64 runtime's).
install(DIRECTORY ${TARVELON_WINDOWS_DEPS}/licences/ DESTINATION ${TARVELON_DOC_DIR}/licences)
install(FILES /usr/share/doc/mingw-w64-common/copyright
        DESTINATION ${TARVELON_DOC_DIR}/licences/mingw-w64-runtime)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright
        DESTINATION ${TARVELON_DOC_DIR}/licences/gcc-runtime)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Tarvelon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Tarvelon-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_STRIP_FILES ON)
include(CPack)
