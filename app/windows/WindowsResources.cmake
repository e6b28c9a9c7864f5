# The program's Windows resources, made at build time: the icon drawn by artgen at every size
# Windows shows, the version information and the manifest (see tarvelon.rc.in).
enable_language(RC)
set(dir ${CMAKE_CURRENT_BINARY_DIR}/windows)
set(TARVELON_ICO ${dir}/tarvelon.ico)
# The setup program shows the same icon.
set(TARVELON_ICO ${TARVELON_ICO} PARENT_SCOPE)
set(TARVELON_MANIFEST ${dir}/tarvelon.manifest)
set(TARVELON_VERSION_DOTS ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0)
set(TARVELON_VERSION_COMMAS ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0)

add_custom_command(
  OUTPUT ${TARVELON_ICO}
  COMMAND artgen --ico ${TARVELON_ICO}
  DEPENDS artgen
  COMMENT "Drawing the Windows icon"
  VERBATIM)
add_custom_target(tarvelon_windows_icon DEPENDS ${TARVELON_ICO})
configure_file(${CMAKE_CURRENT_LIST_DIR}/tarvelon.manifest.in ${TARVELON_MANIFEST} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/tarvelon.rc.in ${dir}/tarvelon.rc @ONLY)

target_sources(tarvelon PRIVATE ${dir}/tarvelon.rc)
# windres reads the icon and the manifest itself: the program is made again when they change.
set_source_files_properties(${dir}/tarvelon.rc
  PROPERTIES OBJECT_DEPENDS "${TARVELON_ICO};${TARVELON_MANIFEST}")
add_dependencies(tarvelon tarvelon_windows_icon)
