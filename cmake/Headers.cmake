# SPDX-License-Identifier: GPL-3.0-or-later
# kv_headers(target folder header...): makes the target's headers reachable as
# "<folder>/<header>", to the target itself and to whatever links it, and
# nothing else. The target's include folder in the build tree holds links to
# these headers only; so a file that includes a header of a library its target
# does not link, such as one of a higher layer, fails to compile.
function(kv_headers target folder)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  foreach(header IN LISTS ARGN)
    get_filename_component(parent ${root}/${folder}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${folder}/${header} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
