#!/usr/bin/env bash
# brevik-script --report over a class folder of 1,000 recordings of whole labs: the model
# answers, each copied 125 times (8 labs), graded in one command. Prints the seconds taken.
#   bench/report_bench.sh BUILD-DIR      (a Release build with the model answers built)
set -euo pipefail
build=${1:-build-release}
answers="$build/packaging/model-answers"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
n=0
while [ "$n" -lt 1000 ]; do
  for answer in "$answers"/*.brevik; do
    [ "$n" -lt 1000 ] || break
    cp "$answer" "$folder/student-$(printf '%04d' "$n").brevik"
    n=$((n + 1))
  done
done
lines=$(cat "$folder"/*.brevik | wc -l)
echo "$n recordings, $lines lines"
start=$(date +%s.%N)
"$build/brevik-script" --report "$folder"/*.brevik >"$folder/report.txt"
end=$(date +%s.%N)
echo "text report: $(echo "$end - $start" | bc) s ($(wc -l <"$folder/report.txt") lines of report)"
start=$(date +%s.%N)
"$build/brevik-script" --report=json "$folder"/*.brevik >"$folder/report.json"
end=$(date +%s.%N)
echo "JSON report: $(echo "$end - $start" | bc) s ($(wc -c <"$folder/report.json") bytes)"
tail -n 3 "$folder/report.txt"
