#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 60),
# starting from the generated seeds and the corpus kept in build-fuzz/corpus.
# Any crash, leak, timeout or sanitizer report ends it with a non-zero status
# and leaves the input as build-fuzz/crash-* (or leak-*, timeout-*).
#   tools/fuzz.sh [SECONDS]
#   tools/fuzz.sh replay        # run the corpus once, as a regression check
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
tree=build-fuzz

cmake -S . -B "$tree" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DRUNEPLATE_FUZZ=ON -DRUNEPLATE_TESTS=OFF -DRUNEPLATE_WERROR=ON > /dev/null
cmake --build "$tree" -j2 --target fuzz_loader fuzz_convert fuzz_inspect fuzz_image fuzz_corpus \
  fuzz_image_corpus

run() {
  local target=$1 max_len=$2
  mkdir -p "$tree/corpus/$target"
  local kind=${target#fuzz_}
  # The inspector reads the same input as the conversion: options, then a sheet.
  [ "$kind" = inspect ] && kind=convert
  local common=(-timeout=10 -rss_limit_mb=2048 -max_len="$max_len" -close_fd_mask=3
                -artifact_prefix="$tree/")
  if [ "$seconds" = replay ]; then
    "$tree/$target" "${common[@]}" -runs=0 "$tree/corpus/$target" "$tree/fuzz-seeds/$kind"
  else
    "$tree/$target" "${common[@]}" -max_total_time="$seconds" -print_final_stats=1 \
      "$tree/corpus/$target" "$tree/fuzz-seeds/$kind"
  fi
}

run fuzz_loader 4096
run fuzz_convert 8192
run fuzz_inspect 8192
run fuzz_image 16384
