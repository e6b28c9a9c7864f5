cmake_minimum_required(VERSION 3.25)
# Each icon in ICONS (an installed hicolor theme) has the size of its folder: PNGs in RGBA, as
# the round icon needs see-through corners to sit on any panel; the SVG with a square view box.
set(problems "")
function(byte_at hex offset out)
  math(EXPR from "${offset} * 2")
  string(SUBSTRING "${hex}" ${from} 2 byte)
  math(EXPR value "0x${byte}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

foreach(size 16 24 32 48 64 128 256)
  set(png "${ICONS}/${size}x${size}/apps/${APP_ID}.png")
  if(NOT EXISTS "${png}")
    string(APPEND problems "missing: ${png}\n")
    continue()
  endif()
  # IHDR: width and height as 32-bit big-endian numbers at 16 and 20, colour type at 25.
  file(READ "${png}" header LIMIT 26 HEX)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  byte_at("${header}" 25 colour)
  if(NOT width EQUAL size OR NOT height EQUAL size OR NOT colour EQUAL 6)
    string(APPEND problems
           "${size}x${size}: the picture is ${width}x${height}, colour type ${colour}\n")
  endif()
endforeach()

set(svg "${ICONS}/scalable/apps/${APP_ID}.svg")
file(READ "${svg}" text LIMIT 512)
if(NOT text MATCHES "<svg" OR NOT text MATCHES "viewBox=\"0 0 256 256\"")
  string(APPEND problems "scalable: not an SVG with a 256 x 256 view box\n")
endif()

if(problems)
  message(FATAL_ERROR "${problems}")
endif()
