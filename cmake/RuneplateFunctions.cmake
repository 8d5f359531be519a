# runeplate_add_font(<target> <sheet> [OUTPUT <header>] [COMPRESSED]
#                    [OPTIONS <key> <value>...])
#
# Converts a one-bit BMP font sheet with runeplate while <target> is built.
# The header (by default the sheet's stem with .h) goes to a folder of the
# target's own in the build tree, which is added to the target's include
# directories, so `#include "stem.h"` works. COMPRESSED passes -c 1 and makes
# stem_C.h an output too (give OUTPUT an extension then: "_C" goes before the
# last "." of the path). The step runs again when the sheet, the options or
# the runeplate program change. Its console output goes to <header>.log; the
# build log shows one line per font. When runeplate refuses the sheet the
# build fails with its message, and no header is left behind.
include_guard(GLOBAL)

set(RUNEPLATE_CMAKE_DIR "${CMAKE_CURRENT_LIST_DIR}" CACHE INTERNAL "Runeplate's CMake helpers")

function(runeplate_add_font target sheet)
  cmake_parse_arguments(PARSE_ARGV 2 FONT "COMPRESSED" "OUTPUT" "OPTIONS")
  if(FONT_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "runeplate_add_font: unexpected arguments ${FONT_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT TARGET ${target})
    message(FATAL_ERROR "runeplate_add_font: ${target} is not a target")
  endif()
  if(NOT TARGET Runeplate::runeplate)
    message(FATAL_ERROR "runeplate_add_font: the Runeplate::runeplate program is not known")
  endif()
  get_filename_component(sheet "${sheet}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(stem "${sheet}" NAME_WLE)
  if(NOT FONT_OUTPUT)
    set(FONT_OUTPUT "${stem}.h")
  endif()
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/runeplate/${target}")
  get_filename_component(header "${FONT_OUTPUT}" ABSOLUTE BASE_DIR "${dir}")
  get_filename_component(headerDir "${header}" DIRECTORY)
  set(outputs "${header}")
  set(options ${FONT_OPTIONS})
  if(FONT_COMPRESSED)
    list(APPEND options -c 1)
    # The converter names it: "_C" before the last "." of the whole path.
    string(FIND "${header}" "." dot REVERSE)
    if(dot EQUAL -1)
      list(APPEND outputs "${header}_C")
    else()
      string(SUBSTRING "${header}" 0 ${dot} before)
      string(SUBSTRING "${header}" ${dot} -1 after)
      list(APPEND outputs "${before}_C${after}")
    endif()
  endif()

  # The options live in a file that changes only when they do, so every
  # generator runs the step again after an options change, and only then.
  string(REPLACE ";" " " optionText "${options}")
  file(CONFIGURE OUTPUT "${header}.options" CONTENT "${optionText}\n" @ONLY)

  # Lists travel to the script joined with "|", which no path or option holds
  # here, so that no generator splits them on the way.
  string(REPLACE ";" "|" outputList "${outputs}")
  string(REPLACE ";" "|" optionList "${options}")
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND}
            "-DRUNEPLATE=$<TARGET_FILE:Runeplate::runeplate>"
            "-DSHEET=${sheet}" "-DHEADER=${header}" "-DOUTPUTS=${outputList}"
            "-DOPTIONS=${optionList}" "-DLOG=${header}.log"
            -P "${RUNEPLATE_CMAKE_DIR}/RuneplateRun.cmake"
    DEPENDS "${sheet}" "${header}.options" "$<TARGET_FILE:Runeplate::runeplate>"
            "${RUNEPLATE_CMAKE_DIR}/RuneplateRun.cmake"
    COMMENT "Converting font sheet ${stem} (console output in ${header}.log)"
    VERBATIM)
  target_sources(${target} PRIVATE ${outputs})
  # A relative OUTPUT such as fonts/big.h is included as "fonts/big.h".
  if(IS_ABSOLUTE "${FONT_OUTPUT}")
    target_include_directories(${target} PRIVATE "${headerDir}")
  else()
    target_include_directories(${target} PRIVATE "${dir}")
  endif()
  # In the same build (add_subdirectory, FetchContent) the converter is
  # built first.
  get_target_property(converter Runeplate::runeplate ALIASED_TARGET)
  if(converter)
    add_dependencies(${target} ${converter})
  endif()
endfunction()
