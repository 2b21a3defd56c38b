# Sprite sheets: the pictures a frame draws together are packed by tobble_sheetpack into
# sheets/NAME.png and sheets/NAME.plist (the engine's sheet format, transparent margins trimmed), so
# that a room frame is a handful of draw calls. sheets/index.plist tells the engine which sheet
# holds each picture; the pictures stay in the package too, for what reads their pixels itself.
# Included by CMakeLists.txt with `package_outputs` set; appends the sheets' outputs to it.
#
# Left out: the full-screen walls and backgrounds (one opaque picture each, drawn alone), font
# pages (but those of the room bars' labels and of a food list's rows), nine-patch pictures, animation strips, particles and the large pop-up pictures.

set(sheet_index_text "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n")

# add_sprite_sheet(NAME PATTERN... [WHOLE PATTERN...]): the package's PNGs whose paths match one
# of the patterns (regular expressions over the package path) and are not left out above, trimmed;
# and, kept whole, those matching a WHOLE pattern (font pages the sheet takes in all the same,
# whose glyph rectangles count from the page's corner).
function(add_sprite_sheet name)
  cmake_parse_arguments(PARSE_ARGV 1 sheet "" "" "WHOLE")
  set(trimmed)
  set(whole)
  foreach(output IN LISTS package_outputs)
    file(RELATIVE_PATH relative ${package_dir} ${output})
    if(NOT relative MATCHES "\\.png$" OR relative MATCHES "^sheets/")
      continue()
    endif()
    foreach(pattern IN LISTS sheet_WHOLE)
      if(relative MATCHES "${pattern}")
        list(APPEND whole ${relative})
        break()
      endif()
    endforeach()
    string(REGEX REPLACE "\\.png$" ".fnt" font_list ${output})
    if(relative IN_LIST whole OR font_list IN_LIST package_outputs OR relative MATCHES "(9patch|9Patch)\\.png$")
      continue()
    endif()
    foreach(pattern IN LISTS sheet_UNPARSED_ARGUMENTS)
      if(relative MATCHES "${pattern}")
        list(APPEND trimmed ${relative})
        break()
      endif()
    endforeach()
  endforeach()
  if(NOT trimmed AND NOT whole)
    message(SEND_ERROR "package: sprite sheet ${name} has no pictures")
    return()
  endif()
  set(picture_files)
  set(index_text "${sheet_index_text}")
  foreach(picture IN LISTS trimmed whole)
    list(APPEND picture_files ${package_dir}/${picture})
    string(APPEND index_text "<key>${picture}</key><string>sheets/${name}.plist</string>\n")
  endforeach()
  add_custom_command(OUTPUT ${package_dir}/sheets/${name}.png ${package_dir}/sheets/${name}.plist
    COMMAND ${CMAKE_COMMAND} -E make_directory ${package_dir}/sheets
    COMMAND tobble_sheetpack sheets/${name} ${package_dir} --trim ${trimmed} --whole ${whole}
    DEPENDS ${picture_files} tobble_sheetpack
    COMMENT "Packing sheets/${name}" VERBATIM)
  set(sheet_index_text "${index_text}" PARENT_SCOPE)
  list(APPEND package_outputs ${package_dir}/sheets/${name}.png ${package_dir}/sheets/${name}.plist)
  set(package_outputs "${package_outputs}" PARENT_SCOPE)
endfunction()

add_sprite_sheet(hud "^hud/" "^informationcloud/[^/]+$" "^levelup/blink/" "^locations/" "^other/(ButOrange|PictShopCoin)\\.png$"
                 "^tutorial/arrow/" "^shop/shared/(ButGrey|PictBack|PictClose|PictCoinsPlus)" "^shop/shopMain/"
                 WHOLE "^fonts/(level|Money)\\.png$")
add_sprite_sheet(character "^character/" "^dirtybody/")
# Clothes apart from the pet: a pet wearing them draws in a few calls more, but an undressed one
# does not hold them all in memory.
add_sprite_sheet(cloth "^shop/cloth/")
# The goods with everything a food list's row draws, its font pages too: a list of rows is one
# draw call.
add_sprite_sheet(goods "^shop/temp_goods/[A-Z][a-zA-Z0-9]+\\.png$" "^shop/shopList/BackAmount\\.png$"
                 WHOLE "^fonts/FoodAmount\\.png$" "^shop/temp_goods/(FoodTitle|FoodDescription|WhiteOk|LockedLevel)\\.png$")
foreach(room bathroom bedroom kitchen livingRoom)
  add_sprite_sheet(${room} "^shop/interior/furniture/${room}/[A-JL-VX-Z][^/]*$")
endforeach()

string(APPEND sheet_index_text "</dict>\n</plist>\n")
set(sheet_index ${CMAKE_CURRENT_BINARY_DIR}/sheet-index.plist)
file(CONFIGURE OUTPUT ${sheet_index} CONTENT "${sheet_index_text}" @ONLY)
add_custom_command(OUTPUT ${package_dir}/sheets/index.plist
  COMMAND ${CMAKE_COMMAND} -E make_directory ${package_dir}/sheets
  COMMAND ${CMAKE_COMMAND} -E copy ${sheet_index} ${package_dir}/sheets/index.plist
  DEPENDS ${sheet_index}
  COMMENT "Copying sheets/index.plist" VERBATIM)
list(APPEND package_outputs ${package_dir}/sheets/index.plist)
