#!/usr/bin/env bash
# Builds the fuzz target with clang and runs it: `fuzz/run.sh SECONDS` (default 60).
# The corpus grows in build-fuzz/corpus and is kept between runs; it is seeded with the
# scripted sessions and the lab walk-throughs. A crash leaves its input in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
cmake --preset fuzz >/dev/null
cmake --build build-fuzz --target brevik_fuzz -j"$(nproc)"
mkdir -p build-fuzz/corpus
cd build-fuzz
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ./fuzz/brevik_fuzz -max_total_time="$seconds" -max_len=65536 -timeout=30 -rss_limit_mb=4096 \
  -dict=../fuzz/script.dict -print_final_stats=1 corpus ../tests/scripts
