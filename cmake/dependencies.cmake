# The libraries the game and its tools build with, as targets sweet::NAME.
# pkg-config where there is one (Debian); otherwise each library's own CMake
# package (SDL2Config and friends), so a cross build for a phone configures
# with the SDL it was given. Header-only libraries fall back to a search for
# their header, which a cross build may point at with the cache variable.

find_package(PkgConfig QUIET)

add_library(sweet_sdl INTERFACE)
add_library(sweet::sdl ALIAS sweet_sdl)
if(TARGET SDL2::SDL2)
  # SDL and its companions built in the same tree (a phone project's layout).
  target_link_libraries(sweet_sdl INTERFACE SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf
                                            SDL2_mixer::SDL2_mixer)
elseif(PKG_CONFIG_FOUND)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
  target_link_libraries(sweet_sdl INTERFACE PkgConfig::SDL2)
else()
  find_package(SDL2 CONFIG REQUIRED)
  find_package(SDL2_image CONFIG REQUIRED)
  find_package(SDL2_ttf CONFIG REQUIRED)
  find_package(SDL2_mixer CONFIG REQUIRED)
  target_link_libraries(sweet_sdl INTERFACE SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf
                                            SDL2_mixer::SDL2_mixer)
  # The game includes <SDL.h>, as pkg-config's flags allow.
  target_include_directories(sweet_sdl INTERFACE ${SDL2_INCLUDE_DIRS})
endif()

# A header-only library: its CMake package if it has one, else its header.
function(sweet_header_library name package target header)
  add_library(sweet_${name} INTERFACE)
  add_library(sweet::${name} ALIAS sweet_${name})
  if(package)
    find_package(${package} CONFIG QUIET)
  endif()
  if(TARGET ${target})
    target_link_libraries(sweet_${name} INTERFACE ${target})
    return()
  endif()
  string(TOUPPER "SWEET_${name}_INCLUDE_DIR" var)
  find_path(${var} ${header} DOC "Folder that holds ${header}")
  if(NOT ${var})
    message(FATAL_ERROR "${header} not found: install its package or set ${var}")
  endif()
  target_include_directories(sweet_${name} SYSTEM INTERFACE ${${var}})
endfunction()

sweet_header_library(json nlohmann_json nlohmann_json::nlohmann_json nlohmann/json.hpp)
sweet_header_library(cli11 CLI11 CLI11::CLI11 CLI/CLI.hpp)
sweet_header_library(simpleini "" "" SimpleIni.h)
# Debian's SimpleIni keeps its template bodies behind SI_IMPLEMENTATION and
# ships them built into a static library whose pkg-config file also links
# ICU; the game uses no converter, so it takes the whole header instead and
# needs neither at run time.
target_compile_definitions(sweet_simpleini INTERFACE SI_IMPLEMENTATION)

if(NOT SWEET_GAME_ONLY)
  add_library(sweet_cairo INTERFACE)
  add_library(sweet::cairo ALIAS sweet_cairo)
  if(PKG_CONFIG_FOUND)
    pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
    target_link_libraries(sweet_cairo INTERFACE PkgConfig::CAIRO)
  else()
    find_path(SWEET_CAIRO_INCLUDE_DIR cairo.h PATH_SUFFIXES cairo REQUIRED)
    find_library(SWEET_CAIRO_LIBRARY cairo REQUIRED)
    target_include_directories(sweet_cairo INTERFACE ${SWEET_CAIRO_INCLUDE_DIR})
    target_link_libraries(sweet_cairo INTERFACE ${SWEET_CAIRO_LIBRARY})
  endif()
endif()
