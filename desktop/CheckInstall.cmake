cmake_minimum_required(VERSION 3.25)
# Installs the desktop component into CHECK_DIR/prefix and checks that every
# file lands where the desktop looks for it, with the launcher pointing at the
# installed game and tile sheet. Expects BUILD_DIR, CHECK_DIR and APP_ID.
set(prefix "${CHECK_DIR}/prefix")
file(REMOVE_RECURSE "${CHECK_DIR}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --component desktop --prefix "${prefix}"
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(file share/kervandal/Dax_K.bmp share/applications/${APP_ID}.desktop
             share/icons/hicolor/32x32/apps/kervandal.png share/metainfo/${APP_ID}.metainfo.xml)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

file(STRINGS "${prefix}/share/applications/${APP_ID}.desktop" launcher)
foreach(line "Exec=${prefix}/bin/kervandal" "Path=${prefix}/share/kervandal" "Icon=kervandal")
  if(NOT line IN_LIST launcher)
    message(FATAL_ERROR "the launcher lacks the line ${line}")
  endif()
endforeach()

# A PNG of 32 x 32 pixels: the signature, then the header's width and height.
file(READ "${prefix}/share/icons/hicolor/32x32/apps/kervandal.png" png HEX LIMIT 24)
if(NOT png STREQUAL "89504e470d0a1a0a0000000d494844520000002000000020")
  message(FATAL_ERROR "the icon is not a 32 x 32 PNG: ${png}")
endif()
