# Fonts, icons and flags come from installed packages. This finds them and writes their places into a header.
set(generated ${CMAKE_BINARY_DIR}/generated)

find_path(BRINEHOLD_INTER_DIR Inter-Regular.otf PATHS /usr/share/fonts/opentype/inter REQUIRED)
find_path(BRINEHOLD_NATIONAL_PARK_DIR NationalPark-Heavy.otf PATHS /usr/share/fonts/opentype/national-park REQUIRED)
find_file(BRINEHOLD_LOBSTER_FONT lobster.otf PATHS /usr/share/fonts/opentype/lobster REQUIRED)
find_path(BRINEHOLD_ICONS_DIR css/materialdesignicons.css PATHS /usr/share/fonts-materialdesignicons-webfont REQUIRED)
find_path(BRINEHOLD_FLAGS_DIR no.svg PATHS /usr/share/iso-flags-svg/country-4x3 REQUIRED)

file(CONFIGURE OUTPUT ${generated}/engine/backend/installed_assets.h @ONLY CONTENT [[
#pragma once
namespace brinehold::installed {
inline constexpr const char* inter_folder = "@BRINEHOLD_INTER_DIR@";
inline constexpr const char* national_park_folder = "@BRINEHOLD_NATIONAL_PARK_DIR@";
inline constexpr const char* lobster_font = "@BRINEHOLD_LOBSTER_FONT@";
inline constexpr const char* icon_font = "@BRINEHOLD_ICONS_DIR@/fonts/materialdesignicons-webfont.ttf";
inline constexpr const char* flags_folder = "@BRINEHOLD_FLAGS_DIR@";
}
]])

# The icon font's style sheet names its symbols: "map-marker" becomes icon::map_marker.
file(READ ${BRINEHOLD_ICONS_DIR}/css/materialdesignicons.css style_sheet)
string(REGEX MATCHALL "\\.mdi-[a-z][a-z0-9-]*:before {[ \r\n]*content: \"\\\\[0-9A-F]+" rules "${style_sheet}")
set(icons "")
foreach(rule ${rules})
    string(REGEX MATCH "mdi-([a-z0-9-]+):.*\\\\([0-9A-F]+)" _ "${rule}")
    set(code ${CMAKE_MATCH_2})
    string(REPLACE "-" "_" name ${CMAKE_MATCH_1})
    if(name MATCHES "^(delete|export|import|switch|linux)$")
        string(APPEND name _icon)
    endif()
    string(APPEND icons "inline constexpr Icon ${name}{0x${code}};\n")
endforeach()
file(CONFIGURE OUTPUT ${generated}/engine/widgets/icons.h @ONLY CONTENT [[
#pragma once
#include "engine/graphics/texture.h"
namespace brinehold::icon {
@icons@}
]])

# The programs look for the content beside themselves.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content SYMBOLIC)
