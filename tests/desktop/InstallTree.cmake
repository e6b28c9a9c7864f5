cmake_minimum_required(VERSION 3.25)
# Installs the build BUILD into PREFIX (a path with a space) and checks what lands there: the
# program, its desktop entry, metainfo and icons, and its documents; nothing else. The desktop
# entry must name the installed program and icon, and the program must run from there.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${error}")
endif()

set(expected
    bin/tarvelon
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/doc/tarvelon/NotoSerif-OFL.txt
    share/doc/tarvelon/copyright
    share/doc/tarvelon/changelog.gz
    share/man/man6/tarvelon.6.gz)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
set(problems "")
foreach(file IN LISTS expected)
  if(NOT file IN_LIST installed)
    string(APPEND problems "missing: ${file}\n")
  endif()
endforeach()
foreach(file IN LISTS installed)
  # Documents (the help page among them) may come and go; anything else must be expected.
  if(NOT file IN_LIST expected AND NOT file MATCHES "^share/doc/tarvelon/")
    string(APPEND problems "not expected: ${file}\n")
  endif()
endforeach()

file(STRINGS "${PREFIX}/share/applications/${APP_ID}.desktop" entry)
foreach(line IN LISTS entry)
  if(line MATCHES "^Exec=([^ ]+)" AND NOT EXISTS "${PREFIX}/bin/${CMAKE_MATCH_1}")
    string(APPEND problems "the desktop entry starts ${CMAKE_MATCH_1}, which is not in bin/\n")
  elseif(line MATCHES "^Icon=(.+)" AND NOT CMAKE_MATCH_1 STREQUAL APP_ID)
    string(APPEND problems "the desktop entry shows icon ${CMAKE_MATCH_1}, not ${APP_ID}\n")
  endif()
endforeach()
file(READ "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml" metainfo)
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
  string(APPEND problems "the metainfo does not launch ${APP_ID}.desktop\n")
endif()

execute_process(COMMAND "${PREFIX}/bin/tarvelon" --version
                OUTPUT_VARIABLE version RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT version STREQUAL "Tarvelon ${VERSION}\n")
  string(APPEND problems "the installed program says '${version}' (status ${status})\n")
endif()

if(problems)
  message(FATAL_ERROR "${problems}")
endif()
