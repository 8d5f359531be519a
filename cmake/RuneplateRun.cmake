# Runs the font step of runeplate_add_font(): cmake -P with
#   RUNEPLATE    the converter
#   INSPECT      runeplate-inspect, when the sheet is checked
#   ALLOW_LOST_INK  1 to build a sheet whose windows leave out ink set apart
#                from the glyphs (a title, labels, stray marks)
#   IMAGE        the image, relative to SOURCE_DIR (the project's source folder)
#   HEADER       the header to generate; <stem>.c, <stem>_C.c, .log and
#                .report stand beside it
#   HEADER_NAME  the header as it is included, for its guard
#   OUTPUTS      every file the step promises, joined with "|"
#   OPTIONS      the converter's keys and values, joined with "|"
#   FIRST_CODE   the character code of the first glyph, or empty
#   FORMAT       plain, gfx, bdf or pages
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
set(incompleteExpected "")
set(convertOptions ${OPTIONS})
if(INSPECT)
  _runeplate_inspect()
endif()

set(written "${scratch}/${stem}.c")
if(FORMAT STREQUAL "bdf")
  set(written "${scratch}/${stem}.bdf")
endif()
execute_process(
  COMMAND "${RUNEPLATE}" "${sheet}" "${written}" ${convertOptions}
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
# The converter warns "possibly incomplete conversion" also when it only
# counts its glyph rows from ink above them (a title) and the sheet goes on
# past the last: the inspector, which planned the windows, says which.
if(converterOutput MATCHES "(^|\n)possibly incomplete conversion\n")
  if(NOT INSPECT)
    message(WARNING "runeplate: possibly incomplete conversion of ${IMAGE}: the last glyph row "
                    "was cut short by the bottom of the sheet, or the sheet holds rows past the "
                    "row count (-nR). Give FIND_GRID to have runeplate-inspect check the grid and "
                    "prepare a sheet that converts whole, or see ${log}")
  elseif(NOT incompleteExpected STREQUAL "every glyph row whole")
    message(WARNING "runeplate: possibly incomplete conversion of ${IMAGE}: the last glyph row "
                    "is cut short. Correct -cH, -rY or -nR in OPTIONS, or leave them out to have "
                    "the grid found; runeplate-inspect's report is in ${base}.report")
  endif()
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

if(FORMAT STREQUAL "gfx")
  _runeplate_write_gfx_header("${scratch}" "${stem}" "${headerFile}" "${HEADER_NAME}" "${IMAGE}")
elseif(FORMAT STREQUAL "pages")
  _runeplate_write_pages_header("${scratch}" "${stem}" "${headerFile}" "${HEADER_NAME}" "${IMAGE}")
elseif(NOT FORMAT STREQUAL "bdf")
  _runeplate_write_header("${scratch}" "${stem}" "${headerFile}" "${HEADER_NAME}" "${IMAGE}" "${FIRST_CODE}")
endif()

foreach(output IN LISTS OUTPUTS)
  get_filename_component(outputName "${output}" NAME)
  file(RENAME "${scratch}/${outputName}" "${output}")
endforeach()
file(REMOVE_RECURSE "${scratch}")
