# The generators (embed, bankgen, artgen, soundgen) run while building. A cross build makes them
# for the build machine in a nested native build of this source tree and runs them from there.
include(ExternalProject)

set(host_tools embed bankgen artgen soundgen)
set(host_dir ${CMAKE_BINARY_DIR}/host-tools)
set(host_programs)
foreach(tool ${host_tools})
  list(APPEND host_programs ${host_dir}/tools/${tool}/${tool})
endforeach()

set(host_args -DCMAKE_BUILD_TYPE=Release -DTARVELON_TESTS=OFF -DTARVELON_BENCHMARKS=OFF)
foreach(launcher CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER)
  if(${launcher})
    list(APPEND host_args -D${launcher}=${${launcher}})
  endif()
endforeach()

ExternalProject_Add(host_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${host_dir}
  CMAKE_ARGS ${host_args}
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${host_dir} --target ${host_tools}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${host_programs})

foreach(tool ${host_tools})
  add_executable(${tool} IMPORTED GLOBAL)
  set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${host_dir}/tools/${tool}/${tool})
  add_dependencies(${tool} host_tools)
endforeach()
