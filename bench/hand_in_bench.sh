#!/usr/bin/env bash
# brevik --hand-in of a whole day's session (20,000 events: typed lines, pages turned, routers
# and windows clicked, with the pauses between) into a local folder and, when run as root with
# bindfs, into a share served by a user-space file system (every call goes through a server
# process, as on a network mount). Whole processes, from start to exit: the session read and
# played for the receipt, the `handin` line noted, the copy written, flushed and renamed.
# Prints the median, the fastest and the slowest of RUNS runs for each folder.
#   bench/hand_in_bench.sh BUILD-DIR [RUNS]      (a Release build; with -DBREVIK_BENCH=ON for the copy alone)
set -euo pipefail
build=${1:-build-release}
runs=${2:-21}
brevik="$build/brevik"
scratch="$(mktemp -d)"
share_mounted=
cleanup() {
  [ -n "$share_mounted" ] && fusermount -u "$scratch/share"
  rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -p "$scratch"/{local,served,share,config/Brevik,data,home}
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export XDG_CONFIG_DIRS="$scratch/no-system-settings"

# A student's day: log in to each router, configure, look at long listings page by page, open
# and close the topology, with pauses between.
python3 - "$scratch/day.brevik" <<'EOF'
import sys
lines = ["", "en", "Tacos", "conf t", "int fa0/0", "ip address 10.10.10.1 255.255.255.0", "no shut",
         "exit", "ip route 0.0.0.0 0.0.0.0 10.10.10.2", "end", "sh ip int brief", "sh run"]
routers = ["Form1.Command10", "Form1.Image24", "Form1.Image26"]
out = ["# brevik-recording 1", "# Recorded by brevik 3.0, started 2026-12-13T08:00:00+0100"]
written = i = 0
def event(line):
    global written
    out.append("wait %d" % (300 + (i * 37) % 4000))
    out.append(line)
    written += 1
while written < 20000:
    i += 1
    if i % 40 == 0:
        event("click " + routers[(i // 40) % 3])
    elif i % 97 == 0:
        event("click Form1.Command21")
        event("close Form33")
    else:
        event("type " + lines[i % len(lines)])
        event("enter")
        if i % len(lines) == 11:
            for _ in range(3):
                event("key space")
open(sys.argv[1], "w").write("\n".join(out) + "\n")
EOF
echo "session: $(grep -cv '^#' "$scratch/day.brevik") lines, $(stat -c %s "$scratch/day.brevik") bytes"

measure() {
  local folder=$1 label=$2
  printf '[General]\nhandInFolder=%s\n' "$folder" >"$scratch/config/Brevik/brevik.conf"
  local times=()
  for _ in $(seq 1 "$runs"); do
    cp "$scratch/day.brevik" "$scratch/session.brevik"
    find "$folder" -mindepth 1 -delete
    local began ended
    began=$(date +%s%N)
    "$brevik" --hand-in "$scratch/session.brevik" >/dev/null
    ended=$(date +%s%N)
    times+=($(( (ended - began) / 100000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk -v label="$label" -v n="$runs" '
    { t[NR] = $1 / 10 }
    END { printf "%s: median %.1f ms (fastest %.1f, slowest %.1f; %d runs)\n", label, t[int((n + 1) / 2)], t[1], t[n], n }'
}

measure "$scratch/local" "hand-in to a local folder"
if [ "$(id -u)" = 0 ] && command -v bindfs >/dev/null && bindfs --no-allow-other "$scratch/served" "$scratch/share"; then
  share_mounted=1
  measure "$scratch/share" "hand-in to a share (bindfs)"
else
  echo "hand-in to a share: skipped (needs root and bindfs)"
fi

# The copy alone, as the Hand In button makes it (the windows know the tasks done), and the
# play of the session that the command line adds for its receipt: where the build has them.
if [ -x "$build/bench/brevik_bench" ]; then
  "$build/bench/brevik_bench" --benchmark_filter='HandIn' --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
  if [ -n "$share_mounted" ]; then
    echo "The copy alone into the share:"
    BREVIK_HAND_IN_FOLDER="$scratch/share" "$build/bench/brevik_bench" --benchmark_filter='HandInCopy' \
      --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
  fi
fi
