# Runs runeplate for runeplate_add_font(): cmake -P with RUNEPLATE, SHEET,
# HEADER, OUTPUTS, OPTIONS and LOG. The font is written beside the header
# under a scratch name and moved into place only when the run succeeded, so
# a failed or interrupted run never leaves a header that looks up to date.
string(REPLACE "|" ";" OUTPUTS "${OUTPUTS}")
string(REPLACE "|" ";" OPTIONS "${OPTIONS}")
get_filename_component(dir "${HEADER}" DIRECTORY)
get_filename_component(name "${HEADER}" NAME)
# No "." in the scratch folder's name: the converter puts "_C" before the
# last "." of the whole path.
string(REPLACE "." "_" scratchName "${name}")
set(scratch "${dir}/runeplate-scratch-${scratchName}")
file(REMOVE_RECURSE "${scratch}")
file(MAKE_DIRECTORY "${scratch}")

execute_process(
  COMMAND "${RUNEPLATE}" "${SHEET}" "${scratch}/${name}" ${OPTIONS}
  OUTPUT_FILE "${LOG}"
  ERROR_FILE "${LOG}"
  RESULT_VARIABLE status)

set(produced TRUE)
foreach(output IN LISTS OUTPUTS)
  get_filename_component(outputName "${output}" NAME)
  if(NOT EXISTS "${scratch}/${outputName}")
    set(produced FALSE)
  endif()
endforeach()

if(NOT status EQUAL 0 OR NOT produced)
  file(REMOVE ${OUTPUTS})
  file(REMOVE_RECURSE "${scratch}")
  file(READ "${LOG}" log)
  # The converter's own message closes its output; the ASCII art stays in the log.
  string(LENGTH "${log}" length)
  if(length GREATER 2000)
    math(EXPR from "${length} - 2000")
    string(SUBSTRING "${log}" ${from} -1 log)
  endif()
  # Shown as printed: message() would reflow the converter's words.
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${log}")
  message(FATAL_ERROR "runeplate failed on ${SHEET} (exit status ${status}); "
                      "its whole output is in ${LOG}")
endif()

foreach(output IN LISTS OUTPUTS)
  get_filename_component(outputName "${output}" NAME)
  file(RENAME "${scratch}/${outputName}" "${output}")
endforeach()
file(REMOVE_RECURSE "${scratch}")
