#!/usr/bin/env bash
# Tries runeplate-inspect as a new user would on PNG files: Debian's console
# fonts laid out as tools/try_console_fonts.sh lays them out, cut to their
# drawn width (not padded to a multiple of 32) and saved by ImageMagick as
# white on magenta, dark grey on light grey, or black on transparent. The
# inspector must exit 0, and its last line, run as it stands, must write a
# font that holds every pixel of the console font. Outcomes as in
# tools/trial_verdict.sh; each line but the last names a sheet that did not pass.
#   tools/try_png_sheets.sh BUILD_DIR [COUNT] [SEED]
set -uo pipefail
build=$(cd "${1:?build directory}" && pwd)
count=${2:-100}
RANDOM=${3:-1}
fonts=(/usr/share/consolefonts/*.psf*)
[ -e "${fonts[0]}" ] || { echo "no console fonts: apt-get install console-setup-linux" >&2; exit 2; }
source "$(dirname "${BASH_SOURCE[0]}")/trial_verdict.sh"
trial_find_convert
trial_workdir "$build"

# The glyph width of a console font (PSF1 fonts are 8 pixels wide).
glyph_width() {
  local head
  head=$( (zcat -f "$1" 2> /dev/null || cat "$1") | head -c 32 | od -An -tu1 -v | tr -s ' \n' ' ')
  set -- $head
  if [ "$1" = 54 ] && [ "$2" = 4 ]; then echo 8; else echo $((${29} | ${30} << 8)); fi
}

check_font() { "$build/psfsheet" --check "$font" drawing.h; }

schemes=(magenta grey transparent)
for ((i = 0; i < count; i++)); do
  font=${fonts[RANDOM % ${#fonts[@]}]}
  columns=$(( RANDOM % 4 == 0 ? 32 : 16 ))
  args=($columns $((RANDOM % 21)) $((RANDOM % 21)) $((RANDOM % 21)) $((RANDOM % 21))
        $((1 + RANDOM % 3)) $((1 + RANDOM % 3)) 0)
  scheme=${schemes[RANDOM % 3]}
  dir="$work/$i" && mkdir "$dir" && cd "$dir"
  "$build/psfsheet" "$font" padded.bmp "${args[@]}"
  fw=$(glyph_width "$font")
  width=$(( args[1] + columns * fw + (columns - 1) * args[5] + args[3] ))
  crop=(padded.bmp -crop "${width}x+0+0" +repage)
  case $scheme in
    magenta) "$convert" "${crop[@]}" +level-colors 'white,#ff00ff' -type TrueColor drawing.png ;;
    grey) "$convert" "${crop[@]}" +level-colors 'gray30,gray80' -type Grayscale drawing.png ;;
    transparent) "$convert" "${crop[@]}" -alpha copy -channel A -negate +channel -fill black -colorize 100 drawing.png ;;
  esac
  "$build/runeplate-inspect" drawing.png > report.txt
  trial_verdict $? report.txt 0 check_font
  trial_count
  if [ "$trial_class" = passed ]; then
    rm -rf "$dir"
  else
    echo "${trial_class^^} $(basename "$font") layout ${args[*]} $scheme: $trial_detail"
  fi
  cd "$work"
done
trial_summary png "$count"
