#!/usr/bin/env bash
# Measures a whole conversion of a Unicode plane's worth of glyphs (65,536
# cells of 16 x 16 on a 4608 x 4608 sheet, grid given by options, -c 1,
# standard output to /dev/null) against two baselines run interleaved with it:
#   netpbm:  bmptopnm SHEET | pbmtoxbm > out.xbm
#   cat:     writing the same bytes runeplate writes (its two files to a
#            file, its standard output to /dev/null)
# and the same conversion of a quarter sheet (128 x 128 cells) for the cost
# per glyph. Prints medians, ratios and peak memory.
#   bench/run.sh [RUNS]      (default 9)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
tree=build-bench

if ! command -v bmptopnm > /dev/null || ! command -v pbmtoxbm > /dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get install -y -qq netpbm > /dev/null || { $sudo apt-get update -qq && $sudo apt-get install -y -qq netpbm > /dev/null; }
fi
[ -x /usr/bin/time ] || { echo "bench/run.sh needs GNU time (/usr/bin/time)" >&2; exit 1; }

cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Release -DRUNEPLATE_TESTS=OFF > /dev/null
cmake --build "$tree" -j2 --target runeplate gensheet > /dev/null
inspect_target=$(cmake --build "$tree" --target help | grep -o 'runeplate-inspect' | head -n 1 || true)
[ -n "$inspect_target" ] && cmake --build "$tree" -j2 --target runeplate-inspect > /dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$tree/gensheet" 16 16 256 256 18 1 "$work/full.bmp"
"$tree/gensheet" 16 16 128 128 18 1 "$work/quarter.bmp"
grid=(-cW 16 -cH 16 -rX 18 -rY 18 -nC)

# Every timed command writes fresh files: the outputs of the previous round
# are removed first (untimed), so that no run pays for ext4 flushing a file it
# truncated, which would measure the file system rather than the converter.
fresh() { rm -f "$work/full.h" "$work/full_C.h" "$work/quarter.h" "$work/quarter_C.h" "$work/full.xbm" "$work/copy.h"; }

ours_full()    { "$tree/runeplate" "$work/full.bmp" "$work/full.h" -c 1 "${grid[@]}" 256 -nR 256 > /dev/null 2>&1; }
ours_quarter() { "$tree/runeplate" "$work/quarter.bmp" "$work/quarter.h" -c 1 "${grid[@]}" 128 -nR 128 > /dev/null 2>&1; }
netpbm_full()  { bmptopnm "$work/full.bmp" 2> /dev/null | pbmtoxbm > "$work/full.xbm"; }
cat_full()     { cat "$work/plain.copy" "$work/compressed.copy" > "$work/copy.h"; cat "$work/stdout.txt" > /dev/null; }

# The bytes that cat writes are the ones runeplate writes.
"$tree/runeplate" "$work/full.bmp" "$work/full.h" -c 1 "${grid[@]}" 256 -nR 256 > "$work/stdout.txt" 2> /dev/null
cp "$work/full.h" "$work/plain.copy"
cp "$work/full_C.h" "$work/compressed.copy"
netpbm_full
sizes="output: $(wc -c < "$work/full.h") + $(wc -c < "$work/full_C.h") bytes in files, $(wc -c < "$work/stdout.txt") bytes on standard output; netpbm writes $(wc -c < "$work/full.xbm")"

# "seconds user+system" of one call.
measure() {
  local TIMEFORMAT='%3R %3U %3S' line
  line=$( { time "$@" ; } 2>&1 )
  awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' <<< "$line"
}

declare -A wall cpu
for ((i = 0; i < runs; i++)); do
  for f in ours_full netpbm_full cat_full ours_quarter; do
    fresh
    read -r w c < <(measure "$f")
    wall[$f]+="$w "
    cpu[$f]+="$c "
  done
done

median() { tr ' ' '\n' <<< "$1" | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

peak_kb() { /usr/bin/time -f %M "$@" 2>&1 > /dev/null | tail -n 1; }
fresh
peak=$(peak_kb "$tree/runeplate" "$work/full.bmp" "$work/full.h" -c 1 "${grid[@]}" 256 -nR 256)

printf '%-14s %10s %10s\n' "" "wall s" "cpu s"
for f in ours_full netpbm_full cat_full ours_quarter; do
  printf '%-14s %10s %10s\n' "$f" "$(median "${wall[$f]}")" "$(median "${cpu[$f]}")"
done
echo
echo "$sizes"
echo "runeplate / netpbm wall time:       $(ratio "$(median "${wall[ours_full]}")" "$(median "${wall[netpbm_full]}")")   (target <= 0.70)"
echo "runeplate / cat wall time:          $(ratio "$(median "${wall[ours_full]}")" "$(median "${wall[cat_full]}")")   (target <= 4.00)"
echo "full / quarter sheet cpu time:      $(ratio "$(median "${cpu[ours_full]}")" "$(median "${cpu[ours_quarter]}")")   (4x the glyphs; target <= 4.40)"
echo "peak memory, full sheet:            $((peak / 1024)) MB   (target <= 32)"

# runeplate-inspect finds the grid, plans every window and draws the picture;
# its time should grow with the sheet's pixels.
if [ -n "$inspect_target" ]; then
  inspector="$PWD/$tree/runeplate-inspect"
  inspect_full()    { (cd "$work" && "$inspector" full.bmp > /dev/null); }
  inspect_quarter() { (cd "$work" && "$inspector" quarter.bmp > /dev/null); }
  for ((i = 0; i < runs; i++)); do
    for f in inspect_full inspect_quarter; do
      read -r w c < <(measure "$f")
      wall[$f]+="$w "
      cpu[$f]+="$c "
    done
  done
  echo "runeplate-inspect, full sheet:      $(median "${wall[inspect_full]}") s wall, picture included   (target < 1)"
  echo "inspect full / quarter cpu time:    $(ratio "$(median "${cpu[inspect_full]}")" "$(median "${cpu[inspect_quarter]}")")   (4x the pixels)"
  echo "inspect / convert full sheet, wall: $(ratio "$(median "${wall[inspect_full]}")" "$(median "${wall[ours_full]}")")   (target <= 5)"
fi
