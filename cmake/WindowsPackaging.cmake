# What players download: `cpack` in the windows build folder writes the zip,
# Tarvelon-<version>-windows-x86_64.zip, with tarvelon.exe at the top and the help page and the
# licence texts in doc/: the fonts', and those of every library linked into the program (the
# ones built from Debian's sources, and the MinGW-w64 runtime's); and the setup program with the
# same files, Tarvelon-<version>-windows-x86_64-setup.exe, made by makensis from
# windows-installer/NSIS.template.in.
install(DIRECTORY ${TARVELON_WINDOWS_DEPS}/licences/ DESTINATION ${TARVELON_DOC_DIR}/licences)
install(FILES /usr/share/doc/mingw-w64-common/copyright
        DESTINATION ${TARVELON_DOC_DIR}/licences/mingw-w64-runtime)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright
        DESTINATION ${TARVELON_DOC_DIR}/licences/gcc-runtime)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Tarvelon)
set(CPACK_PACKAGE_VENDOR "${TARVELON_DEVELOPERS}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Tarvelon-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/windows-installer/CPackOptions.cmake)

# The setup program: our own script, the game's Armenian name and its icon.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/windows-installer)
set(CPACK_NSIS_DISPLAY_NAME "${TARVELON_NAME_HY}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tarvelon)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${TARVELON_APP_ID})
set(CPACK_NSIS_MUI_ICON ${TARVELON_ICO})
set(CPACK_NSIS_MUI_UNIICON ${TARVELON_ICO})
# The script is UTF-8, for the Armenian texts.
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS -INPUTCHARSET UTF8)
include(CPack)
