#!/usr/bin/env bash
# From Return to the first answer line spoken by the screen reader (Orca, through
# speech-dispatcher writing each utterance to a file), over N commands: the screen reader test's
# desktop (its own X server, window manager, session bus and screen reader), an interface
# listing ('sh ip int brief', answered at once) typed N times, each timed from the Return that
# xdotool sends, once the program and the screen reader are idle, to the moment the answer's
# first line is in the transcript (polled every 2 ms, so the figure includes the speech
# module's writing).
#
#   bench/orca_bench.sh BUILD_DIR [N]      (a Release build)
#
# With --load LINES after N: the program's processor time per keystroke and a paste of commands
# whose answers make LINES lines, timed with the screen reader connected, then again without a
# screen reader (assistive technology off). Needs python3-tk for the clipboard.
set -euo pipefail
build="$1"
n="${2:-100}"
[ -x "$build/brevik" ] || { echo "no $build/brevik: build the target brevik" >&2; exit 1; }
if [ "${3:-}" = "--load" ]; then
  lines="${4:-10000}"
  bash "$(dirname "$0")/../tests/accessibility/run.sh" --orca "$build/brevik" --load "$lines"
  exec bash "$(dirname "$0")/../tests/accessibility/run.sh" --orca "$build/brevik" --load "$lines" --no-reader
fi
exec bash "$(dirname "$0")/../tests/accessibility/run.sh" --orca "$build/brevik" --bench "$n"
