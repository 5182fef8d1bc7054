#!/usr/bin/python3
"""The windows as a screen reader hears them, over the real accessibility bus.

Started under a private session bus (dbus-run-session), it starts its own X server (Xvfb) with
a window manager (openbox), the accessibility bus and registry, and the program; then works a
lab by keyboard only (xdotool keys, never the mouse) while a listener on the bus checks that:
each answer line arrives as text inserted into the console, which is the focused terminal; each
keystroke is one inserted or deleted character of it; each tick is announced once; every control that can take the
keyboard has a name; and the focus is always on a named object.

Usage: bus_test.py PATH/TO/brevik. Exit status 77 (skipped) when the machine cannot run it: no
Xvfb, openbox, xdotool, accessibility bus or pyatspi.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from xserver import start_xvfb  # noqa: E402
from clipboard import hold_clipboard  # noqa: E402

SKIP = 77


def skip(why):
    print(f"SKIPPED: {why}")
    sys.exit(SKIP)


for tool in ("Xvfb", "openbox", "xdotool"):
    if not shutil.which(tool):
        skip(f"{tool} is not installed (./setup.sh installs it)")
if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
    skip("no session bus: run under dbus-run-session")
try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
except (ImportError, ValueError) as e:
    skip(f"the accessibility client library is missing ({e}); ./setup.sh installs python3-pyatspi")

program = sys.argv[1]
failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


# ---------------------------------------------------------------- the desktop

scratch = tempfile.mkdtemp(prefix="brevik-a11y-")
children = []


def start(args, **kw):
    p = subprocess.Popen(args, **dict(dict(stdin=subprocess.DEVNULL), **kw))
    children.append(p)
    return p


display = start_xvfb(start)
if not display:
    skip("Xvfb could not start")
os.environ["DISPLAY"] = ":" + display
env = dict(os.environ, XDG_CONFIG_HOME=scratch, HOME=scratch, QT_QPA_PLATFORM="xcb",
           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", NO_AT_BRIDGE="0")
start(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
# The window manager manages the screen before the program's windows appear.
for _ in range(50):
    if subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True,
                      text=True).stdout.strip().endswith("window id # 0x0") is False and \
            "window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                                          capture_output=True, text=True).stdout:
        break
    time.sleep(0.1)
# The accessibility bus: told on, so that the toolkit's bridge speaks.
subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                "variant:boolean:true"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
if Atspi.init() not in (0, 1):
    skip("the accessibility bus cannot be reached")
# A busy machine (the other tests run beside this one) answers slowly: wait for each call
# rather than take a late answer for no answer.
Atspi.set_timeout(20000, 30000)

# ---------------------------------------------------------------- the listener

inserted = []   # (console name, text) of the consoles
edits = []      # (kind, text) of the command line
announced = []  # texts of notifications shown
focused = []    # (role, name) of every object that took the focus
hidden = []     # (event, role, name) of what hidden objects told


def on_event(event):
    try:
        source = event.source
        role = source.get_role_name()
        name = source.get_name() or ""
        kind = event.type
        # (A window built hidden names its controls once, before the list is cleared.)
        if kind.split(":")[1] == "text-changed" or kind.startswith("object:state-changed:checked") or \
                kind.startswith("object:property-change"):
            if not source.get_state_set().contains(Atspi.StateType.SHOWING):
                hidden.append((kind, role, name))
        if kind.startswith("object:text-changed:"):
            text = event.any_data if isinstance(event.any_data, str) else ""
            if role == "terminal":
                edits.append((kind.rsplit(":", 1)[1], text))
                if kind.endswith("insert"):
                    inserted.append((name, text))
        elif kind.startswith("object:state-changed:showing") and event.detail1 == 1 and role == "notification":
            announced.append(name)
        elif kind.startswith("object:state-changed:focused") and event.detail1 == 1:
            focused.append((role, name))
    except Exception as e:  # an object gone meanwhile
        print("listener:", e, flush=True)


listener = Atspi.EventListener.new(on_event)
for kind in ("object:text-changed:insert", "object:text-changed:delete", "object:state-changed:showing",
             "object:state-changed:focused", "object:state-changed:checked", "object:property-change"):
    listener.register(kind)


def pump(seconds=0.3):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def keys(*names, wait=0.35):
    for k in names:
        subprocess.run(["xdotool", "key", k], env=env, check=True)
        pump(0.08)
    pump(wait)


def type_line(text, wait=0.6):
    if text:
        subprocess.run(["xdotool", "type", "--delay", "15", text], env=env, check=True)
    keys("Return", wait=wait)


def app():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        a = desktop.get_child_at_index(i)
        if a and a.get_name() == "brevik":
            return a
    return None


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.get_child_count()):
        yield from walk(node.get_child_at_index(i), depth + 1)


def find(predicate):
    a = app()
    for node in walk(a):
        try:
            if predicate(node):
                return node
        except Exception:
            pass
    return None


def console_text():
    term = find(lambda n: n.get_role_name() == "terminal" and n.get_state_set().contains(Atspi.StateType.SHOWING))
    if not term:
        return None, []
    t = term
    text = Atspi.Text.get_text(t, 0, Atspi.Text.get_character_count(t))
    return term.get_name(), text.split("\n")  # the screen lines, then the command line


def last_focus():
    return focused[-1] if focused else (None, None)


def focused_objects():
    """Every object of the program, shown or not, that says it has the keyboard."""
    out = []
    for node in walk(app()):
        try:
            if node.get_state_set().contains(Atspi.StateType.FOCUSED):
                out.append((node.get_role_name(), node.get_name()))
        except Exception:
            pass
    return out


def expect_one_focused(what):
    now = focused_objects()
    if len(now) != 1:
        fail(f"{what}: {len(now)} objects are focused: {now!r}")


def tab_to(name, key="Tab", tries=30):
    for _ in range(tries):
        if last_focus()[1] == name:
            return True
        keys(key, wait=0.15)
    return last_focus()[1] == name


# ---------------------------------------------------------------- the lab

# What the program prints goes to a file (a pipe nobody reads would stop it once full), shown
# when something failed.
program_log = open(os.path.join(scratch, "brevik.log"), "w+")
brevik = start([program], env=env, stdout=program_log, stderr=subprocess.STDOUT)
try:
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline and not (app() and console_text()[0]):
        pump(0.3)
    if not app():
        fail("the program never appeared on the accessibility bus")
        raise SystemExit
    # The command line has the keyboard at start.
    deadline = time.monotonic() + 15
    line = None
    while time.monotonic() < deadline:
        line = find(lambda n: n.get_role_name() == "terminal"
                    and n.get_state_set().contains(Atspi.StateType.FOCUSED))
        if line:
            break
        pump(0.3)
    if not line:
        fail("the console (the terminal) does not have the keyboard at start")
    pump(0.5)

    def snapshot():
        return console_text()[1]

    def expect_lines_told(what, before):
        """The lines that scrolled into the console since `before` arrived as its inserted text
        (the typed line as the keystrokes that made it, the answer as text inserted at the end)."""
        _, after = console_text()
        n = len(after) - 1  # the screen lines
        shift = next((k for k in range(n + 1) if before[k:n] == after[:n - k]), n)
        told = "".join(t for _, t in inserted).replace("\n", "")
        new_lines = after[n - shift:] if shift else []
        # The command line moved up with what was typed into it: told as it was typed.
        new_lines = [l for l in new_lines if not (before[-1].strip() and l.startswith(before[-1]))] or [after[-1]]
        if not new_lines:
            fail(f"{what}: nothing new on the console")
        for line in new_lines:
            if line not in told:
                fail(f"{what}: the console line {line!r} was never told (told: {told[-300:]!r})")

    # The answers of the console, told line by line.
    inserted.clear()
    before = snapshot()
    type_line("")
    expect_lines_told("Return at the greeting", before)
    inserted.clear()
    before = snapshot()
    type_line("sh clock", wait=1.5)
    expect_lines_told("sh clock", before)

    # One character per keystroke at the command line.
    edits.clear()
    keys("x", "y", "BackSpace", "BackSpace", wait=0.4)
    if edits != [("insert", "x"), ("insert", "y"), ("delete", "y"), ("delete", "x")]:
        fail(f"the keystrokes were told as {edits!r}")

    # The challenge list from the keyboard: Alt+S, Down, Return (Static Routes).
    keys("alt+s")
    if last_focus()[0] != "list":
        fail(f"Alt+S: the focus is on {last_focus()!r}, not the challenge list")
    keys("Down", "Return", wait=1.0)
    # The checklist it opened has the keyboard, on its first task; Escape gives it back to the
    # console and leaves the checklist open.
    if last_focus()[0] != "check box":
        fail(f"after choosing: the focus is on {last_focus()!r}, not the checklist")
    keys("Escape", wait=0.6)
    if last_focus()[0] != "terminal":
        fail(f"Escape on the checklist: the focus is on {last_focus()!r}")
    # The challenge list (hidden again) and the windows keep no focused state beside the
    # command line.
    expect_one_focused("back at the console after the checklist")

    # A router chosen by keyboard: the tick is announced once.
    announced.clear()
    keys("alt+1", wait=0.6)
    keys("alt+1", wait=0.6)
    if announced != ["ticked: Router A Selected"]:
        fail(f"selecting Router A announced {announced!r}")
    name, _ = console_text()
    if name != "Router A console":
        fail(f"the console is named {name!r}")

    # The host's gateway from the keyboard: Alt+T, Tab to Host 1, Return, F6 to its dialog,
    # Tab to the gateway, type it, Return presses OK.
    keys("alt+t", wait=0.6)
    if not tab_to("Host 1"):
        fail(f"Tab never reached Host 1 in the topology (focus {last_focus()!r})")
    keys("Return", wait=0.6)
    for _ in range(6):
        if last_focus()[1] == "IP address":
            break
        keys("F6", wait=0.3)
    if not tab_to("Default gateway"):
        fail(f"the host dialog's gateway was never reached (focus {last_focus()!r})")
    subprocess.run(["xdotool", "type", "--delay", "15", "10.10.20.250"], env=env, check=True)
    keys("Return", wait=0.6)

    # Log in and configure FA 0/0: its tick is announced.
    keys("Escape") if last_focus()[0] != "terminal" else None
    announced.clear()
    hidden.clear()  # (the windows built hidden at start tell their first texts once)
    for command in ("", "en", "Tacos", "conf t", "int fa0/0", "ip address 10.10.20.250 255.255.255.0"):
        inserted.clear()
        before = snapshot()
        type_line(command, wait=1.5)
        expect_lines_told(f"the line {command!r}", before)
    # The hidden checklists, cards and dialogs said nothing while the student typed.
    if hidden:
        import collections
        fail(f"hidden objects told {len(hidden)} events: {collections.Counter(hidden).most_common(12)!r}")
    for task in ("ticked: Default Gateway is configured", "ticked: FA 0/0 is Configured"):
        count = sum(1 for a in announced if a.startswith(task))
        if count != 1:
            fail(f"{task!r} was announced {count} times (announced: {announced!r}; console {snapshot()[-6:]!r})")

    # A paste of 150 commands, answered in one go, is told as its net change: the screen it
    # left, in a few changes, not three for each command (a screen reader would read them long
    # after they were gone).
    type_line("end", wait=1.0)
    holder = hold_clipboard("sh ip int brief\n" * 150, env, lambda args, **kw: start(args, **kw))
    inserted.clear()
    edits.clear()
    before = snapshot()
    keys("ctrl+v", wait=2.0)
    holder.terminate()
    print(f"the paste was told in {len(edits)} changes", flush=True)
    if len(edits) > 6:
        fail(f"a paste of 150 commands was told in {len(edits)} changes: {[k for k, _ in edits][:20]!r}")
    expect_lines_told("the paste", before)

    # The topology's Router A opens its card; F6 reaches the card, Escape closes it.
    keys("alt+t", wait=0.6)
    if not tab_to("Router A"):
        fail(f"Tab never reached Router A in the topology (focus {last_focus()!r})")
    keys("Return", wait=0.6)

    # Every control that can take the keyboard, in every window now open, has a name; every
    # window is a window or a dialog with a name.
    unnamed = []
    windows = 0
    for node in walk(app()):
        try:
            states = node.get_state_set()
            role = node.get_role_name()
            if role in ("frame", "window", "dialog") and states.contains(Atspi.StateType.SHOWING):
                windows += 1
                if not node.get_name():
                    unnamed.append(f"window {role} {node.get_name()!r}")
            if states.contains(Atspi.StateType.FOCUSABLE) and states.contains(Atspi.StateType.SHOWING) \
                    and not node.get_name():
                unnamed.append(f"{role} in {node.get_parent().get_name()!r}")
        except Exception:
            pass
    # No nameless button or picture stands among a window's controls (a click area beneath them,
    # a picture that only decorates are not in the tree).
    for window in walk(app()):
        try:
            if window.get_role_name() not in ("frame", "window", "dialog"):
                continue
            for i in range(window.get_child_count()):
                c = window.get_child_at_index(i)
                if c.get_role_name() in ("push button", "filler") and not c.get_name() and \
                        c.get_state_set().contains(Atspi.StateType.SHOWING):
                    unnamed.append(f"{c.get_role_name()} in the window {window.get_name()!r}")
        except Exception:
            pass
    if unnamed:
        fail(f"unnamed: {unnamed!r}")
    if windows < 3:
        fail(f"only {windows} windows were found on the bus")

    for _ in range(8):
        if last_focus()[1] and "not configured" in last_focus()[1] or "configured" in (last_focus()[1] or ""):
            break
        keys("F6", wait=0.3)
    if not (last_focus()[1] or "").endswith("configured"):
        fail(f"F6 never reached the address card (focus {last_focus()!r})")
    keys("Escape", wait=0.5)
    if last_focus()[0] != "terminal":
        fail(f"Escape on the card left the focus on {last_focus()!r}")
    # Shift+F6 back to the topology, Escape closes it.
    for _ in range(8):
        keys("shift+F6", wait=0.3)
        if last_focus()[1] and last_focus()[1].startswith("Network"):
            break
    keys("Escape", wait=0.5)
    if last_focus()[0] != "terminal":
        fail(f"Escape on the topology left the focus on {last_focus()!r}")
    expect_one_focused("back at the console after the topology")

    # The focus was always on a named object.
    nameless = [f for f in focused if not f[1]]
    if nameless:
        fail(f"the focus went to unnamed objects: {nameless!r}")
    print(f"{len(inserted)} lines told in the last steps, {len(focused)} focus moves, announced {announced!r}")
    if brevik.poll() is not None:
        fail(f"the program ended during the lab (status {brevik.returncode})")
finally:
    if failures:
        program_log.seek(0)
        print("the program printed:\n" + "".join(program_log.readlines()[-40:]), flush=True)
    for p in reversed(children):
        p.terminate()
    for p in reversed(children):
        try:
            p.wait(timeout=5)
        except subprocess.TimeoutExpired:
            p.kill()
    if os.environ.get("BREVIK_KEEP_SCRATCH"):  # for a look at the program's output and settings
        print("kept", scratch)
    else:
        shutil.rmtree(scratch, ignore_errors=True)

if failures:
    print(f"{len(failures)} failures")
    sys.exit(1)
print("the lab was worked by keyboard, every answer and tick was told")
