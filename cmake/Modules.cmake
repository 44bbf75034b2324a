# inkblade_module(<name> [DEPS <targets>...])
# A static library built from every .cpp under the calling folder. DEPS are the modules and
# packages its own files include; scripts/check-layering holds the includes to them.
function(inkblade_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${_srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${M_DEPS})
  target_compile_definitions(${name} PUBLIC INKBLADE_SOURCE_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
endfunction()
