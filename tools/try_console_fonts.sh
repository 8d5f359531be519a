#!/usr/bin/env bash
# Tries runeplate-inspect as a new user would, on Debian's console fonts
# (package console-setup-linux) laid out with random margins, 1 to 3 blank
# pixels between cells, 16 or 32 glyphs a row and the width padded to a
# multiple of 32: the inspector must exit 0, and its last line, run as it
# stands, must write a font that holds every pixel of the console font.
#   tools/try_console_fonts.sh BUILD_DIR [COUNT] [SEED]
set -uo pipefail
build=$(cd "${1:?build directory}" && pwd)
count=${2:-100}
RANDOM=${3:-1}
fonts=(/usr/share/consolefonts/*.psf*)
[ -e "${fonts[0]}" ] || { echo "no console fonts: apt-get install console-setup-linux" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export PATH="$build:$PATH"
passed=0 failed=0
for ((i = 0; i < count; i++)); do
  font=${fonts[RANDOM % ${#fonts[@]}]}
  columns=$(( RANDOM % 4 == 0 ? 32 : 16 ))
  args=($columns $((RANDOM % 21)) $((RANDOM % 21)) $((RANDOM % 21)) $((RANDOM % 21))
        $((1 + RANDOM % 3)) $((1 + RANDOM % 3)) $((RANDOM % 5 == 0)))
  dir="$work/$i" && mkdir "$dir" && cd "$dir"
  "$build/psfsheet" "$font" sheet.bmp "${args[@]}"
  "$build/runeplate-inspect" sheet.bmp > report.txt
  status=$?
  verdict=""
  if [ $status -ne 0 ]; then
    verdict="inspect exit $status"
  elif ! bash -c "$(tail -n 1 report.txt)" > /dev/null 2>&1; then
    verdict="the command failed: $(tail -n 1 report.txt)"
  else
    verdict=$("$build/psfsheet" --check "$font" sheet.h)
  fi
  if [ -z "$verdict" ]; then
    passed=$((passed + 1))
    rm -rf "$dir"
  else
    failed=$((failed + 1))
    echo "FAIL $(basename "$font") layout ${args[*]}: $verdict"
  fi
  cd "$work"
done
echo "$passed of $count sheets passed"
[ "$failed" -eq 0 ]
