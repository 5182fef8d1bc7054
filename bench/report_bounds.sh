#!/usr/bin/env bash
# The report's time and peak memory on the inputs that once had no bound, with /usr/bin/time -v:
# a 100 MB single line, 80 MB of comment lines, 20,000 `quiz acl N` lines, a recording that
# keeps growing while it is read, and standard input fed from /dev/zero (each stopped after
# 60 s at most); then the grading rate in MB/s over a 50 MB recording of typed lab lines.
#
# Usage: bench/report_bounds.sh PATH/TO/brevik-script [SCRATCH]   (a Release build)
set -u
script="$1"
dir="${2:-$(mktemp -d)}"
mkdir -p "$dir"
cleanup() { [ -n "${grower:-}" ] && kill "$grower" 2>/dev/null; }
trap cleanup EXIT

python3 - "$dir" <<'EOF'
import sys, os
d = sys.argv[1]
head = "# brevik-recording 1\n# Recorded by brevik 3.0, started 2026-12-13T10:00:00+0000\n"
with open(f"{d}/one-line.brevik", "w") as f:
    f.write(head + "type " + "x" * (100 * 1024 * 1024) + "\n")
with open(f"{d}/comments.brevik", "w") as f:
    f.write(head)
    line = "# " + "c" * 78 + "\n"
    f.write(line * (80 * 1024 * 1024 // len(line)))
with open(f"{d}/quiz.brevik", "w") as f:
    f.write(head + "".join(f"quiz acl {n}\n" for n in range(20000)))
# Typed lab work: lines that the routers answer, with waits, to 50 MB.
work = ["click Form1.Command10", "line", "line en", "line Tacos", "line conf t", "line int fa0/0",
        "line ip address 10.10.10.1 255.255.255.0", "line no shut", "line exit", "line end", "line sh ip int brief"]
with open(f"{d}/typed.brevik", "w") as f:
    f.write(head)
    size = 0
    i = 0
    while size < 50 * 1024 * 1024:
        block = "wait 731\n" + work[i % len(work)] + "\n"
        f.write(block)
        size += len(block)
        i += 1
EOF

measure() {  # NAME, then the command
  local name="$1"; shift
  /usr/bin/time -v -o "$dir/time.txt" timeout 60 "$@" >/dev/null 2>"$dir/err.txt"
  local status=$?
  local wall rss
  wall=$(grep "Elapsed (wall clock)" "$dir/time.txt" | awk '{print $NF}')
  rss=$(grep "Maximum resident set size" "$dir/time.txt" | awk '{print $NF}')
  printf '%-34s %8s  %8.1f MB  exit %s  %s\n' "$name" "$wall" "$(echo "$rss / 1024" | bc -l)" "$status" \
    "$(head -c 150 "$dir/err.txt" | tr '\n' ' ')"
}

echo "input                              wall      peak RSS"
measure "100 MB single line" "$script" --report "$dir/one-line.brevik"
measure "80 MB of comment lines" "$script" --report "$dir/comments.brevik"
measure "20,000 quiz acl lines (289 KB)" "$script" --report "$dir/quiz.brevik"
# A file that keeps growing while it is graded.
cp "$dir/quiz.brevik" "$dir/growing.brevik"
( while :; do echo "wait 5" >> "$dir/growing.brevik"; done ) & grower=$!
measure "a growing recording" "$script" --report "$dir/growing.brevik"
kill "$grower"; grower=
measure "standard input from /dev/zero" bash -c "\"$script\" --report - < /dev/zero"
bytes=$(stat -c %s "$dir/typed.brevik")
start=$(date +%s.%N)
"$script" --report "$dir/typed.brevik" >/dev/null
end=$(date +%s.%N)
echo "grading rate: $(echo "$bytes / 1048576 / ($end - $start)" | bc -l | cut -c1-5) MB/s ($bytes bytes of typed lab lines in $(echo "$end - $start" | bc | cut -c1-5) s)"
