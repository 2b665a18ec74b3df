# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# Installs the desktop component into CHECK_DIR/prefix and checks that every
# file lands where the desktop looks for it, with the launcher pointing at the
# installed game. Expects BUILD_DIR, CHECK_DIR, APP_ID, ICON_SIZES, BINDIR and
# DATADIR (the game's program and data folders below the prefix).
set(prefix "${CHECK_DIR}/prefix")
file(REMOVE_RECURSE "${CHECK_DIR}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --component desktop --prefix "${prefix}"
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(file ${DATADIR}/Dax_K.bmp share/applications/${APP_ID}.desktop
             share/metainfo/${APP_ID}.metainfo.xml)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

file(STRINGS "${prefix}/share/applications/${APP_ID}.desktop" launcher)
foreach(line "Exec=${prefix}/${BINDIR}/kervandal" "Icon=kervandal")
  if(NOT line IN_LIST launcher)
    message(FATAL_ERROR "the launcher lacks the line ${line}")
  endif()
endforeach()
# The game finds its data by itself, wherever it is started.
list(FILTER launcher INCLUDE REGEX "^Path=")
if(launcher)
  message(FATAL_ERROR "the launcher still sets a working folder: ${launcher}")
endif()

# Each icon a PNG of its size: the signature, then the header's width and height.
foreach(size IN LISTS ICON_SIZES)
  set(icon "${prefix}/share/icons/hicolor/${size}x${size}/apps/kervandal.png")
  if(NOT EXISTS "${icon}")
    message(FATAL_ERROR "not installed: the ${size} pixel icon")
  endif()
  file(READ "${icon}" png HEX LIMIT 24)
  math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${side}" 2 -1 side)
  string(LENGTH "${side}" digits)
  math(EXPR zeros "8 - ${digits}")
  string(REPEAT "0" ${zeros} pad)
  set(expected "89504e470d0a1a0a0000000d49484452${pad}${side}${pad}${side}")
  if(NOT png STREQUAL expected)
    message(FATAL_ERROR "the ${size} pixel icon is not a ${size} x ${size} PNG: ${png}")
  endif()
endforeach()
