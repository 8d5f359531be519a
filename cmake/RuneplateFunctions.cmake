# runeplate_add_font(<target> <image> [OUTPUT <header>] [COMPRESSED]
#                    [FIND_GRID] [ALLOW_LOST_INK] [FIRST_CODE <n>]
#                    [FORMAT plain|gfx|bdf|pages] [OPTIONS <key> <value>...])
#
# FORMAT gfx writes an Adafruit GFX font (its header declares the GFXfont
# <stem>_font, taking GFXglyph and GFXfont from <Adafruit_GFX.h> or from the
# header the target defines RUNEPLATE_GFXFONT_HEADER to); FORMAT pages writes
# display pages (<stem>_pages, and <stem>_advances with -pw 1); FORMAT bdf
# writes <stem>.bdf beside the header's place and no header. FIRST_CODE is
# also the first glyph's code point of these forms (-cp).
#
# Converts a font sheet with runeplate while <target> is built. The converter
# writes <stem>.c, which is compiled into the target; <stem>.h (by default the
# image's stem, or OUTPUT) declares its arrays and the font's sizes and can be
# included from any number of C and C++ files. Both go to a folder of the
# target's own in the build tree, which is added to the target's include
# directories, so `#include "stem.h"` works.
#
# A sheet whose grid comes from runeplate-inspect (FIND_GRID, implied for any
# image that is not a one-bit BMP) or is fixed by all six grid values in
# OPTIONS is checked by the inspector first: a sheet without a grid, or one
# whose ink the windows leave out, fails the build with the inspector's
# report. ALLOW_LOST_INK lets only ink set apart from the glyphs go (a title,
# labels, stray marks outside every cell); glyphs cut by the windows and
# cells whose only ink is fainter than the threshold always fail. A one-bit
# BMP with neither converts exactly as runeplate converts it on the command
# line.
#
# The step runs again when the image, the arguments or either program change,
# and never otherwise. The converter's console output goes to <stem>.log and
# the inspector's report to <stem>.report; the build log shows one line per
# font while all is well.
include_guard(GLOBAL)

set(RUNEPLATE_CMAKE_DIR "${CMAKE_CURRENT_LIST_DIR}" CACHE INTERNAL "Runeplate's CMake helpers")

# Whether the file starts as a BMP of one bit per pixel. A file that does not
# exist yet (made by the build) is taken by its extension.
function(_runeplate_is_one_bit_bmp path result)
  if(NOT EXISTS "${path}")
    get_filename_component(extension "${path}" LAST_EXT)
    string(TOLOWER "${extension}" extension)
    if(extension STREQUAL ".bmp")
      set(${result} TRUE PARENT_SCOPE)
    else()
      set(${result} FALSE PARENT_SCOPE)
    endif()
    return()
  endif()
  # "BM", then the bit count as a little-endian 16-bit value at byte 28.
  file(READ "${path}" head LIMIT 30 HEX)
  string(LENGTH "${head}" length)
  if(length EQUAL 60)
    string(SUBSTRING "${head}" 0 4 magic)
    string(SUBSTRING "${head}" 56 4 bits)
  endif()
  if(length EQUAL 60 AND magic STREQUAL "424d" AND bits STREQUAL "0100")
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(runeplate_add_font target image)
  cmake_parse_arguments(PARSE_ARGV 2 FONT "COMPRESSED;FIND_GRID;ALLOW_LOST_INK"
                        "OUTPUT;FIRST_CODE;FORMAT" "OPTIONS")
  if(FONT_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "runeplate_add_font: unexpected arguments ${FONT_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT TARGET ${target})
    message(FATAL_ERROR "runeplate_add_font: ${target} is not a target")
  endif()
  if(NOT TARGET Runeplate::runeplate)
    message(FATAL_ERROR "runeplate_add_font: the Runeplate::runeplate program is not known")
  endif()
  if(DEFINED FONT_FIRST_CODE AND NOT FONT_FIRST_CODE MATCHES "^(0|[1-9][0-9]*)$")
    message(FATAL_ERROR "runeplate_add_font: FIRST_CODE takes a character code such as 32, "
                        "not \"${FONT_FIRST_CODE}\"")
  endif()
  if(NOT FONT_FORMAT)
    set(FONT_FORMAT plain)
  endif()
  if(NOT FONT_FORMAT MATCHES "^(plain|gfx|bdf|pages)$")
    message(FATAL_ERROR "runeplate_add_font: FORMAT takes plain, gfx, bdf or pages, "
                        "not \"${FONT_FORMAT}\"")
  endif()
  if(FONT_COMPRESSED AND NOT FONT_FORMAT STREQUAL "plain")
    message(FATAL_ERROR "runeplate_add_font: COMPRESSED is a plain form's; FORMAT ${FONT_FORMAT} "
                        "has no compressed form")
  endif()
  get_filename_component(image "${image}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(stem "${image}" NAME_WLE)

  # Checked: the inspector finds the grid, or checks the one given in full.
  set(checked FALSE)
  _runeplate_is_one_bit_bmp("${image}" oneBit)
  if(FONT_FIND_GRID OR NOT oneBit)
    set(checked TRUE)
  else()
    set(gridKeys -cW -cH -rX -rY -nR -nC)
    set(given 0)
    foreach(key IN LISTS gridKeys)
      if(key IN_LIST FONT_OPTIONS)
        math(EXPR given "${given} + 1")
      endif()
    endforeach()
    if(given EQUAL 6)
      set(checked TRUE)
    endif()
  endif()
  if(checked AND NOT TARGET Runeplate::inspect)
    if(oneBit)
      set(why "to check its grid")
    else()
      set(why "because it is not a one-bit BMP")
    endif()
    message(FATAL_ERROR "runeplate_add_font: ${image} needs runeplate-inspect ${why}, and this "
                        "Runeplate was built without it (libpng was missing)")
  endif()

  if(NOT FONT_OUTPUT)
    set(FONT_OUTPUT "${stem}.h")
  endif()
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/runeplate/${target}")
  get_filename_component(header "${FONT_OUTPUT}" ABSOLUTE BASE_DIR "${dir}")
  get_filename_component(headerDir "${header}" DIRECTORY)
  get_filename_component(headerStem "${header}" NAME_WLE)
  set(base "${headerDir}/${headerStem}")
  set(source "${base}.c")
  set(outputs "${header}" "${source}")
  set(options ${FONT_OPTIONS})
  if(FONT_FORMAT STREQUAL "bdf")
    set(outputs "${base}.bdf")
  endif()
  if(NOT FONT_FORMAT STREQUAL "plain")
    list(APPEND options -fmt ${FONT_FORMAT})
    if(DEFINED FONT_FIRST_CODE)
      list(APPEND options -cp ${FONT_FIRST_CODE})
    endif()
  endif()
  if(FONT_COMPRESSED)
    list(APPEND options -c 1)
    # The converter names it: "_C" before the last "." of the whole path.
    string(FIND "${source}" "." dot REVERSE)
    string(SUBSTRING "${source}" 0 ${dot} before)
    string(SUBSTRING "${source}" ${dot} -1 after)
    list(APPEND outputs "${before}_C${after}")
  endif()

  # The sheet's path in the generated comment is relative to the project's
  # source folder, so that every clone writes the same bytes.
  file(RELATIVE_PATH relImage "${PROJECT_SOURCE_DIR}" "${image}")
  file(RELATIVE_PATH relHeader "${dir}" "${header}")
  file(RELATIVE_PATH logDir "${CMAKE_BINARY_DIR}" "${headerDir}")

  # Everything that decides the outputs lives in a file that changes only
  # when it does, so every generator runs the step again after a change, and
  # only then.
  string(REPLACE ";" " " optionText "${options}")
  string(CONCAT settings "options ${optionText}\nchecked ${checked}\nformat ${FONT_FORMAT}\n"
         "allow-lost-ink ${FONT_ALLOW_LOST_INK}\nfirst-code ${FONT_FIRST_CODE}\nimage ${relImage}\n")
  file(CONFIGURE OUTPUT "${base}.options" CONTENT "${settings}" @ONLY)

  # Lists travel to the script joined with "|", which no path or option holds
  # here, so that no generator splits them on the way.
  string(REPLACE ";" "|" outputList "${outputs}")
  string(REPLACE ";" "|" optionList "${options}")
  set(depends "${image}" "${base}.options" "$<TARGET_FILE:Runeplate::runeplate>"
              "${RUNEPLATE_CMAKE_DIR}/RuneplateRun.cmake" "${RUNEPLATE_CMAKE_DIR}/RuneplateHeader.cmake")
  set(inspectArgs)
  if(checked)
    list(APPEND depends "$<TARGET_FILE:Runeplate::inspect>" "${RUNEPLATE_CMAKE_DIR}/RuneplateInspect.cmake")
    set(inspectArgs "-DINSPECT=$<TARGET_FILE:Runeplate::inspect>")
    if(FONT_ALLOW_LOST_INK)
      list(APPEND inspectArgs "-DALLOW_LOST_INK=1")
    endif()
  endif()
  add_custom_command(
    OUTPUT ${outputs}
    BYPRODUCTS "${base}.log"
    COMMAND ${CMAKE_COMMAND}
            "-DRUNEPLATE=$<TARGET_FILE:Runeplate::runeplate>" ${inspectArgs}
            "-DIMAGE=${relImage}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}"
            "-DHEADER=${header}" "-DHEADER_NAME=${relHeader}" "-DOUTPUTS=${outputList}"
            "-DOPTIONS=${optionList}" "-DFIRST_CODE=${FONT_FIRST_CODE}" "-DFORMAT=${FONT_FORMAT}"
            -P "${RUNEPLATE_CMAKE_DIR}/RuneplateRun.cmake"
    DEPENDS ${depends}
    COMMENT "Converting font sheet ${relImage} (log in ${logDir})"
    VERBATIM)
  target_sources(${target} PRIVATE ${outputs})
  # The generated arrays are C. A target that compiles no C gets them through
  # a C++ file that declares them first, which keeps their linkage external.
  get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
  if(NOT "C" IN_LIST languages AND NOT FONT_FORMAT STREQUAL "bdf")
    set(wrapper "${base}_font.cpp")
    set(includes "#include \"${headerStem}.h\"\n#include \"${headerStem}.c\"\n")
    if(FONT_COMPRESSED)
      string(APPEND includes "#include \"${headerStem}_C.c\"\n")
    endif()
    file(CONFIGURE OUTPUT "${wrapper}" CONTENT "${includes}" @ONLY)
    set_source_files_properties(${outputs} PROPERTIES HEADER_FILE_ONLY TRUE)
    target_sources(${target} PRIVATE "${wrapper}")
  endif()
  # A relative OUTPUT such as fonts/big.h is included as "fonts/big.h".
  if(IS_ABSOLUTE "${FONT_OUTPUT}")
    target_include_directories(${target} PRIVATE "${headerDir}")
  else()
    target_include_directories(${target} PRIVATE "${dir}")
  endif()
  # In the same build (add_subdirectory, FetchContent) the programs are
  # built first.
  foreach(program Runeplate::runeplate Runeplate::inspect)
    if(TARGET ${program} AND (checked OR program STREQUAL "Runeplate::runeplate"))
      get_target_property(real ${program} ALIASED_TARGET)
      if(real)
        add_dependencies(${target} ${real})
      endif()
    endif()
  endforeach()
endfunction()
