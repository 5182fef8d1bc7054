#!/usr/bin/env bash
# The command lines of both programs: help and version answer without a display, an unknown
# option or a missing display is refused in a few lines with the documented exit status.
# Usage: command_line_test.sh BREVIK-SCRIPT [BREVIK]
set -u
script=$1
brevik=${2:-}
failures=0

# expect STATUS PATTERN COMMAND...: the command exits with STATUS and its output matches PATTERN.
expect() {
  local status=$1 pattern=$2
  shift 2
  local out rc
  out=$("$@" 2>&1 </dev/null)
  rc=$?
  if [ "$rc" -ne "$status" ] || ! grep -qE -- "$pattern" <<<"$out"; then
    echo "FAIL: $* -> exit $rc, wanted $status and /$pattern/; output:" >&2
    printf '%s\n' "$out" | head -n 5 >&2
    failures=$((failures + 1))
  fi
}

expect 0 '^Usage: brevik-script \[options\] FILE' "$script" --help
expect 0 '^brevik-script [0-9]+\.[0-9]+$' "$script" --version
expect 0 '^brevik-script ' "$script" -v
expect 2 "Unknown option '--bogus'" "$script" --bogus
expect 2 'Missing argument: FILE' "$script"
expect 2 "Unexpected argument 'b'" "$script" a b
expect 2 'cannot read /nonexistent' "$script" /nonexistent
expect 2 'cannot read /tmp: it is a directory' "$script" /tmp
if [ -w /dev/full ]; then
  printf 'dump\n' >"${TMPDIR:-/tmp}/brevik-dump.script"
  expect 2 'line 1: cannot write the output' sh -c "'$script' '${TMPDIR:-/tmp}/brevik-dump.script' >/dev/full"
  rm -f "${TMPDIR:-/tmp}/brevik-dump.script"
fi

if [ -n "$brevik" ]; then
  nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
  expect 0 'Usage: .*brevik \[options\]' "${nodisplay[@]}" "$brevik" --help
  expect 0 '^brevik [0-9]+\.[0-9]+$' "${nodisplay[@]}" "$brevik" --version
  expect 2 "Unknown option 'bogus'" "${nodisplay[@]}" "$brevik" --bogus
  expect 2 "unexpected argument 'x'" "${nodisplay[@]}" "$brevik" x
  expect 1 '^brevik: no display to open' "${nodisplay[@]}" "$brevik"
  # The message is one line, not the toolkit's abort.
  lines=$("${nodisplay[@]}" "$brevik" 2>&1 | wc -l)
  [ "$lines" -eq 1 ] || { echo "FAIL: no display gave $lines lines" >&2; failures=$((failures + 1)); }
fi

echo "$failures failed"
[ "$failures" -eq 0 ]
