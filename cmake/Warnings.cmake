# SPDX-License-Identifier: GPL-3.0-or-later
# The warnings every target of ours is built with: link kv_warnings privately.
# Designated initializers name only the fields that differ from their
# defaults, which gcc would otherwise take for forgotten fields.
add_library(kv_warnings INTERFACE)
target_compile_options(kv_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wno-sign-conversion -Wno-missing-field-initializers)

# kv_check_warnings(): fails the configuration naming any library or program
# below the top folder that does not link kv_warnings, so that the rule above
# cannot be forgotten for a new target. Code that is not ours (generated
# protocol code) is marked with the target property KV_NOT_OURS.
function(kv_check_warnings)
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      get_target_property(notOurs ${target} KV_NOT_OURS)
      get_target_property(links ${target} LINK_LIBRARIES)
      if(type MATCHES "EXECUTABLE|_LIBRARY$" AND NOT type STREQUAL "INTERFACE_LIBRARY"
         AND NOT notOurs AND NOT kv_warnings IN_LIST links)
        message(FATAL_ERROR "${target} does not link kv_warnings (cmake/Warnings.cmake)")
      endif()
    endforeach()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
  endwhile()
endfunction()
