# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every text the windows put through the translation system has a
# finished translation: lupdate brings a copy of TS_FILE up to date with the
# shell's sources, and the copy must then hold no unfinished entry (a text new
# to the code, or one not yet translated) and no vanished one (a text the code
# no longer has). Run with cmake -P; LUPDATE, TS_FILE, SOURCE_DIR and WORK_DIR
# are given on the command line.
file(MAKE_DIRECTORY "${WORK_DIR}")
get_filename_component(name "${TS_FILE}" NAME)
set(copy "${WORK_DIR}/${name}")
file(COPY_FILE "${TS_FILE}" "${copy}")
file(GLOB sources "${SOURCE_DIR}/shell/*.cpp" "${SOURCE_DIR}/shell/*.h")
execute_process(
  COMMAND "${LUPDATE}" -I "${SOURCE_DIR}" -locations none ${sources} -ts "${copy}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}${errors}")
endif()
if(errors)
  # lupdate warns, for example, when it cannot tell which class a text belongs
  # to; the translation would then never be found.
  message(FATAL_ERROR "lupdate warned:\n${errors}")
endif()

file(READ "${copy}" text)
set(problems "")
foreach(kind unfinished vanished obsolete)
  string(REGEX MATCHALL "<translation type=\"${kind}\"" entries "${text}")
  list(LENGTH entries count)
  if(count GREATER 0)
    list(APPEND problems "${count} ${kind}")
  endif()
endforeach()
if(problems)
  list(JOIN problems ", " summary)
  message(FATAL_ERROR "${name}: ${summary} (see ${copy}). Run "
                      "`cmake --build build --target update_translations` and translate.")
endif()
message(STATUS "${name}: every text translated")
