#!/usr/bin/env bash
# The command lines of both programs: help and version answer without a display, an unknown
# option or a missing display is refused in a few lines with the documented exit status; the
# grading report's exit status and output; a recording refused at start.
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

# --report: one report per file, a summary for several, JSON that parses; a malformed file is
# reported with its line and exit status 2, the others still graded.
scripts="$(cd "$(dirname "$0")" && pwd)/scripts"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
printf 'line\nline en\nfrob\n' >"$tmp/bad.brevik"
expect 0 '^Chapter 2 Static Routes: 12 of 12 tasks$' "$script" --report "$scripts/lab_static_routes.script"
expect 0 'lab_ospf.script +\(6/12\) +\(10/17\) +16/16' "$script" --report "$scripts/lab_static_routes.script" "$scripts/lab_ospf.script"
expect 2 "bad.brevik: line 3: unknown event 'frob'" "$script" --report "$scripts/lab_ospf.script" "$tmp/bad.brevik"
expect 2 'bad.brevik +not graded: line 3' "$script" --report "$scripts/lab_ospf.script" "$tmp/bad.brevik"
expect 0 '"graded":2,"notGraded":0' "$script" --report=json "$scripts/lab_bgp.script" "$scripts/lab_isis.script"
expect 0 '"caption": "Chapter 3 ISIS Challenge"' sh -c "'$script' --report=json '$scripts/lab_isis.script' | python3 -m json.tool"
expect 2 "Unknown report format 'xml'" "$script" --report=xml "$scripts/lab_isis.script"
expect 2 'Standard input \(-\) can be read only once' "$script" --report - -
expect 2 'several files need --report' "$script" "$scripts/lab_isis.script" "$scripts/lab_bgp.script"
expect 2 'cannot be combined' "$script" --trace --report "$scripts/lab_isis.script"
expect 0 'Router A, privileged EXEC: "Router# conf t" -> priv.configure-terminal' "$script" --trace "$scripts/lab_isis.script"
printf '# brevik-recording 3\nline\nhover Form1\n' >"$tmp/later.brevik"
expect 2 'line 3: unknown event .hover.: the recording was made by a later version of Brevik' "$script" "$tmp/later.brevik"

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

  # A recording that cannot be written is refused before any window opens; an earlier one is
  # never overwritten; a recording begun when no display opens goes again.
  printf '# an earlier session\n' >"$tmp/earlier.brevik"
  expect 2 'cannot record to .*/no/such/dir/s.brevik: No such file or directory' "${nodisplay[@]}" "$brevik" --record "$tmp/no/such/dir/s.brevik"
  expect 2 'cannot record to .*earlier.brevik: the file already exists' "${nodisplay[@]}" "$brevik" --record "$tmp/earlier.brevik"
  grep -q '^# an earlier session$' "$tmp/earlier.brevik" || { echo "FAIL: an earlier recording was overwritten" >&2; failures=$((failures + 1)); }
  if [ -w /dev/full ]; then expect 2 'cannot record to /dev/full: No space left on device' "${nodisplay[@]}" "$brevik" --record /dev/full; fi
  expect 1 '^brevik: no display to open' "${nodisplay[@]}" "$brevik" --record "$tmp/new.brevik"
  [ ! -e "$tmp/new.brevik" ] || { echo "FAIL: a recording without a display was left behind" >&2; failures=$((failures + 1)); }
  # --replay: what does not play is refused with its line; the options that go together.
  expect 2 "cannot replay .*bad.brevik: line 3: unknown event 'frob'" "${nodisplay[@]}" "$brevik" --replay "$tmp/bad.brevik"
  expect 2 'cannot replay .*: cannot read .*missing.brevik' "${nodisplay[@]}" "$brevik" --replay "$tmp/missing.brevik"
  expect 2 'later version' "${nodisplay[@]}" "$brevik" --replay "$tmp/later.brevik"
  expect 2 '--speed goes with --replay' "${nodisplay[@]}" "$brevik" --speed 2
  expect 2 "--speed needs a number above 0, such as 2 or 0.5, not '0'" "${nodisplay[@]}" "$brevik" --replay "$tmp/bad.brevik" --speed 0
  expect 2 "not 'fast'" "${nodisplay[@]}" "$brevik" --replay "$tmp/bad.brevik" --speed fast
  expect 2 '--record and --replay cannot be used together' "${nodisplay[@]}" "$brevik" --record "$tmp/r.brevik" --replay "$tmp/bad.brevik"
  expect 2 'Missing value after .--record' "${nodisplay[@]}" "$brevik" --record
  expect 0 '--record <FILE>' "${nodisplay[@]}" "$brevik" --help
fi

echo "$failures failed"
[ "$failures" -eq 0 ]
