#!/usr/bin/env bash
# Tries runeplate-inspect as a new user would, on Debian's console fonts
# (package console-setup-linux) laid out as sheets of one family: the
# inspector must exit 0, and its last line, run as it stands, must write a
# font that holds every pixel of the console font, every glyph in order and
# at the same place in its window. Where a title or labels are ink left out,
# exit 3 is right too. Each sheet is passed, refused (exit 1 naming the value
# to give), flagged (the inspector says ink is lost), silently wrong (the
# font differs though nothing warned: the worst) or failed; see
# tools/trial_verdict.sh. Each line but the last names a sheet that did not
# pass, with the commands that make it again.
#   tools/try_console_fonts.sh BUILD_DIR [COUNT] [SEED] [FAMILY]
# With GIVEN=1 in the environment, the inspector is given the six values of
# each sheet's grid (-cW -cH -rX -rY -nR -nC), as a user who knows them would.
# Families:
#   spaced    random margins, 1 to 3 blank pixels between cells, 16 or 32 a row
#   dense     no margin, no spacing, 16 or 32 a row, the sheet as wide as its cells
#   gapcell   one blank line built into each cell, after or before the glyph,
#             the sheet as wide as its cells; often the first 32 glyphs blank
#   gridlines grid lines of one pixel between the cells, with or without a frame
#   chart     a title above the grid, hex labels left of the rows and above the columns
#   scaled    every pixel drawn 2 x 2, 3 x 3 or 4 x 4, or as scan lines
#   strip     one row: the 95 printable ASCII glyphs from the edge (the space
#             first), the 94 after it, or the ten digits
#   fewrows   the 95 printable ASCII glyphs in 2 or 3 rows, 1 blank pixel apart
#   touching  1 to 4 rows of 53, 63, 72, 77, 11 or 13 touching glyphs of 8 x 8
#             or 8 x 16, no margin, the sheet as wide as its cells (no console
#             font is 4 x 8)
#   hexchart  256 glyphs, 16 a row, hex digits in a row above and a column left
#             at the grid's own pitch, 0 to 3 pixels apart, half with a title
#   titled    words in the glyphs' own font above 1 to 6 spaced rows: 2 to 12
#             lines above, 2 to 4, or exactly one pitch
#   alpha     an RGBA PNG of one colour throughout, the glyphs only in its alpha
#             channel on transparent paper, spaced or dense
set -uo pipefail
build=$(cd "${1:?build directory}" && pwd)
count=${2:-100}
RANDOM=${3:-1}
family=${4:-spaced}
fonts=(/usr/share/consolefonts/*.psf*)
[ -e "${fonts[0]}" ] || { echo "no console fonts: apt-get install console-setup-linux" >&2; exit 2; }
# The two sizes of the touching family: 8 x 8, and 8 x 16 (not 16 x 32 nor 16 x 28).
fonts8x8=(/usr/share/consolefonts/*VGA8.psf*)
fonts8x16=(/usr/share/consolefonts/*[A-Za-wyz]16.psf*)
titles=(TITLE "Console font" "Code page" "Font sheet" ABC)
source "$(dirname "${BASH_SOURCE[0]}")/trial_verdict.sh"
trial_workdir "$build"

check_font() {
  local header
  header=$(ls ./*.h 2> /dev/null | grep -v '_C\.h$' | head -n 1)
  "$build/psfsheet" --check "$font" "${header:-sheet.h}" "${glyphs[@]}"
}
for ((i = 0; i < count; i++)); do
  # Drawn in this order, the spaced family is the same as ever for a seed.
  font=${fonts[RANDOM % ${#fonts[@]}]}
  columns=$(( RANDOM % 4 == 0 ? 32 : 16 ))
  margins=($((RANDOM % 21)) $((RANDOM % 21)) $((RANDOM % 21)) $((RANDOM % 21)))
  gaps=($((1 + RANDOM % 3)) $((1 + RANDOM % 3)))
  inverted=$((RANDOM % 5 == 0))
  glyphs=()  # options shared by the sheet and its check
  extra=()
  sheet=sheet.bmp set_apart=0
  case $family in
    spaced) ;;
    dense)
      margins=(0 0 0 0) gaps=(0 0) extra=(--no-pad) ;;
    gapcell)
      columns=$(( RANDOM % 3 == 0 ? 32 : 16 ))
      if ((RANDOM % 2)); then margins=(0 0 1 1); else margins=(1 1 0 0); fi
      gaps=(1 1) extra=(--no-pad)
      ((RANDOM % 2)) && glyphs=(--blank-first 32) ;;
    gridlines)
      if ((RANDOM % 2)); then extra=(--lines frame); else extra=(--lines between); fi
      margins=($((RANDOM % 9)) $((RANDOM % 9)) $((RANDOM % 9)) $((RANDOM % 9)))
      gaps=($((RANDOM % 3)) $((RANDOM % 3))) ;;
    chart)
      columns=16
      extra=(--title --row-labels) set_apart=1
      ((RANDOM % 2)) && extra+=(--column-labels)
      margins=($((RANDOM % 11)) $((RANDOM % 11)) $((RANDOM % 11)) $((RANDOM % 11))) ;;
    scaled)
      if ((RANDOM % 4 == 0)); then glyphs=(--scan-lines); else glyphs=(--scale $((2 + RANDOM % 3))); fi
      margins=($((RANDOM % 11)) $((RANDOM % 11)) $((RANDOM % 11)) $((RANDOM % 11))) ;;
    strip)
      # From the blank space, the strip starts at the edge of the sheet and
      # each cell keeps its blank column: nothing else says the space is there.
      case $((RANDOM % 3)) in
        0) glyphs=(--glyphs 32 95) columns=95 margins=(0 ${margins[1]} 1 ${margins[3]}) gaps=(1 1)
           extra=(--no-pad) ;;
        1) glyphs=(--glyphs 33 94) columns=94 ;;
        2) glyphs=(--glyphs 48 10) columns=10 ;;
      esac ;;
    fewrows)
      glyphs=(--glyphs 32 95)
      columns=$(( RANDOM % 2 ? 48 : 32 ))
      margins=($((RANDOM % 4)) $((RANDOM % 4)) $((RANDOM % 4)) $((RANDOM % 4)))
      gaps=(1 1) ;;
    touching)
      if ((RANDOM % 2)); then font=${fonts8x8[RANDOM % ${#fonts8x8[@]}]}
      else font=${fonts8x16[RANDOM % ${#fonts8x16[@]}]}; fi
      counts=(53 63 72 77 11 13)
      columns=${counts[RANDOM % 6]}
      firsts=(0 32 33)
      glyphs=(--glyphs ${firsts[RANDOM % 3]} $((columns * (1 + RANDOM % 4))))
      margins=(0 0 0 0) gaps=(0 0) extra=(--no-pad) ;;
    hexchart)
      columns=16 glyphs=(--glyphs 0 256) extra=(--pitch-labels) set_apart=1
      margins=($((RANDOM % 11)) $((RANDOM % 11)) $((RANDOM % 11)) $((RANDOM % 11)))
      gaps=($((RANDOM % 4)) $((RANDOM % 4)))
      case $((RANDOM % 4)) in
        0) extra+=(--title) ;;
        1) extra+=(--title-text "${titles[RANDOM % ${#titles[@]}]}" --title-gap $((2 + RANDOM % 11))) ;;
      esac ;;
    titled)
      firsts=(0 32 33)
      glyphs=(--glyphs ${firsts[RANDOM % 3]} $((columns * (1 + RANDOM % 6))))
      case $((RANDOM % 4)) in
        0) title_gap=${gaps[1]} ;;  # the title a pitch above the first row
        1) title_gap=$((2 + RANDOM % 3)) ;;
        *) title_gap=$((2 + RANDOM % 11)) ;;
      esac
      extra=(--title-text "${titles[RANDOM % ${#titles[@]}]}" --title-gap $title_gap) set_apart=1 ;;
    alpha)
      colours=(000000 ffffff ff00ff 808080 2060c0)
      ((RANDOM % 4 == 0)) && margins=(0 0 0 0) gaps=(0 0)
      inverted=0 sheet=sheet.png extra=(--no-pad --alpha ${colours[RANDOM % ${#colours[@]}]}) ;;
    *) echo "unknown family $family" >&2; exit 2 ;;
  esac
  args=($columns "${margins[@]}" "${gaps[@]}" $inverted)
  dir="$work/$i" && mkdir "$dir" && cd "$dir"
  given=()
  if [ "${GIVEN:-0}" = 1 ]; then
    given=($("$build/psfsheet" "$font" $sheet "${args[@]}" "${glyphs[@]}" "${extra[@]}" --print-grid))
  else
    "$build/psfsheet" "$font" $sheet "${args[@]}" "${glyphs[@]}" "${extra[@]}"
  fi
  "$build/runeplate-inspect" $sheet "${given[@]}" > report.txt
  trial_verdict $? report.txt $set_apart check_font
  trial_count
  if [ "$trial_class" = passed ]; then
    rm -rf "$dir"
  else
    echo "${trial_class^^}: $trial_detail"
    echo "  psfsheet $font $sheet ${args[*]} ${glyphs[*]} $(printf '%q ' "${extra[@]}")&& runeplate-inspect $sheet ${given[*]}"
  fi
  cd "$work"
done
trial_summary "$family" "$count"
