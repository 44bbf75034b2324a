# inkblade_module(<name> [DEPS <targets>...])
# A static library built from every .cpp under the calling folder, or a header-only interface
# library when the folder has none. DEPS are the modules and packages its own files include;
# scripts/check-layering holds the includes to them.
function(inkblade_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _srcs)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${_srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${M_DEPS})
  target_compile_definitions(${name} PUBLIC INKBLADE_SOURCE_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
endfunction()
