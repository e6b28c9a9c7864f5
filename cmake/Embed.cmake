# tarvelon_embed(TARGET TABLE NAME=FILE ... DEPENDS ...): a static library that defines
# `extern const platform::EmbeddedFiles TABLE` holding the given files.
function(tarvelon_embed target table)
  cmake_parse_arguments(ARG "" "" "FILES;DEPENDS" ${ARGN})
  set(out ${TARVELON_GENERATED_DIR}/${target}.cpp)
  set(paths)
  foreach(pair ${ARG_FILES})
    string(REGEX REPLACE "^[^=]*=" "" path "${pair}")
    list(APPEND paths ${path})
  endforeach()
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TARVELON_GENERATED_DIR}
    COMMAND embed ${out} ${table} ${ARG_FILES}
    DEPENDS embed ${paths} ${ARG_DEPENDS}
    COMMENT "Embedding ${table}"
    VERBATIM)
  add_library(${target} STATIC ${out})
  target_link_libraries(${target} PUBLIC tarvelon_platform)
endfunction()
