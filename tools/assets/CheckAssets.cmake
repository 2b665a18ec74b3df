# SPDX-License-Identifier: GPL-3.0-or-later
# Runs kv-make-assets into a fresh folder and fails unless every picture it
# draws is byte for byte the committed one in assets/.
# Needs GENERATOR, COMMITTED and OUTPUT.
file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
execute_process(COMMAND ${GENERATOR} ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "kv-make-assets failed: ${result}")
endif()
foreach(name Dax_K.bmp icon.bmp icon16.bmp tank_title.bmp tank_about.bmp)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}/${name} ${COMMITTED}/${name}
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "assets/${name} is not what kv-make-assets draws; "
                        "run `cmake --build <build> --target regenerate-assets`")
  endif()
endforeach()
