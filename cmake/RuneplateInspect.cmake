# The checked half of runeplate_add_font()'s step, included by
# RuneplateRun.cmake: runeplate-inspect finds or checks the grid (and
# prepares a sheet when the converter cannot cut the image as it stands),
# and its printed command becomes the converter's.

# Splits a line as a POSIX shell would split the inspector's command: blanks
# between words, single quotes and backslashes quote.
function(_runeplate_shell_words line result)
  set(words)
  set(word "")
  set(inWord FALSE)
  set(quoted FALSE)
  set(escaped FALSE)
  string(LENGTH "${line}" length)
  set(i 0)
  while(i LESS length)
    string(SUBSTRING "${line}" ${i} 1 c)
    if(quoted)
      if(c STREQUAL "'")
        set(quoted FALSE)
      else()
        string(APPEND word "${c}")
      endif()
    elseif(escaped)
      string(APPEND word "${c}")
      set(escaped FALSE)
    elseif(c STREQUAL "'")
      set(quoted TRUE)
      set(inWord TRUE)
    elseif(c STREQUAL "\\")
      set(escaped TRUE)
      set(inWord TRUE)
    elseif(c STREQUAL " " OR c STREQUAL "\t")
      if(inWord)
        list(APPEND words "${word}")
      endif()
      set(word "")
      set(inWord FALSE)
    else()
      string(APPEND word "${c}")
      set(inWord TRUE)
    endif()
    math(EXPR i "${i} + 1")
  endwhile()
  if(inWord)
    list(APPEND words "${word}")
  endif()
  set(${result} "${words}" PARENT_SCOPE)
endfunction()

# The sheet's stem made a C identifier, as the inspector names its sheets.
function(_runeplate_identifier stem result)
  string(REGEX REPLACE "[^A-Za-z0-9_]" "_" ident "${stem}")
  if(ident MATCHES "^[0-9]")
    set(ident "font_${ident}")
  endif()
  set(${result} "${ident}" PARENT_SCOPE)
endfunction()

# The given keys replace the command's values for the same keys; keys the
# command lacks are added after it.
function(_runeplate_merge_options command given result)
  list(LENGTH given count)
  set(i 0)
  while(i LESS count)
    list(GET given ${i} key)
    math(EXPR v "${i} + 1")
    if(v LESS count)
      list(GET given ${v} value)
      list(FIND command "${key}" at)
      # Keys stand at even positions of the option list.
      math(EXPR parity "${at} % 2")
      if(at GREATER -1 AND parity EQUAL 0)
        math(EXPR valueAt "${at} + 1")
        list(REMOVE_AT command ${valueAt})
        list(INSERT command ${valueAt} "${value}")
      else()
        list(APPEND command "${key}" "${value}")
      endif()
    endif()
    math(EXPR i "${i} + 2")
  endwhile()
  set(${result} "${command}" PARENT_SCOPE)
endfunction()

# The lines of the report's "Warnings:" section.
function(_runeplate_report_warnings report result)
  set(warnings "")
  string(FIND "${report}" "\nWarnings:\n" at)
  if(at GREATER -1)
    math(EXPR at "${at} + 11")
    string(SUBSTRING "${report}" ${at} -1 warnings)
    string(FIND "${warnings}" "\n\n" end)
    if(end GREATER -1)
      string(SUBSTRING "${warnings}" 0 ${end} warnings)
    endif()
  endif()
  string(STRIP "${warnings}" warnings)
  set(${result} "${warnings}" PARENT_SCOPE)
endfunction()

# Runs the inspector in the project's source folder, so its report names the
# image as the project does; its picture and prepared sheet go to the build
# folder. The prepared sheet stands at the image's own path relative to the
# source folder, below <stem>-sheet/, so that the converter run there names
# it in its comment by a path that every clone shares.
macro(_runeplate_inspect)
  set(report "${base}.report")
  set(picture "${base}-grid.png")
  set(preparedRoot "${base}-sheet")
  get_filename_component(imageDir "${IMAGE}" DIRECTORY)
  get_filename_component(imageStem "${IMAGE}" NAME_WLE)
  # An image outside the source folder keeps its place below the root too.
  while(imageDir MATCHES "(^|/)\\.\\.(/|$)")
    string(REGEX REPLACE "(^|/)\\.\\.(/|$)" "\\1__\\2" imageDir "${imageDir}")
  endwhile()
  _runeplate_identifier("${imageStem}" ident)
  if(imageDir STREQUAL "")
    set(preparedName "${ident}.bmp")
  else()
    set(preparedName "${imageDir}/${ident}.bmp")
  endif()
  set(prepared "${preparedRoot}/${preparedName}")
  # Only the inspector's own earlier files stand here.
  file(REMOVE_RECURSE "${preparedRoot}")
  file(REMOVE "${picture}")
  get_filename_component(preparedDir "${prepared}" DIRECTORY)
  file(MAKE_DIRECTORY "${preparedDir}")

  execute_process(
    COMMAND "${INSPECT}" "${IMAGE}" ${OPTIONS} --picture "${picture}" --sheet "${prepared}"
    WORKING_DIRECTORY "${SOURCE_DIR}"
    OUTPUT_FILE "${report}"
    ERROR_FILE "${report}"
    RESULT_VARIABLE inspectStatus)
  file(READ "${report}" reportText)
  set(pictureLine "")
  if(reportText MATCHES "\nPicture: ([^\n]*)\n")
    set(pictureLine "The inspector's picture of the grid: ${CMAKE_MATCH_1}")
  endif()
  _runeplate_report_warnings("${reportText}" warnings)

  # What is lost, as the report's "Lost ink:" line sorts it: the build
  # decides by these counts and the exit status, never by the wording.
  set(apartPixels 0)
  set(glyphPixels 0)
  set(faintCells 0)
  set(sorted FALSE)
  if(reportText MATCHES "\nLost ink: ([0-9]+) pixels set apart, ([0-9]+) pixels of glyphs, ([0-9]+) faint cells\n")
    set(apartPixels ${CMAKE_MATCH_1})
    set(glyphPixels ${CMAKE_MATCH_2})
    set(faintCells ${CMAKE_MATCH_3})
    set(sorted TRUE)
  endif()
  set(shownWarnings "Warnings of runeplate-inspect on ${IMAGE}:\n${warnings}\n${pictureLine}")
  if(inspectStatus EQUAL 3 AND ALLOW_LOST_INK AND sorted AND glyphPixels EQUAL 0
     AND faintCells EQUAL 0)
    message(WARNING "runeplate-inspect: the grid of ${IMAGE} leaves out ink set apart from the "
                    "glyphs, which ALLOW_LOST_INK accepts:")
    _runeplate_show("${shownWarnings}")
  elseif(inspectStatus EQUAL 4 OR (inspectStatus EQUAL 3 AND glyphPixels GREATER 0))
    _runeplate_show("${shownWarnings}")
    _runeplate_fail(
      "runeplate-inspect: the grid of ${IMAGE} cuts glyphs (above): ${glyphPixels} ink pixels of "
      "glyphs would be lost, which ALLOW_LOST_INK never accepts. Correct the grid values in "
      "OPTIONS (a redrawn sheet needs new ones), or leave them out to have the grid found. The "
      "whole report is in ${report}")
  elseif(inspectStatus EQUAL 3 AND faintCells GREATER 0)
    _runeplate_show("${shownWarnings}")
    _runeplate_fail(
      "runeplate-inspect: glyph windows of ${IMAGE} that hold only ink fainter than the "
      "threshold would be written blank (above: ${faintCells}), which ALLOW_LOST_INK does not accept. "
      "Render the sheet without anti-aliasing, or pass a threshold with OPTIONS -th <percent>. "
      "The whole report is in ${report}")
  elseif(inspectStatus EQUAL 3)
    _runeplate_show("${shownWarnings}")
    _runeplate_fail(
      "runeplate-inspect: the grid of ${IMAGE} leaves ink out (above). A title, labels or a "
      "stray mark beside the glyphs: give ALLOW_LOST_INK. Glyphs cut: correct the grid values "
      "in OPTIONS, or leave them out to have the grid found. The whole report is in ${report}")
  elseif(NOT inspectStatus EQUAL 0)
    string(STRIP "${reportText}" shown)
    _runeplate_show("${shown}")
    if(pictureLine)
      _runeplate_show("${pictureLine}")
    endif()
    _runeplate_fail(
      "runeplate-inspect refused ${IMAGE} (exit status ${inspectStatus}) for the reason above; "
      "where it names values to give, pass them with OPTIONS <key> <value>... The report is in "
      "${report}")
  endif()

  # Whether the converter's "possibly incomplete conversion" is expected, and
  # whether a glyph is really cut short then.
  set(incompleteExpected "")
  if(reportText MATCHES "\nConverter warning: possibly incomplete conversion, ([a-z ]+)\n")
    set(incompleteExpected "${CMAKE_MATCH_1}")
  endif()

  # The command is the report's last line.
  string(STRIP "${reportText}" stripped)
  string(FIND "${stripped}" "\n" lastBreak REVERSE)
  math(EXPR lastBreak "${lastBreak} + 1")
  string(SUBSTRING "${stripped}" ${lastBreak} -1 commandLine)
  _runeplate_shell_words("${commandLine}" words)
  list(LENGTH words wordCount)
  if(wordCount LESS 3)
    _runeplate_fail("runeplate-inspect printed no command for ${IMAGE}; its report is in ${report}")
  endif()
  list(GET words 1 commandSheet)
  list(SUBLIST words 3 -1 commandOptions)
  _runeplate_merge_options("${commandOptions}" "${OPTIONS}" convertOptions)
  get_filename_component(commandSheet "${commandSheet}" ABSOLUTE BASE_DIR "${SOURCE_DIR}")
  if(commandSheet STREQUAL prepared)
    set(sheet "${preparedName}")
    set(sheetDir "${preparedRoot}")
  else()
    file(REMOVE_RECURSE "${preparedRoot}")
  endif()
endmacro()
