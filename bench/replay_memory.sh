#!/usr/bin/env bash
# Peak memory of a replay's reading and planning against that of grading the same recording:
# a student's session of typed commands, Returns and recalled lines, repeated to 18.5 MB and to
# 200 MB, and a recording of one 2 MB typed line. Prints the peak resident memory (KB) of
# brevik-script --report and of brevik_replay_memory for each.
#   bench/replay_memory.sh BUILD-DIR      (a Release build with -DBREVIK_BENCH=ON)
set -euo pipefail
build=${1:-build-release}
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
session() {  # session BYTES FILE
  python3 - "$1" "$2" <<'PY'
import sys
size, path = int(sys.argv[1]), sys.argv[2]
block = ("wait 1200\ntype show ip interface brief\nwait 2000\nenter\nwait 700\nkey up\nwait 300\nenter\n"
         "wait 900\ntype en\nwait 400\nenter\nwait 600\ntype Tacos\nwait 300\nenter\nwait 500\ntype exit\nenter\n")
with open(path, "w") as f:
    f.write("# brevik-recording 1\n# Recorded by brevik 3.0, started 2026-12-13T08:00:00+0100\n")
    f.write(block * (size // len(block) + 1))
PY
}
session 19400000 "$work/18.5MB.brevik"
session 209715200 "$work/200MB.brevik"
{
  printf '# brevik-recording 1\n# Recorded by brevik 3.0, started 2026-12-13T08:00:00+0100\ntype '
  head -c 2000000 /dev/zero | tr '\0' 'x'
  printf '\nwait 60000\nenter\n'
} >"$work/2MB-line.brevik"
for f in 18.5MB 200MB 2MB-line; do
  file="$work/$f.brevik"
  /usr/bin/time -f %M -o "$work/report.kb" "$build/brevik-script" --report "$file" >/dev/null
  /usr/bin/time -f %M -o "$work/replay.kb" "$build/bench/brevik_replay_memory" "$file" >"$work/steps"
  echo "$f ($(stat -c %s "$file") bytes): --report $(cat "$work/report.kb") KB, replay $(cat "$work/replay.kb") KB ($(cat "$work/steps"))"
done
