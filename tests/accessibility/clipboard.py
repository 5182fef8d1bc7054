"""A clipboard for the tests that paste into the real windows: a small program of its own holds
the text as the X clipboard's owner (the toolkit the screen reader already needs, so nothing
more to install) until it is stopped."""
import os
import subprocess
import sys

_HOLDER = """
import sys
import gi
gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
from gi.repository import Gdk, Gtk
text = sys.stdin.read()
clipboard = Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD)
clipboard.set_text(text, -1)
print("ready", flush=True)
Gtk.main()
"""


def hold_clipboard(text, env, start=subprocess.Popen):
    """Starts the holder through `start` (the caller's Popen wrapper, which keeps the child to
    stop it later) with `text` on the clipboard of env's DISPLAY; returns the process once the
    text is there. The holder stays off the accessibility bus."""
    holder = start(["/usr/bin/python3", "-c", _HOLDER], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                   env=dict(env, NO_AT_BRIDGE="1", GTK_A11Y="none"), text=True)
    holder.stdin.write(text)
    holder.stdin.close()
    if holder.stdout.readline().strip() != "ready":
        print("the clipboard holder did not start", file=sys.stderr, flush=True)
    return holder


if __name__ == "__main__" and len(sys.argv) > 1:  # by hand: holds its argument
    p = hold_clipboard(sys.argv[1], dict(os.environ))
    p.wait()
