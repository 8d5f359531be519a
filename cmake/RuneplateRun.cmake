# Runs the font step of runeplate_add_font(): cmake -P with
#   RUNEPLATE    the converter
#   INSPECT      runeplate-inspect, when the sheet is checked
#   ALLOW_LOST_INK  1 to build a sheet whose windows leave ink out
#   IMAGE        the image, relative to SOURCE_DIR (the project's source folder)
#   HEADER       the header to generate; <stem>.c, <stem>_C.c, .log and
#                .report stand beside it
#   HEADER_NAME  the header as it is included, for its guard
#   OUTPUTS      every file the step promises, joined with "|"
#   OPTIONS      the converter's keys and values, joined with "|"
#   FIRST_CODE   the character code of the first glyph, or empty
# Everything is written under scratch names and moved into place only when
# the whole step succeeded, so a failed or interrupted run never leaves files
# that look up to date.
include("${CMAKE_CURRENT_LIST_DIR}/RuneplateInspect.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/RuneplateHeader.cmake")

string(REPLACE "|" ";" OUTPUTS "${OUTPUTS}")
string(REPLACE "|" ";" OPTIONS "${OPTIONS}")
get_filename_component(dir "${HEADER}" DIRECTORY)
get_filename_component(headerFile "${HEADER}" NAME)
get_filename_component(stem "${HEADER}" NAME_WLE)
set(base "${dir}/${stem}")
set(log "${base}.log")
# No "." in the scratch folder's name: the converter puts "_C" before the
# last "." of the whole path.
string(REPLACE "." "_" scratchName "${stem}")
set(scratch "${dir}/runeplate-scratch-${scratchName}")
file(REMOVE_RECURSE "${scratch}")
file(MAKE_DIRECTORY "${scratch}")

# Shows text exactly as written: message() would reflow the programs' words.
function(_runeplate_show text)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${text}")
endfunction()

function(_runeplate_fail)
  file(REMOVE ${OUTPUTS})
  file(REMOVE_RECURSE "${scratch}" "${base}-sheet")
  # ARGV<n> keeps the semicolons that ARGN would take for separators.
  set(text "")
  math(EXPR last "${ARGC} - 1")
  foreach(i RANGE ${last})
    string(APPEND text "${ARGV${i}}")
  endforeach()
  message(FATAL_ERROR "${text}")
endfunction()

set(sheet "${IMAGE}")
set(sheetDir "${SOURCE_DIR}")
set(convertOptions ${OPTIONS})
if(INSPECT)
  _runeplate_inspect()
endif()

execute_process(
  COMMAND "${RUNEPLATE}" "${sheet}" "${scratch}/${stem}.c" ${convertOptions}
  WORKING_DIRECTORY "${sheetDir}"
  OUTPUT_FILE "${log}"
  ERROR_FILE "${log}"
  RESULT_VARIABLE status)

set(produced TRUE)
foreach(output IN LISTS OUTPUTS)
  get_filename_component(outputName "${output}" NAME)
  if(NOT outputName STREQUAL headerFile AND NOT EXISTS "${scratch}/${outputName}")
    set(produced FALSE)
  endif()
endforeach()

file(READ "${log}" converterOutput)
if(NOT status EQUAL 0 OR NOT produced)
  # The converter's own message closes its output; the ASCII art before it
  # stays in the log.
  string(LENGTH "${converterOutput}" length)
  if(length GREATER 2000)
    math(EXPR from "${length} - 2000")
    string(SUBSTRING "${converterOutput}" ${from} -1 converterOutput)
  endif()
  _runeplate_show("${converterOutput}")
  if(NOT INSPECT)
    _runeplate_show("With FIND_GRID, runeplate_add_font() has runeplate-inspect find the grid of ${IMAGE} and prepare a sheet that runeplate can cut.")
  endif()
  _runeplate_fail("runeplate failed on ${IMAGE} (exit status ${status}); "
                  "its whole output is in ${log}")
endif()
if(converterOutput MATCHES "(^|\n)possibly incomplete conversion\n")
  message(WARNING "runeplate: possibly incomplete conversion of ${IMAGE}: the grid's last glyph "
                  "row was cut short or the sheet holds rows past the row count (${log})")
endif()

# The converter names the sheet it read in its files' first line; a sheet
# the inspector prepared is no file of the project, so they name the image.
if(NOT sheet STREQUAL IMAGE)
  foreach(written "${scratch}/${stem}.c" "${scratch}/${stem}_C.c")
    if(EXISTS "${written}")
      file(READ "${written}" text)
      string(FIND "${text}" "\n" end)
      string(SUBSTRING "${text}" 0 ${end} first)
      string(SUBSTRING "${text}" ${end} -1 rest)
      string(LENGTH " from ${sheet}" tail)
      string(LENGTH "${first}" length)
      math(EXPR at "${length} - ${tail}")
      if(at GREATER 0)
        string(SUBSTRING "${first}" ${at} -1 named)
        if(named STREQUAL " from ${sheet}")
          string(SUBSTRING "${first}" 0 ${at} first)
          file(WRITE "${written}" "${first} from ${IMAGE}${rest}")
        endif()
      endif()
    endif()
  endforeach()
endif()

_runeplate_write_header("${scratch}" "${stem}" "${headerFile}" "${HEADER_NAME}" "${IMAGE}" "${FIRST_CODE}")

foreach(output IN LISTS OUTPUTS)
  get_filename_component(outputName "${output}" NAME)
  file(RENAME "${scratch}/${outputName}" "${output}")
endforeach()
file(REMOVE_RECURSE "${scratch}")
