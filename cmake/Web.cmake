# The browser build (scripts/build-web configures it with emcmake): every library comes from
# the prefix that script builds from Debian's source packages; what a browser has no use for
# (libcurl, fontconfig, SDL_image's PNG writer) stands as an empty target, and the code that
# would call it has a web variant.
set(INKBLADE_WEB_PREFIX "" CACHE PATH "The libraries built for the web (scripts/build-web)")
set(INKBLADE_WEB_FONTS "" CACHE PATH "The font subsets (scripts/build-web)")
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "INKBLADE_WEB needs emscripten's toolchain: run scripts/build-web")
endif()
if(NOT IS_DIRECTORY "${INKBLADE_WEB_PREFIX}" OR NOT IS_DIRECTORY "${INKBLADE_WEB_FONTS}")
  message(FATAL_ERROR "INKBLADE_WEB_PREFIX and INKBLADE_WEB_FONTS name no folders: run scripts/build-web")
endif()

macro(inkblade_web_require pkg)
  find_package(${pkg} CONFIG REQUIRED PATHS "${INKBLADE_WEB_PREFIX}" NO_DEFAULT_PATH)
endmacro()
inkblade_web_require(SDL2)
inkblade_web_require(SDL2_ttf)
inkblade_web_require(SDL2_mixer)
inkblade_web_require(box2d)
inkblade_web_require(fmt)
inkblade_web_require(nlohmann_json)

# The static libraries' own target names, under the names the modules use.
foreach(_pair "SDL2::SDL2=SDL2::SDL2-static" "SDL2_ttf::SDL2_ttf=SDL2_ttf::SDL2_ttf-static"
              "SDL2_mixer::SDL2_mixer=SDL2_mixer::SDL2_mixer-static")
  string(REPLACE "=" ";" _pair "${_pair}")
  list(GET _pair 0 _want)
  list(GET _pair 1 _have)
  if(NOT TARGET ${_want})
    add_library(${_want} INTERFACE IMPORTED)
    target_link_libraries(${_want} INTERFACE ${_have})
  endif()
endforeach()
foreach(_absent CURL::libcurl Fontconfig::Fontconfig SDL2_image::SDL2_image)
  add_library(${_absent} INTERFACE IMPORTED)
endforeach()

# Exceptions are never caught in the game's code paths on the web; the default (a throw
# aborts) keeps the module small.
add_compile_options(-O2)

function(inkblade_web_executable target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -O2 -sENVIRONMENT=web -sUSE_SDL=0 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2 -sFORCE_FILESYSTEM=1 -lidbfs.js -lGL
    -sEXIT_RUNTIME=0
    "-sEXPORTED_FUNCTIONS=['_main','_inkblade_state']"
    "-sEXPORTED_RUNTIME_METHODS=['ccall','cwrap','UTF8ToString']"
    # SDL's audio needs these from emscripten's library; a file keeps their "$" from the shell.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-funcs.json"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
    "SHELL:--preload-file ${INKBLADE_WEB_FONTS}/serif.otf@/fonts/serif.otf"
    "SHELL:--preload-file ${INKBLADE_WEB_FONTS}/sans.otf@/fonts/sans.otf"
    "SHELL:--exclude-file *.md")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    "${INKBLADE_WEB_FONTS}/serif.otf" "${INKBLADE_WEB_FONTS}/sans.otf")
endfunction()
