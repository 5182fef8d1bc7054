#!/usr/bin/env bash
# brevik-script --report over a class folder of 1,000 recordings of whole labs: the model
# answers, each copied 125 times (8 labs), graded in one command in every format. Then a class
# folder of 500 files with one damaged file of each kind (empty, UTF-16, binary, cut mid-line,
# a FIFO, an empty folder): every good file must be graded; the files not graded are named on
# standard error. Then the class folder given as a folder. Prints the seconds taken.
#   bench/report_bench.sh BUILD-DIR      (a Release build with the model answers built)
set -euo pipefail
build=${1:-build-release}
answers="$build/packaging/model-answers"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/class" "$folder/out"
n=0
while [ "$n" -lt 1000 ]; do
  for answer in "$answers"/*.brevik; do
    [ "$n" -lt 1000 ] || break
    cp "$answer" "$folder/class/student-$(printf '%04d' "$n").brevik"
    n=$((n + 1))
  done
done
lines=$(cat "$folder"/class/*.brevik | wc -l)
echo "$n recordings, $lines lines"
# Wall-clock seconds, and the processor seconds of the program itself (on a busy machine the
# wall clock includes waiting for a processor).
TIMEFORMAT='%R s (processor %U s user, %S s system)'
for format in text json csv csv-files html; do
  echo -n "$format report: "
  { time "$build/brevik-script" --report="$format" "$folder"/class/*.brevik >"$folder/out/report.$format"; } 2>&1
  echo "  $(wc -c <"$folder/out/report.$format") bytes"
done

echo -n "the class folder given as a folder, csv: "
{ time "$build/brevik-script" --report=csv "$folder/class" >"$folder/out/folder.csv"; } 2>&1

# 500 files, the damaged ones among them.
mkdir "$folder/damaged"
for i in $(seq 0 493); do cp "$folder/class/student-$(printf '%04d' "$i").brevik" "$folder/damaged/"; done
: >"$folder/damaged/empty.brevik"
printf '\xff\xfe#\x00 \x00' >"$folder/damaged/utf16.brevik"
printf '\x7fELF\x02\x01\x00\x00' >"$folder/damaged/binary.brevik"
head -c 2000 "$answers/static-routes.brevik" >"$folder/damaged/cut.brevik"
mkfifo "$folder/damaged/fifo.brevik"
mkdir "$folder/damaged/folder.brevik"
status=0
echo -n "500 files with 6 damaged: "
{ time { "$build/brevik-script" --report=csv "$folder"/damaged/*.brevik >"$folder/out/damaged.csv" 2>"$folder/out/damaged.err" || status=$?; }; } 2>&1
refused=$(grep -c 'not graded' "$folder/out/damaged.err")
echo "  exit $status, $((500 - refused)) files graded ($(($(wc -l <"$folder/out/damaged.csv") - 1)) rows), refused:"
sed 's/^/  /' "$folder/out/damaged.err"
