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
exec dbus-run-session -- /usr/bin/python3 -u "$(dirname "$0")/$test" "$@"
