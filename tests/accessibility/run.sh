#!/usr/bin/env bash
# Runs the accessibility bus test (or, with --orca first, the screen reader test) under a
# private session bus. Exit status 77: skipped, with the reason on standard output.
set -u
test=bus_test.py
if [ "${1:-}" = "--orca" ]; then
  test=orca_test.py
  shift
fi
command -v dbus-run-session >/dev/null || { echo "SKIPPED: dbus-run-session is not installed (./setup.sh installs it)"; exit 77; }
[ -x /usr/bin/python3 ] || { echo "SKIPPED: the system's python3 is not installed"; exit 77; }
# The accessibility bus that the session bus starts puts its socket under XDG_RUNTIME_DIR (else
# under ~/.cache, shared with every other run on the machine): a private one for each run.
runtime="$(mktemp -d "${TMPDIR:-/tmp}/brevik-a11y-run-XXXXXX")"
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
# The screen reader stops every other copy of itself that it finds running for the same user
# (and will not start beside one): in a process namespace of its own, where one can, it sees only
# the test's (and whatever the test leaves running ends with it).
isolate=()
if unshare --pid --fork --mount-proc true 2>/dev/null; then
  isolate=(unshare --pid --fork --mount-proc)
fi
XDG_RUNTIME_DIR="$runtime" "${isolate[@]}" dbus-run-session -- /usr/bin/python3 -u "$(dirname "$0")/$test" "$@"
