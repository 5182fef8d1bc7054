#!/usr/bin/env bash
# From Return to the first answer line spoken by the screen reader (Orca, through
# speech-dispatcher writing each utterance to a file), over N commands: the screen reader test's
# desktop (its own X server, window manager, session bus and screen reader), a rejected command
# typed N times, each timed from the Return that xdotool sends to the moment the answer's first
# line is in the transcript (polled every 2 ms, so the figure includes the speech module's
# writing).
#
#   bench/orca_bench.sh BUILD_DIR [N]      (a Release build)
set -euo pipefail
build="$1"
n="${2:-100}"
[ -x "$build/brevik" ] || { echo "no $build/brevik: build the target brevik" >&2; exit 1; }
exec bash "$(dirname "$0")/../tests/accessibility/run.sh" --orca "$build/brevik" --bench "$n"
