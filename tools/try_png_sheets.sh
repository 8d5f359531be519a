#!/usr/bin/env bash
# Tries runeplate-inspect as a new user would on PNG files: Debian's console
# fonts laid out as tools/try_console_fonts.sh lays them out, cut to their
# drawn width (not padded to a multiple of 32) and saved by ImageMagick as
# white on magenta, dark grey on light grey, or black on transparent. The
# inspector must exit 0, and its last line, run as it stands, must write a
# font that holds every pixel of the console font.
#   tools/try_png_sheets.sh BUILD_DIR [COUNT] [SEED]
set -uo pipefail
build=$(cd "${1:?build directory}" && pwd)
count=${2:-100}
RANDOM=${3:-1}
fonts=(/usr/share/consolefonts/*.psf*)
[ -e "${fonts[0]}" ] || { echo "no console fonts: apt-get install console-setup-linux" >&2; exit 2; }
command -v convert > /dev/null || { echo "no ImageMagick: apt-get install imagemagick" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export PATH="$build:$PATH"

# The glyph width of a console font (PSF1 fonts are 8 pixels wide).
glyph_width() {
  local head
  head=$( (zcat -f "$1" 2> /dev/null || cat "$1") | head -c 32 | od -An -tu1 -v | tr -s ' \n' ' ')
  set -- $head
  if [ "$1" = 54 ] && [ "$2" = 4 ]; then echo 8; else echo $((${29} | ${30} << 8)); fi
}

schemes=(magenta grey transparent)
passed=0 failed=0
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
    magenta) convert "${crop[@]}" +level-colors 'white,#ff00ff' -type TrueColor drawing.png ;;
    grey) convert "${crop[@]}" +level-colors 'gray30,gray80' -type Grayscale drawing.png ;;
    transparent) convert "${crop[@]}" -alpha copy -channel A -negate +channel -fill black -colorize 100 drawing.png ;;
  esac
  "$build/runeplate-inspect" drawing.png > report.txt
  status=$?
  verdict=""
  if [ $status -ne 0 ]; then
    verdict="inspect exit $status"
  elif ! bash -c "$(tail -n 1 report.txt)" > convert.txt 2>&1; then
    verdict="the command failed: $(tail -n 1 report.txt)"
  elif grep -q "possibly incomplete conversion" convert.txt; then
    verdict="the converter warned: $(tail -n 1 report.txt)"
  else
    verdict=$("$build/psfsheet" --check "$font" drawing.h)
  fi
  if [ -z "$verdict" ]; then
    passed=$((passed + 1))
    rm -rf "$dir"
  else
    failed=$((failed + 1))
    echo "FAIL $(basename "$font") layout ${args[*]} $scheme: $verdict"
  fi
  cd "$work"
done
echo "$passed of $count sheets passed"
[ "$failed" -eq 0 ]
