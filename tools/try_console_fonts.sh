#!/usr/bin/env bash
# Tries runeplate-inspect as a new user would, on Debian's console fonts
# (package console-setup-linux) laid out as sheets of one family: the
# inspector must exit 0, and its last line, run as it stands, must write a
# font that holds every pixel of the console font, every glyph in order and
# at the same place in its window. A chart's title and labels are ink left
# out, so there exit 3 is right too. A refusal (exit 1) that names the value
# to give is counted apart; any other outcome is a failure.
#   tools/try_console_fonts.sh BUILD_DIR [COUNT] [SEED] [FAMILY]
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
set -uo pipefail
build=$(cd "${1:?build directory}" && pwd)
count=${2:-100}
RANDOM=${3:-1}
family=${4:-spaced}
fonts=(/usr/share/consolefonts/*.psf*)
[ -e "${fonts[0]}" ] || { echo "no console fonts: apt-get install console-setup-linux" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export PATH="$build:$PATH"
passed=0 refused=0 failed=0
for ((i = 0; i < count; i++)); do
  # Drawn in this order, the spaced family is the same as ever for a seed.
  font=${fonts[RANDOM % ${#fonts[@]}]}
  columns=$(( RANDOM % 4 == 0 ? 32 : 16 ))
  margins=($((RANDOM % 21)) $((RANDOM % 21)) $((RANDOM % 21)) $((RANDOM % 21)))
  gaps=($((1 + RANDOM % 3)) $((1 + RANDOM % 3)))
  inverted=$((RANDOM % 5 == 0))
  glyphs=()  # options shared by the sheet and its check
  extra=()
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
      extra=(--title --row-labels)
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
    *) echo "unknown family $family" >&2; exit 2 ;;
  esac
  args=($columns "${margins[@]}" "${gaps[@]}" $inverted)
  dir="$work/$i" && mkdir "$dir" && cd "$dir"
  "$build/psfsheet" "$font" sheet.bmp "${args[@]}" "${glyphs[@]}" "${extra[@]}"
  "$build/runeplate-inspect" sheet.bmp > report.txt
  status=$?
  verdict=""
  if [ $status -eq 1 ] && grep -q -- ' (-[a-zA-Z][A-Z])\|give ' report.txt; then
    refused=$((refused + 1))
    echo "REFUSED $(basename "$font") layout ${args[*]} ${glyphs[*]} ${extra[*]}: $(grep -m1 -i 'give\|No grid\|refuse' report.txt)"
    cd "$work"
    continue
  elif [ $status -ne 0 ] && ! [ $status -eq 3 ] && [ "$family" = chart ]; then
    verdict="inspect exit $status"
  elif [ $status -ne 0 ] && [ "$family" != chart ]; then
    verdict="inspect exit $status"
  elif ! bash -c "$(tail -n 1 report.txt)" > /dev/null 2>&1; then
    verdict="the command failed: $(tail -n 1 report.txt)"
  else
    header=$(ls ./*.h 2> /dev/null | grep -v '_C\.h$' | head -n 1)
    verdict=$("$build/psfsheet" --check "$font" "${header:-sheet.h}" "${glyphs[@]}")
  fi
  if [ -z "$verdict" ]; then
    passed=$((passed + 1))
    rm -rf "$dir"
  else
    failed=$((failed + 1))
    echo "FAIL $(basename "$font") layout ${args[*]} ${glyphs[*]} ${extra[*]}: $verdict"
  fi
  cd "$work"
done
echo "$family: $passed of $count sheets passed, $refused refused, $failed failed"
[ "$failed" -eq 0 ]
