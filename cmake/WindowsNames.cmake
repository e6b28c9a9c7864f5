# What Windows shows of the game (the file's properties, the Start menu, the list of programs),
# read from the files the Linux desktop reads, so that both say the same: the Armenian name and
# comment of the desktop entry, and the holder of the copyright (the first stanza's, for all
# files).
function(tarvelon_read_line file pattern out)
  file(STRINGS ${file} lines REGEX "${pattern}" ENCODING UTF-8 LIMIT_COUNT 1)
  if(NOT lines)
    message(FATAL_ERROR "${file}: no line matches ${pattern}")
  endif()
  string(REGEX REPLACE "${pattern}" "\\1" value "${lines}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

set(entry ${PROJECT_SOURCE_DIR}/desktop/${TARVELON_APP_ID}.desktop)
tarvelon_read_line(${entry} "^Name\\[hy\\]=(.*)$" TARVELON_NAME_HY)
tarvelon_read_line(${entry} "^Comment\\[hy\\]=(.*)$" TARVELON_COMMENT_HY)
tarvelon_read_line(${PROJECT_SOURCE_DIR}/desktop/copyright "^Copyright: (.*)$" TARVELON_COPYRIGHT)
string(REGEX REPLACE "^[0-9]+ " "" TARVELON_DEVELOPERS "${TARVELON_COPYRIGHT}")
