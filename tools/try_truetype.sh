#!/usr/bin/env bash
# Tries runeplate-inspect as a new user would on TrueType renders: the 95
# printable ASCII glyphs of DejaVu Sans Mono (package fonts-dejavu-core) drawn
# by ImageMagick at 8 to 16 pixels, with or without anti-aliasing, in 6 rows
# of 16, black on white. Families (each sheet is one of them):
#   grid      each glyph drawn by itself at its cell of a 16-column grid, the
#             cells the font's advance and line spacing plus 0 to 2 pixels
#   block     one label: of the 95 characters in 6 lines, cells that touch
# Every glyph is drawn at a known cell, so the expected font is known: each
# cell's ink after a threshold of 50 % luminance, every glyph in order and at
# one place in its window. A glyph whose ink reaches past its cell (told from
# renders of every other column and row alone) leaves no window that holds
# it, so there the right outcome is a flag (exit 3 or 4) or a refusal, never
# exit 0. Outcomes as in tools/trial_verdict.sh; each line but the last
# names a sheet that did not pass, and the CASE that draws it again.
#   tools/try_truetype.sh BUILD_DIR [COUNT] [SEED] [CASE]
# CASE is MODE,SIZE,AA,GAPX,GAPY,MARGIN (e.g. block,12,1,0,0,2): only that sheet.
# With GIVEN=1 in the environment, the inspector is given the six values of
# the cells as drawn: the pitch as the glyph size, 6 rows and 16 columns.
set -uo pipefail
build=$(cd "${1:?build directory}" && pwd)
count=${2:-100}
RANDOM=${3:-1}
only=${4:-}
ttf=/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf
[ -e "$ttf" ] || { echo "no DejaVu Sans Mono: apt-get install fonts-dejavu-core" >&2; exit 2; }
source "$(dirname "${BASH_SOURCE[0]}")/trial_verdict.sh"
trial_find_convert
trial_workdir "$build"
[ -n "$only" ] && count=1

chars=()
for ((code = 32; code < 127; code++)); do
  printf -v hex '%x' $code
  printf -v ch "\\x$hex"
  chars+=("$ch")
done
# Text as ImageMagick draws it literally: it reads escapes and % properties.
literal() {
  local text=${1//\\/\\\\}
  printf '%s' "${text//%/%%}"
}

# The advance and the line spacing, in pixels, at a size (hinted, so whole).
declare -A metrics
measure() {
  local key="$1,$2" w1 w16 h1 h3
  if [ -z "${metrics[$key]:-}" ]; then
    read -r w1 h1 < <("$convert" -font "$ttf" -pointsize "$1" $2 label:M -format '%w %h' info:)
    w16=$("$convert" -font "$ttf" -pointsize "$1" $2 label:MMMMMMMMMMMMMMMM -format '%w' info:)
    h3=$("$convert" -font "$ttf" -pointsize "$1" $2 $'label:M\nM\nM' -format '%h' info:)
    metrics[$key]="$(((w16 - w1) / 15)) $(((h3 - h1) / 2))"
  fi
  echo "${metrics[$key]}"
}

# Draws the glyphs of one phase (column and row parity "X Y"), or all of
# them ("all"), as a grey PNG.
render() {
  local phase=$1 out=$2 g c r k text="" draw=()
  for ((g = 0; g < 95; g++)); do
    c=$((g % 16)) r=$((g / 16))
    local ch=${chars[g]}
    if [ "$phase" != all ] && [ "$((c % 2)) $((r % 2))" != "$phase" ]; then ch=" "; fi
    if [ "$mode" = grid ]; then
      [ "$ch" = " " ] || draw+=(-annotate "+$((margin + c * pitchX))+$((margin + r * pitchY))" "$(literal "$ch")")
    else
      ((g > 0 && c == 0)) && text+=$'\n'
      text+=$ch
    fi
  done
  if [ "$mode" = grid ]; then
    "$convert" -size "$((2 * margin + 16 * pitchX))x$((2 * margin + 6 * pitchY))" xc:white -font "$ttf" \
      -pointsize "$size" $aa -fill black -gravity NorthWest "${draw[@]}" -colorspace Gray -depth 8 "$out"
  else
    # ImageMagick drops the spaces that begin a text; no-break spaces are as wide.
    local lead=${text%%[! ]*} rest=${text#"${text%%[! ]*}"}
    for ((k = 0; k < ${#lead}; k++)); do rest=$'\xc2\xa0'$rest; done
    "$convert" -background white -fill black -font "$ttf" -pointsize "$size" $aa "label:$(literal "$rest")" \
      -bordercolor white -border "$margin" -colorspace Gray -depth 8 "$out"
  fi
}

plain() { "$convert" "$1" -depth 8 -compress none "pgm:$2"; }

check_cells() {
  local header
  header=$(ls ./*.h 2> /dev/null | grep -v '_C\.h$' | head -n 1)
  "$build/psfsheet" --check-cells drawing.pgm "${grid[@]}" "${header:-drawing.h}"
}

overhung=0
declare -A kinds kinds_passed
for ((i = 0; i < count; i++)); do
  modes=(grid grid block)
  mode=${modes[RANDOM % 3]}
  size=$((8 + RANDOM % 9))
  antialias=$((RANDOM % 2))
  gapX=$((RANDOM % 3)) gapY=$((RANDOM % 3))
  margin=$((RANDOM % 6))
  [ "$mode" = block ] && gapX=0 gapY=0
  [ -n "$only" ] && IFS=, read -r mode size antialias gapX gapY margin <<< "$only"
  case=$mode,$size,$antialias,$gapX,$gapY,$margin
  if [ "$antialias" = 1 ]; then aa=-antialias; else aa=+antialias; fi
  read -r advance spacing < <(measure "$size" "$aa")
  pitchX=$((advance + gapX)) pitchY=$((spacing + gapY))
  dir="$work/$i" && mkdir "$dir" && cd "$dir"
  render all drawing.png
  plain drawing.png drawing.pgm
  # How far the glyphs' ink reaches around their cells, each phase drawn alone.
  reach=(x x x x) unclaimed=0
  for phase in "0 0" "1 0" "0 1" "1 1"; do
    render "$phase" phase.png
    plain phase.png phase.pgm
    read -r -a box < <("$build/psfsheet" --ink-reach phase.pgm $margin $margin $pitchX $pitchY 16 95 $phase)
    unclaimed=$((unclaimed + box[4]))
    [ "${box[0]}" = none ] && continue
    if [ "${reach[0]}" = x ]; then
      reach=("${box[@]:0:4}")
    else
      ((box[0] < reach[0])) && reach[0]=${box[0]}
      ((box[1] < reach[1])) && reach[1]=${box[1]}
      ((box[2] > reach[2])) && reach[2]=${box[2]}
      ((box[3] > reach[3])) && reach[3]=${box[3]}
    fi
  done
  grid=($((margin + reach[0])) $((margin + reach[1])) $pitchX $pitchY 16 95)
  overhangs=0
  if ((unclaimed > 0 || reach[2] - reach[0] >= pitchX || reach[3] - reach[1] >= pitchY)); then
    overhangs=1 overhung=$((overhung + 1))
  fi
  given=()
  [ "${GIVEN:-0}" = 1 ] && given=(-cW $pitchX -cH $pitchY -rX $pitchX -rY $pitchY -nR 6 -nC 16)
  "$build/runeplate-inspect" drawing.png "${given[@]}" > report.txt
  trial_verdict $? report.txt 0 check_cells
  # Where no window holds every glyph, exit 0 cut ink without a word.
  if [ "$overhangs" = 1 ] && [ "$trial_class" = passed ]; then
    trial_class=silent trial_detail="exit 0, yet the ink of some glyphs reaches past their cells"
  fi
  trial_count
  kind="$mode $( [ "$antialias" = 1 ] && echo anti-aliased || echo aliased)"
  kinds[$kind]=$((${kinds[$kind]:-0} + 1))
  [ "$trial_class" = passed ] && kinds_passed[$kind]=$((${kinds_passed[$kind]:-0} + 1))
  if [ "$trial_class" = passed ]; then
    rm -rf "$dir"
  else
    note=""
    [ "$overhangs" = 1 ] && note=" (ink reaches past the cells: x ${reach[0]}..${reach[2]}, y ${reach[1]}..${reach[3]} in ${pitchX} x ${pitchY}, $unclaimed pixels further)"
    echo "${trial_class^^}$note: $trial_detail"
    echo "  ${given:+GIVEN=1 }tools/try_truetype.sh BUILD_DIR 1 1 $case"
  fi
  cd "$work"
done
for kind in "${!kinds[@]}"; do echo "truetype, $kind: ${kinds_passed[$kind]:-0} of ${kinds[$kind]} passed"; done | sort
echo "truetype: $overhung of $count sheets have glyph ink past its cell"
trial_summary truetype "$count"
