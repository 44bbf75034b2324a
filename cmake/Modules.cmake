# inkblade_module(<name> [DEPS <targets>...])
# A static library built from every .cpp under the calling folder. All modules are
# gathered into the interface target `inkblade_all` that the game, tests and benchmarks link.
add_library(inkblade_all INTERFACE)

function(inkblade_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${_srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${M_DEPS})
  target_compile_definitions(${name} PUBLIC INKBLADE_SOURCE_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
  set_property(GLOBAL APPEND PROPERTY INKBLADE_MODULES ${name})
endfunction()

# Links every module into `inkblade_all` as one rescanned group, so the order modules reference
# each other in (the kit's libraries depend on one another) never breaks a static link.
function(inkblade_finish_modules)
  get_property(_mods GLOBAL PROPERTY INKBLADE_MODULES)
  list(JOIN _mods "," _joined)
  target_link_libraries(inkblade_all INTERFACE "$<LINK_GROUP:RESCAN,${_joined}>")
endfunction()
