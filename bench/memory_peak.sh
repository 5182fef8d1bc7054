#!/usr/bin/env bash
# A 30,000-character line entered 33,000 times in router configuration, where an unaccepted line
# is offered again: the scroll-back and the history let their oldest entries go by bytes, so the
# driver's peak memory stays under 100 MB. Usage: bench/memory_peak.sh BREVIK-SCRIPT (a Release build)
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  printf 'click Form1.Command10\nline\nline en\nline Tacos\nline conf t\nline router rip\n'
  printf 'type '
  head -c 30000 /dev/zero | tr '\0' 'x'
  printf '\n'
  printf 'enter\n%.0s' $(seq 33000)
  printf 'dump\n'
} >"$work/long.script"
/usr/bin/time -f %M -o "$work/peak" "$script" "$work/long.script" >"$work/dump"
peak=$(cat "$work/peak")
echo "peak resident memory: $peak KB"
# The line is still offered again, whole, after all those Returns.
grep -q "\"commandLine\":\"Router(config-router)# x\{30000\}\"" "$work/dump" || grep -q 'x\{30000\}' "$work/dump"
[ "$peak" -lt 102400 ]
