#!/usr/bin/env bash
# The report's time and peak memory on the inputs that once had no bound, with /usr/bin/time -v:
# a 100 MB single line, 80 MB of comment lines, 20,000 `quiz acl N` lines, a recording that
# keeps growing while it is read, and standard input fed from /dev/zero (each stopped after
# LIMIT seconds, 60 unless set; the last two after ENDLESS_LIMIT); each with its rate in MB/s (the file's size over the
# processor time); and a 50 MB recording of typed lab lines; and a script of the
# fuzz target's kind that fills the command history to its bound (a 2,000-character line
# recalled 4,000 times) and dumps the state 100 times, played by `brevik-script FILE`.
#
# Usage: [LIMIT=SECONDS] [ENDLESS_LIMIT=SECONDS] bench/report_bounds.sh PATH/TO/brevik-script [SCRATCH]   (a Release build)
set -u
limit="${LIMIT:-60}"
endless_limit="${ENDLESS_LIMIT:-$limit}"  # for the growing file and /dev/zero, which an unbounded reader never ends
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
# The command history filled to its bound, then dumped again and again (within the fuzz
# target's 64 KB).
with open(f"{d}/history-dumps.script", "w") as f:
    f.write("click Form1.Command10\nline\nline en\nline Tacos\nline sh ip int brief" + " " * 2000 + "\n")
    f.write("key up\nenter\n" * 4000 + "dump\n" * 100)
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

measure() {  # NAME, BYTES (empty: no rate), then the command
  local name="$1" bytes="$2"; shift 2
  /usr/bin/time -v -o "$dir/time.txt" timeout "$limit" "$@" >/dev/null 2>"$dir/err.txt"
  local status=$?
  local wall rss cpu rate
  wall=$(grep "Elapsed (wall clock)" "$dir/time.txt" | awk '{print $NF}')
  rss=$(grep "Maximum resident set size" "$dir/time.txt" | awk '{print $NF}')
  cpu=$(awk -F': ' '/User time|System time/ { s += $2 } END { printf "%.2f", s }' "$dir/time.txt")
  rate="-"
  [ -n "$bytes" ] && rate=$(echo "$bytes / 1048576 / ($cpu + 0.005)" | bc -l | awk '{printf "%.1f", $1}')
  printf '%-34s %8s %8s s %8.1f MB %8s MB/s  exit %s  %s\n' "$name" "$wall" "$cpu" "$(echo "$rss / 1024" | bc -l)" \
    "$rate" "$status" "$(head -c 150 "$dir/err.txt" | tr '\n' ' ')"
}
size() { stat -c %s "$1"; }

# The rate is the input's size over the processor time (user and system), which a shared
# machine's load does not stretch as it stretches the wall clock.
echo "input                              wall       CPU       peak RSS       rate"
measure "100 MB single line" "$(size "$dir/one-line.brevik")" "$script" --report "$dir/one-line.brevik"
measure "80 MB of comment lines" "$(size "$dir/comments.brevik")" "$script" --report "$dir/comments.brevik"
measure "20,000 quiz acl lines ($(( $(size "$dir/quiz.brevik") / 1024 )) KB)" "$(size "$dir/quiz.brevik")" "$script" --report "$dir/quiz.brevik"
# A file that keeps growing while it is graded.
cp "$dir/quiz.brevik" "$dir/growing.brevik"
( while :; do echo "wait 5" >> "$dir/growing.brevik"; done ) & grower=$!
limit="$endless_limit" measure "a growing recording" "" "$script" --report "$dir/growing.brevik"
kill "$grower"; grower=
limit="$endless_limit" measure "standard input from /dev/zero" "" "$script" --report - < /dev/zero
measure "50 MB of typed lab lines" "$(size "$dir/typed.brevik")" "$script" --report "$dir/typed.brevik"
measure "history to its bound, 100 dumps" "$(size "$dir/history-dumps.script")" "$script" "$dir/history-dumps.script"
