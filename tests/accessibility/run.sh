#!/usr/bin/env bash
# Runs the accessibility bus test under a private session bus. Exit status 77: skipped, with
# the reason on standard output.
set -u
command -v dbus-run-session >/dev/null || { echo "SKIPPED: dbus-run-session is not installed (./setup.sh installs it)"; exit 77; }
[ -x /usr/bin/python3 ] || { echo "SKIPPED: the system's python3 is not installed"; exit 77; }
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/bus_test.py" "$@"
