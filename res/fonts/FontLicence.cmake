# Writes OUT: the copyright lines of the embedded Noto serif faces and the SIL Open Font
# License 1.1 as Debian's copyright file COPYRIGHT gives it (a paragraph of that file, with
# its one-space indent and "." blank lines undone).
file(STRINGS ${COPYRIGHT} lines)
set(text "")
set(inside OFF)
foreach(line IN LISTS lines)
  if(inside)
    if(NOT line MATCHES "^ ")
      if(text MATCHES "PREAMBLE")
        break()
      endif()
      set(inside OFF)
      continue()
    endif()
    if(line STREQUAL " .")
      string(APPEND text "\n")
    else()
      string(SUBSTRING "${line}" 1 -1 line)
      string(APPEND text "${line}\n")
    endif()
  elseif(line STREQUAL "License: OFL-1.1")
    # The first such line closes a Files paragraph; the stand-alone paragraph holds the text.
    set(text "")
    set(inside ON)
  endif()
endforeach()
if(NOT text MATCHES "PREAMBLE")
  message(FATAL_ERROR "no SIL Open Font License text in ${COPYRIGHT}")
endif()
file(WRITE ${OUT}
  "Tarvelon draws its text with Noto Serif Armenian and Noto Serif (regular and bold),\n"
  "compiled into the program from Debian's fonts-noto-core package.\n\n"
  "Noto Serif Armenian: Copyright 2015-2019 Google LLC. All Rights Reserved.\n"
  "Noto Serif: Copyright 2015 Google LLC. All Rights Reserved.\n\n"
  "This Font Software is licensed under the SIL Open Font License, Version 1.1.\n\n"
  "${text}")
