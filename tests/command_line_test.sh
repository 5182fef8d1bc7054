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
expect 0 '^License GPLv3\+: GNU GPL version 3 or later' "$script" --version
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
# reported with its line and exit status 1, the others still graded; 2 when nothing could be.
scripts="$(cd "$(dirname "$0")" && pwd)/scripts"
answers="$(cd "$(dirname "$0")/../data/model-answers" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
printf 'line\nline en\nfrob\n' >"$tmp/bad.brevik"
expect 0 '^Chapter 2 Static Routes \[static-routes\]: 12 of 12 tasks$' "$script" --report "$answers/static-routes.script"
expect 0 '/ospf.script +\(6/12\) +16/16 +16/16 100%' "$script" --report "$answers/static-routes.script" "$answers/ospf.script"
expect 1 "bad.brevik: not graded: line 3: unknown event 'frob'" "$script" --report "$answers/ospf.script" "$tmp/bad.brevik"
expect 1 'bad.brevik +not graded: line 3' "$script" --report "$answers/ospf.script" "$tmp/bad.brevik"
expect 2 'nothing could be graded' "$script" --report "$tmp/bad.brevik"
expect 0 '"graded":2,"notGraded":0' "$script" --report=json "$answers/bgp.script" "$answers/isis.script"
expect 0 '"caption": "Chapter 3 ISIS Challenge"' sh -c "'$script' --report=json '$answers/isis.script' | python3 -m json.tool"
expect 2 "Unknown report format 'xml' \\(text, json, csv, csv-files or html\\)" "$script" --report=xml "$answers/isis.script"
expect 2 'Standard input \(-\) can be read only once' "$script" --report - -
expect 0 '^Subnet Masking Challenge: 23 of 28 correct \(seed 42\)$' "$script" --report "$scripts/quiz_subnet_round.script"
expect 0 '"id":"subnet-quiz","title":"Subnet Masking Challenge","seed":42,"questions":28,"answered":28,"correct":23' "$script" --report=json "$scripts/quiz_subnet_round.script"
expect 2 'several files need --report' "$script" "$answers/isis.script" "$answers/bgp.script"
# The other formats, one lab, the lab ids; files that are not regular files are refused by what
# they are without waiting on them; a file named like an option after --.
expect 0 '^login,name,lab,done,total,percent,late,first_start,last_end,active_minutes,files,flags' "$script" --report=csv "$answers/ospf.script"
expect 0 '/ospf.script","","ospf",16,16,100,0,' "$script" --report=csv "$answers/ospf.script"
expect 0 '/ospf.script","","bgp",0,15,0,0,' "$script" --report=csv --lab bgp "$answers/ospf.script"
expect 0 '^login,name,file,lab,done,total,percent,late,start,end,active_minutes,flags' "$script" --report=csv-files "$answers/ospf.script"
# --due: a time that does not parse is refused with the form expected.
expect 2 '--due takes a date and time such as "2026-12-20 23:59" \(local time\)' "$script" --report --due tomorrow "$answers/ospf.script"
expect 2 '--due needs --report' "$script" --due "2026-12-20 23:59" "$answers/ospf.script"
expect 2 '--count-late needs --due' "$script" --report --count-late "$answers/ospf.script"
expect 0 '^Due 2026-12-20T23:59:00\+0100: tasks first done after it are marked late and counted' "$script" --report --due 2026-12-20T23:59+01:00 --count-late "$answers/ospf.script"
expect 0 '^<!DOCTYPE html>' "$script" --report=html "$answers/ospf.script" "$answers/bgp.script"
expect 0 'Chapter 8 Router - BGP Challenge \[bgp\]: 0 of 15 tasks' "$script" --report --lab=bgp "$answers/ospf.script"
expect 2 "Unknown lab 'rip' \\(brevik-script --list-labs names them\\)" "$script" --report --lab rip "$answers/ospf.script"
expect 2 "Missing value after '--lab'" "$script" --report --lab
expect 2 '[-]-lab needs --report' "$script" --lab ospf "$answers/ospf.script"
expect 0 '^  static-routes.6 +FastEthernet Port 0/1 is enabled with no shut$' "$script" --list-labs
mkfifo "$tmp/fifo.brevik"
expect 2 'cannot read .*fifo.brevik: it is a FIFO \(named pipe\), not a regular file' timeout 20 "$script" "$tmp/fifo.brevik"
expect 1 'fifo.brevik: not graded: cannot read .*: it is a FIFO' timeout 20 "$script" --report "$answers/ospf.script" "$tmp/fifo.brevik"
expect 2 'cannot read /dev/null: it is a character device' "$script" --report /dev/null
cp "$answers/ospf.script" "$tmp/-x.brevik"
expect 0 'Chapter 3 OSPF Challenge \[ospf\]: 16 of 16 tasks' sh -c "cd '$tmp' && '$script' --report -- -x.brevik"
expect 2 "Unknown option '-x.brevik'. To name the file '-x.brevik', put -- before it" sh -c "cd '$tmp' && '$script' --report -x.brevik"
expect 2 "Unknown option '-y.brevik'.\$" sh -c "cd '$tmp' && '$script' --report -y.brevik"
# A folder: the recordings under it, in subfolders too; other files left out and named.
mkdir -p "$tmp/class/week2"
cp "$answers/ospf.script" "$tmp/class/week2/ann.brevik"
cp "$answers/bgp.script" "$tmp/class/bo.brevik"
echo notes >"$tmp/class/notes.txt"
expect 0 'week2/ann.brevik +16/16 +\(5/15\) +16/16 100%' "$script" --report "$tmp/class"
expect 0 'left out 1 file not named \*.brevik: .*/class/notes.txt' "$script" --report "$tmp/class"
expect 2 'the folder .*/class/week2/empty holds no recording' sh -c "mkdir -p '$tmp/class/week2/empty' && '$script' --report '$tmp/class/week2/empty'"
expect 2 '--report is given more than once' "$script" --report --report=json "$answers/isis.script"
# After "--" a word that looks like an option is a file.
expect 2 "cannot read --report" "$script" -- --report
expect 2 'cannot be combined' "$script" --trace --report "$answers/isis.script"
expect 0 'Router A, privileged EXEC: "Router# conf t" -> priv.configure-terminal' "$script" --trace "$answers/isis.script"

# --hints: a lab's hint sheet from its model answer.
expect 0 '^  Hint 2: On Router A, in global configuration, at the Router\(config\)# prompt: type "ip route 10.10.10.0 255.255.255.0 fa0/2"' "$script" --hints static-routes
expect 0 '^static-vlan.16  ' "$script" --hints=static-vlan
expect 2 "Unknown lab 'rip' \\(brevik-script --list-labs names them\\)" "$script" --hints rip
expect 2 "Missing value after '--hints'" "$script" --hints
expect 2 "Unexpected argument 'x' \\(--hints takes a lab id only\\)" "$script" --hints ospf x
printf '# brevik-recording 3\nline\nhover Form1\n' >"$tmp/later.brevik"
expect 2 'line 3: unknown event .hover.: the recording was made by a later version of Brevik' "$script" "$tmp/later.brevik"

if [ -n "$brevik" ]; then
  nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
  expect 0 'Usage: .*brevik \[options\]' "${nodisplay[@]}" "$brevik" --help
  expect 0 '^brevik [0-9]+\.[0-9]+$' "${nodisplay[@]}" "$brevik" --version
  expect 0 '^License GPLv3\+: GNU GPL version 3 or later' "${nodisplay[@]}" "$brevik" --version
  expect 0 'Options of the window system' "${nodisplay[@]}" "$brevik" --help-all
  expect 2 "Unknown option 'bogus'" "${nodisplay[@]}" "$brevik" --bogus
  expect 2 "cannot open x: cannot read x: No such file" "${nodisplay[@]}" "$brevik" x  # a recording opened alone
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
  if [ -e /dev/full ]; then expect 2 'cannot record to /dev/full: it is a character device' "${nodisplay[@]}" "$brevik" --record /dev/full; fi
  # A FIFO is refused by what it is, never waited on.
  expect 2 'cannot record to .*fifo.brevik: it is a FIFO' timeout 20 "${nodisplay[@]}" "$brevik" --record "$tmp/fifo.brevik"
  expect 2 'cannot replay .*fifo.brevik: cannot read .*: it is a FIFO' timeout 20 "${nodisplay[@]}" "$brevik" --replay "$tmp/fifo.brevik"
  expect 1 '^brevik: no display to open' "${nodisplay[@]}" "$brevik" --record "$tmp/new.brevik"
  [ ! -e "$tmp/new.brevik" ] || { echo "FAIL: a recording without a display was left behind" >&2; failures=$((failures + 1)); }
  # --replay: what does not play is refused with its line; the options that go together.
  expect 2 "cannot replay .*bad.brevik: line 3: unknown event 'frob'" "${nodisplay[@]}" "$brevik" --replay "$tmp/bad.brevik"
  expect 2 'cannot replay .*: cannot read .*missing.brevik' "${nodisplay[@]}" "$brevik" --replay "$tmp/missing.brevik"
  expect 2 'later version' "${nodisplay[@]}" "$brevik" --replay "$tmp/later.brevik"
  expect 2 '--speed goes with --replay' "${nodisplay[@]}" "$brevik" --speed 2
  # --speed from 0.01 to 1000; a repeated option is refused; "--" ends the options.
  for speed in 0 0.009 1000.5 1e9 -2 inf nan fast; do
    expect 2 "--speed takes a number from 0.01 to 1000, such as 2 or 0.5, not '$speed'" \
      "${nodisplay[@]}" "$brevik" --replay "$tmp/bad.brevik" --speed "$speed"
  done
  # In range, the speed is taken and the recording is looked at next.
  for speed in 0.01 1000 2; do
    expect 2 "cannot replay .*bad.brevik: line 3" "${nodisplay[@]}" "$brevik" --replay "$tmp/bad.brevik" --speed "$speed"
  done
  expect 2 '--speed is given more than once' "${nodisplay[@]}" "$brevik" --replay "$tmp/bad.brevik" --speed 2 --speed 3
  expect 2 '--replay is given more than once' "${nodisplay[@]}" "$brevik" --replay "$tmp/bad.brevik" --replay "$tmp/bad.brevik"
  expect 2 '--record is given more than once' "${nodisplay[@]}" "$brevik" --record "$tmp/a.brevik" --record "$tmp/b.brevik"
  expect 2 "unexpected argument '$tmp/a.brevik'" "${nodisplay[@]}" "$brevik" -- --record "$tmp/a.brevik"
  expect 2 "unexpected argument 'offscreen'" "${nodisplay[@]}" "$brevik" -- -platform offscreen
  expect 2 '--record and --replay cannot be used together' "${nodisplay[@]}" "$brevik" --record "$tmp/r.brevik" --replay "$tmp/bad.brevik"
  expect 2 'Missing value after .--record' "${nodisplay[@]}" "$brevik" --record
  expect 0 '--record <FILE>' "${nodisplay[@]}" "$brevik" --help
  # --quiz and its seed: checked before any window opens.
  expect 0 '--quiz <QUIZ>' "${nodisplay[@]}" "$brevik" --help
  expect 2 '--seed goes with --quiz' "${nodisplay[@]}" "$brevik" --seed 5
  expect 2 "--quiz needs subnet or acl, not 'dns'" "${nodisplay[@]}" "$brevik" --quiz dns
  expect 2 "the seed 'abc' is not a number from 0 to 4294967295" "${nodisplay[@]}" "$brevik" --quiz subnet --seed abc
  expect 2 'the seed 4294967296 is out of range' "${nodisplay[@]}" "$brevik" --quiz acl --seed 4294967296
  expect 2 "the seed '-1' is not a number" "${nodisplay[@]}" "$brevik" --quiz acl --seed=-1
  expect 2 'Missing value after .--seed' "${nodisplay[@]}" "$brevik" --quiz subnet --seed
  expect 2 '--quiz and --replay cannot be used together' "${nodisplay[@]}" "$brevik" --quiz acl --replay "$tmp/bad.brevik"
  expect 1 '^brevik: no display to open' "${nodisplay[@]}" "$brevik" --quiz subnet --seed 42

  # Kept sessions: a session that cannot be continued is refused with the reason before any
  # window opens, and left as it is; nothing is kept when no display opens.
  export XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config"
  : >"$tmp/empty.brevik"
  [ -p "$tmp/fifo.brevik" ] || mkfifo "$tmp/fifo.brevik"
  cp "$tmp/bad.brevik" "$tmp/bad.before"
  expect 2 'cannot continue .*/missing.brevik: No such file or directory' "${nodisplay[@]}" "$brevik" --continue "$tmp/missing.brevik"
  expect 2 'cannot continue .*: it is a directory' "${nodisplay[@]}" "$brevik" --continue "$tmp"
  expect 2 'cannot continue .*fifo.brevik: it is a FIFO' "${nodisplay[@]}" timeout 10 "$brevik" --continue "$tmp/fifo.brevik"
  rm -f "$tmp/socket.brevik" "$tmp/loop-a.brevik" "$tmp/loop-b.brevik"
  python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$tmp/socket.brevik"
  ln -s loop-b.brevik "$tmp/loop-a.brevik"
  ln -s loop-a.brevik "$tmp/loop-b.brevik"
  expect 2 'cannot continue .*socket.brevik: it is a socket, not a regular file' "${nodisplay[@]}" "$brevik" --continue "$tmp/socket.brevik"
  expect 2 'cannot continue .*loop-a.brevik: it is a symbolic link that leads round in a loop' "${nodisplay[@]}" "$brevik" --continue "$tmp/loop-a.brevik"
  expect 2 'cannot continue .*empty.brevik: it is not a recording: it holds no event' "${nodisplay[@]}" "$brevik" --continue "$tmp/empty.brevik"
  expect 2 "cannot continue .*bad.brevik: line 3: unknown event 'frob'" "${nodisplay[@]}" "$brevik" --continue "$tmp/bad.brevik"
  expect 2 'later version of Brevik' "${nodisplay[@]}" "$brevik" --continue "$tmp/later.brevik"
  cmp -s "$tmp/bad.brevik" "$tmp/bad.before" || { echo "FAIL: a session that cannot be continued was changed" >&2; failures=$((failures + 1)); }
  expect 2 'there is no kept session to continue in .*/data/brevik/sessions' "${nodisplay[@]}" "$brevik" --continue
  expect 2 "unexpected argument 'b'" "${nodisplay[@]}" "$brevik" --continue a b
  expect 2 "unexpected argument 'b'" "${nodisplay[@]}" "$brevik" a b
  expect 2 '--continue and --record cannot be used together' "${nodisplay[@]}" "$brevik" --continue a --record b
  expect 2 '--continue and --replay cannot be used together' "${nodisplay[@]}" "$brevik" --continue a --replay b
  expect 2 '--continue and --no-keep cannot be used together' "${nodisplay[@]}" "$brevik" --continue a --no-keep
  expect 1 '^brevik: no display to open' "${nodisplay[@]}" "$brevik"
  [ ! -e "$tmp/data/brevik/sessions" ] || [ -z "$(ls -A "$tmp/data/brevik/sessions")" ] ||
    { echo "FAIL: a session was kept without a display" >&2; failures=$((failures + 1)); }

  # Offscreen: a session cut by a power cut goes on after its last whole event, with a note, in
  # the same file; a second copy of the program cannot continue it meanwhile (it waits 3 s for a
  # copy that was just killed to let go, and is refused after that).
  printf '# brevik-recording 1\n# Recorded by test\nline\nline en\nclick Form1.Comm' >"$tmp/cut.brevik"
  QT_QPA_PLATFORM=offscreen timeout 8 "$brevik" --continue "$tmp/cut.brevik" 2>"$tmp/cut.err" &
  running=$!
  sleep 2
  expect 2 'cannot continue .*cut.brevik: another copy of Brevik is recording into it' env QT_QPA_PLATFORM=offscreen "$brevik" --continue "$tmp/cut.brevik"
  wait "$running"
  QT_QPA_PLATFORM=offscreen timeout 8 "$brevik" --record "$tmp/recorded.brevik" 2>/dev/null &
  running=$!
  sleep 2
  expect 2 'cannot continue .*recorded.brevik: another copy of Brevik is recording into it' env QT_QPA_PLATFORM=offscreen "$brevik" --continue "$tmp/recorded.brevik"
  wait "$running"
  grep -q 'the last line of .*cut.brevik was cut off' "$tmp/cut.err" || { echo "FAIL: no note of the cut line" >&2; failures=$((failures + 1)); }
  grep -q '^# Continued by brevik ' "$tmp/cut.brevik" || { echo "FAIL: the continued run is not in the same file" >&2; failures=$((failures + 1)); }
  expect 0 'Continued 1 time' "$script" --report "$tmp/cut.brevik"
  # --no-keep keeps nothing; the run recorded into the sessions folder otherwise.
  QT_QPA_PLATFORM=offscreen timeout 2 "$brevik" --no-keep 2>/dev/null
  [ ! -e "$tmp/data/brevik/sessions" ] || [ -z "$(ls -A "$tmp/data/brevik/sessions")" ] ||
    { echo "FAIL: --no-keep kept a session" >&2; failures=$((failures + 1)); }
  QT_QPA_PLATFORM=offscreen timeout 2 "$brevik" 2>/dev/null
  ls "$tmp/data/brevik/sessions/"*.brevik >/dev/null 2>&1 || { echo "FAIL: the session was not kept" >&2; failures=$((failures + 1)); }

  # Settings: the administrator's file wins over the user's, which fills in the rest; unknown
  # keys and bad values are named, the defaults stand, and the program starts.
  mkdir -p "$tmp/xdg1/Brevik" "$tmp/xdg2/Brevik" "$tmp/config/Brevik"
  printf '[General]\nkeepSessions=false\n' >"$tmp/xdg1/Brevik/brevik.conf"
  printf '[General]\nkeepSessions=true\nexamMinutes=30\ncolour=blue\n' >"$tmp/xdg2/Brevik/brevik.conf"
  printf '[General]\nkeepSessions=true\nexamMinutes=45\nhints=perhaps\n[Form1]\nmaximised=false\n' >"$tmp/config/Brevik/brevik.conf"
  export XDG_CONFIG_DIRS="$tmp/xdg1:$tmp/xdg2"
  expect 0 "^keepSessions=false.\\($tmp/xdg1/Brevik/brevik.conf, fixed by the administrator\\)" "${nodisplay[@]}" "$brevik" --settings
  expect 0 "^examMinutes=30.\\($tmp/xdg2/Brevik/brevik.conf" "${nodisplay[@]}" "$brevik" --settings
  expect 0 "unknown key 'colour' is left out" "${nodisplay[@]}" "$brevik" --settings
  expect 0 "line 4: hints=perhaps is not taken \\(true or false\\); the default stands" "${nodisplay[@]}" "$brevik" --settings
  expect 0 '^hints=true.\(default\)' "${nodisplay[@]}" "$brevik" --settings
  rm -rf "$tmp/data/brevik/sessions"
  QT_QPA_PLATFORM=offscreen timeout 2 "$brevik" 2>/dev/null
  [ ! -e "$tmp/data/brevik/sessions" ] || [ -z "$(ls -A "$tmp/data/brevik/sessions")" ] ||
    { echo "FAIL: a session was kept against the administrator's keepSessions=false" >&2; failures=$((failures + 1)); }
  unset XDG_CONFIG_DIRS
fi

echo "$failures failed"
[ "$failures" -eq 0 ]
