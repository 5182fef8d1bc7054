#!/usr/bin/env bash
# What a connected screen reader costs the typing and the answers through the windows: the
# windows benchmark (brevik_recording_bench: typed lines through the real widgets, each
# answer redrawn) runs on an X server twice, without assistive technology and then with the
# accessibility bus on and a listener registered for every event a screen reader hears (the
# console's inserted text, the command line's keystrokes, focus, names and states), so that
# the program's bridge sends them all. Its "without recording" lines are the figures.
#
#   bench/accessibility_bench.sh BUILD_DIR [ROUNDS]      (a Release build)
set -euo pipefail
build="$1"
rounds="${2:-15}"
bench="$build/bench/brevik_recording_bench"
[ -x "$bench" ] || { echo "no $bench: build the target brevik_recording_bench" >&2; exit 1; }
exec dbus-run-session -- /usr/bin/python3 - "$bench" "$rounds" <<'PY'
import os, subprocess, sys, time
bench, rounds = sys.argv[1], sys.argv[2]
r, w = os.pipe()
xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                        pass_fds=(w,), stderr=subprocess.DEVNULL)
os.close(w)
display = ":" + os.fdopen(r).readline().strip()
env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
try:
    print("without assistive technology:", flush=True)
    subprocess.run([bench, rounds], env=env, check=True)
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                    "variant:boolean:true"], stdout=subprocess.DEVNULL, check=True)
    listener = subprocess.Popen(["/usr/bin/python3", "-c", """
import gi, sys
gi.require_version('Atspi', '2.0')
from gi.repository import Atspi
count = [0]
def on(e):
    count[0] += 1
l = Atspi.EventListener.new(on)
for k in ('object:text-changed', 'object:text-caret-moved', 'object:property-change', 'object:state-changed',
          'object:children-changed', 'focus:', 'window:'):
    l.register(k)
print('listening', flush=True)
Atspi.event_main()
"""], env=env, stdout=subprocess.PIPE, text=True)
    listener.stdout.readline()
    time.sleep(0.5)
    print("with a listener on the accessibility bus (as a screen reader):", flush=True)
    subprocess.run([bench, rounds], env=dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"), check=True)
    listener.terminate()
finally:
    xvfb.terminate()
PY
