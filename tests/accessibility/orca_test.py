#!/usr/bin/python3
"""The windows as a blind student hears them, through the screen reader itself.

Started under a private session bus (dbus-run-session), it starts its own X server (Xvfb) with a
window manager (openbox), the accessibility bus and registry, the screen reader (Orca) with a
private home, and speech-dispatcher configured there with one output module that appends every
utterance to a file, the transcript (no sound is made). Then it works a lab by keys only
(xdotool) and asserts what was spoken: each answer line after its command, the pager's pause
line and the page after it, a dialogue question, a tick, the checklist, the topology and a card,
a quiz question and its result, and the typed keys echoed without the line read again.

Usage: orca_test.py PATH/TO/brevik [--restart]. With --restart the screen reader is started
after the program, stopped and started again while it runs: the console is spoken again from
the next line. On failure the transcript is printed. Exit status 77 (skipped) when the machine
cannot run it (./setup.sh installs everything it needs).
"""
import os
import re
import shutil
import signal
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


for tool in ("Xvfb", "openbox", "xdotool", "orca", "speech-dispatcher", "xprop"):
    if not shutil.which(tool):
        skip(f"{tool} is not installed (./setup.sh installs it)")
if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
    skip("no session bus: run under dbus-run-session")
try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi  # noqa: F401  (the screen reader needs the same library)
except (ImportError, ValueError) as e:
    skip(f"the accessibility client library is missing ({e}); ./setup.sh installs python3-pyatspi")

program = sys.argv[1]
restart = "--restart" in sys.argv[2:]
# --bench N: instead of the lab, N commands, each timed from its Return to the first answer line
# spoken (bench/orca_bench.sh).
bench = int(sys.argv[sys.argv.index("--bench") + 1]) if "--bench" in sys.argv[2:] else 0
# --load N [--no-reader]: the cost of typing (the program's processor time per keystroke) and of
# a paste of commands whose answers make N lines, with the screen reader connected or (with
# --no-reader) with no screen reader and assistive technology off (bench/orca_bench.sh --load).
load = int(sys.argv[sys.argv.index("--load") + 1]) if "--load" in sys.argv[2:] else 0
no_reader = "--no-reader" in sys.argv[2:]
failures = []
started = time.monotonic()


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


# ---------------------------------------------------------------- a private desktop

scratch = tempfile.mkdtemp(prefix="brevik-orca-")
home = os.path.join(scratch, "home")
config = os.path.join(home, ".config")
data = os.path.join(home, ".local", "share")
runtime = os.path.join(scratch, "runtime")
for d in (home, config, data, runtime, os.path.join(scratch, "speechd-log")):
    os.makedirs(d, exist_ok=True)
os.chmod(runtime, 0o700)
transcript_path = os.path.join(scratch, "transcript.txt")
open(transcript_path, "w").close()

# speech-dispatcher: one output module, which appends each utterance to the transcript.
speechd = os.path.join(config, "speech-dispatcher")
os.makedirs(os.path.join(speechd, "modules"))
with open(os.path.join(speechd, "speechd.conf"), "w") as f:
    f.write(f'LogLevel 3\nLogDir "{scratch}/speechd-log"\nAudioOutputMethod "libao"\n'
            'AddModule "transcript" "sd_generic" "transcript.conf"\nDefaultModule transcript\n'
            'LanguageDefaultModule "en" "transcript"\nTimeout 0\n')
with open(os.path.join(speechd, "modules", "transcript.conf"), "w") as f:
    # $DATA is the utterance, single-quoted by the module; each one ends with a line feed.
    f.write("Debug 0\n"
            f"GenericExecuteSynth \"printf '%s\\\\n' \\'$DATA\\' >> {transcript_path}\"\n"
            # Whole utterances: no cutting into chunks at punctuation or length.
            'GenericMaxChunkLength 1000000\nGenericDelimiters "\u00a4"\n'
            'GenericLanguage "en" "en" "utf-8"\nAddVoice "en" "MALE1" "transcript"\nDefaultVoice "transcript"\n')
with open(os.path.join(home, ".libao"), "w") as f:
    f.write("default_driver=null\n")  # and no sound card, should anything play

env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=config, XDG_DATA_HOME=data, XDG_RUNTIME_DIR=runtime,
           XDG_CACHE_HOME=os.path.join(home, ".cache"), QT_QPA_PLATFORM="xcb", GTK_MODULES="",
           NO_AT_BRIDGE="0", LANG="C.UTF-8", LANGUAGE="en")
env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)  # the program learns of the screen reader from the bus
env.pop("QT_ACCESSIBILITY", None)
children = []


def track(p):
    children.append(p)
    return p


def start(args, **kw):
    return track(subprocess.Popen(args, stdin=subprocess.DEVNULL, env=env, start_new_session=True, **kw))


display = start_xvfb(start, "1600x1000x24")
if not display:
    skip("Xvfb could not start")
env["DISPLAY"] = ":" + display
start(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
for _ in range(50):
    if "window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                                     capture_output=True, text=True).stdout:
        break
    time.sleep(0.1)
# The accessibility bus, told on, as a desktop does for its screen reader.
subprocess.run(["true"] if no_reader else ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                "variant:boolean:true"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

orca_log = os.path.join(scratch, "orca.log")
orca = None


def start_speech():
    """speech-dispatcher as a desktop runs it: its own process, which the screen reader
    connects to (and which outlives the screen reader when that one is stopped)."""
    start(["speech-dispatcher", "--run-daemon", "--timeout", "0", "--communication-method", "unix_socket",
           "--socket-path", os.path.join(runtime, "speech-dispatcher", "speechd.sock")],
          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    sock = os.path.join(runtime, "speech-dispatcher", "speechd.sock")
    for _ in range(100):
        if os.path.exists(sock):
            return
        time.sleep(0.1)
    fail("speech-dispatcher did not start")


def start_orca():
    global orca
    args = ["orca", "--replace"]
    if os.environ.get("BREVIK_ORCA_DEBUG"):
        args += ["--debug-file", os.path.join(scratch, f"orca-debug-{len(children)}.out")]
    orca = start(args, stdout=open(orca_log, "a"), stderr=subprocess.STDOUT)


def stop_orca():
    global orca
    if orca and orca.poll() is None:
        os.killpg(orca.pid, signal.SIGTERM)
        try:
            orca.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(orca.pid, signal.SIGKILL)
    orca = None


# ---------------------------------------------------------------- the transcript

def transcript():
    with open(transcript_path, encoding="utf-8", errors="replace") as f:
        return f.read()


def said_since(mark):
    return transcript()[mark:]


def settle(mark=None, quiet=0.6, limit=8.0):
    """Waits until the screen reader has said something since `mark` (when given) and then
    nothing more for `quiet` seconds. Returns when it last spoke (monotonic seconds)."""
    end = time.monotonic() + limit
    size = len(transcript())
    last = time.monotonic()
    while time.monotonic() < end:
        time.sleep(0.05)
        now = len(transcript())
        if now != size:
            size, last = now, time.monotonic()
        elif time.monotonic() - last >= quiet and (mark is None or size > mark):
            return last
    return last


def norm(text):
    return re.sub(r"\s+", " ", text).strip()


def expect_in_order(what, mark, lines):
    """Each of `lines` was spoken since `mark`, in this order."""
    spoken = norm(said_since(mark))
    at = 0
    for line in lines:
        n = norm(line)
        if not n:
            continue
        i = spoken.find(n, at)
        if i < 0:
            fail(f"{what}: {line!r} was not spoken in its place (spoken since: {spoken[:600]!r})")
            return
        at = i + len(n)


def count_spoken(mark, text):
    return norm(said_since(mark)).count(norm(text))


def wait_for(what, mark, lines, timeout=15.0):
    """Waits until each of `lines` was spoken since `mark`, in this order; a failure when they
    never are. Then waits for the screen reader to fall quiet."""
    end = time.monotonic() + timeout
    while True:
        spoken = norm(said_since(mark))
        at, missing = 0, None
        for line in lines:
            n = norm(line)
            if not n:
                continue
            i = spoken.find(n, at)
            if i < 0:
                missing = line
                break
            at = i + len(n)
        if missing is None:
            settle(quiet=0.3, limit=3)
            return True
        if time.monotonic() > end:
            fail(f"{what}: {missing!r} was not spoken in its place (spoken since: {spoken[:700]!r})")
            return False
        time.sleep(0.1)


def count_spoken(mark, text):
    return norm(said_since(mark)).count(norm(text))


def keys(*names, wait=0.12):
    for k in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", k], env=env, check=True)
        time.sleep(wait)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], env=env, check=True)
    settle(quiet=0.3, limit=3)


# ---------------------------------------------------------------- what the console shows

def console_lines():
    """The console's text as the bus gives it (the terminal's lines, the command line last)."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        a = desktop.get_child_at_index(i)
        if not a or a.get_name() != "brevik":
            continue
        stack = [a]
        while stack:
            node = stack.pop()
            try:
                if node.get_role() == Atspi.Role.TERMINAL and \
                        node.get_state_set().contains(Atspi.StateType.SHOWING):
                    text = Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
                    return text.split("\n")
                for j in range(node.get_child_count()):
                    stack.append(node.get_child_at_index(j))
            except Exception:
                pass
    return []


def window_controls(title, timeout=5.0):
    """(role, name) of the shown controls of the program's window `title`, once it is there."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            a = desktop.get_child_at_index(i)
            if not a or a.get_name() != "brevik":
                continue
            for j in range(a.get_child_count()):
                w = a.get_child_at_index(j)
                try:
                    if w.get_name() != title or not w.get_state_set().contains(Atspi.StateType.SHOWING):
                        continue
                    out = []
                    for k in range(w.get_child_count()):
                        c = w.get_child_at_index(k)
                        if c.get_state_set().contains(Atspi.StateType.SHOWING):
                            out.append((c.get_role_name(), c.get_name()))
                    return out
                except Exception:
                    pass
        time.sleep(0.2)
    return []


def new_lines(before, after):
    """The lines of `after` that scrolled in since `before` (the command line included)."""
    n = len(before) - 1  # the screen lines; the command line follows them
    for k in range(n + 1):
        if len(after) == len(before) and before[k:n] == after[:n - k]:
            lines = after[n - k:]
            # The command line moved up as it was: heard as it was typed, not again.
            return lines[1:] if k and lines[0] == before[-1] else lines
    return after


def command(text, what=None, expect=None, timeout=15.0):
    """Types a console command and Return; waits until each new line of the console (or the
    lines `expect`) was spoken, in order. Returns the new lines."""
    if text:
        type_text(text)
    before = console_lines()
    mark = len(transcript())
    keys("Return")
    deadline = time.monotonic() + timeout
    after = before
    while time.monotonic() < deadline:  # the answer may wait out a pause
        time.sleep(0.2)
        after = console_lines()
        if after != before and after[-1].strip():
            time.sleep(0.2)
            after = console_lines()
            break
    lines = expect if expect is not None else [l for l in new_lines(before, after) if l.strip()]
    wait_for(what or f"the command {text!r}", mark, lines, timeout)
    return lines


# ---------------------------------------------------------------- the lab

program_log = open(os.path.join(scratch, "brevik.log"), "w+")
brevik = None


def lab():
    global brevik
    Atspi.init()
    os.makedirs(os.path.join(runtime, "speech-dispatcher"), exist_ok=True)
    start_speech()
    if load:
        return load_bench()
    if not restart:
        start_orca()
        wait_for("the screen reader's start", 0, ["Screen reader on"], timeout=25)
    brevik = start([program, "--no-keep"], stdout=program_log, stderr=subprocess.STDOUT)
    if restart:
        time.sleep(2.0)
        start_orca()
    wait_for("the console at start", 0, ["Brevik", "Router A console", "Press RETURN to get started!"], timeout=25)
    print(f"started in {time.monotonic() - started:.1f} s", flush=True)

    command("", expect=["Router>"])

    if bench:
        # An interface listing, answered at once, its first line its heading.
        command("en", expect=["Password:"])
        command("Tacos", expect=["Router#"])
        answer = "Interface"
        times = []
        for i in range(bench):
            type_text("sh ip int brief")
            # The typed line is on the console and its echo spoken: the program and the screen
            # reader are idle when Return is pressed.
            for _ in range(50):
                if console_lines() and console_lines()[-1].rstrip().endswith("sh ip int brief"):
                    break
                time.sleep(0.05)
            settle(quiet=0.5, limit=3)
            mark = len(transcript())
            t0 = time.monotonic()
            subprocess.run(["xdotool", "key", "Return"], env=env, check=True)
            while answer not in said_since(mark) and time.monotonic() - t0 < 10:
                time.sleep(0.002)
            times.append((time.monotonic() - t0) * 1000)
            settle(quiet=0.3, limit=3)
        times.sort()
        print(f"Return to the first answer line spoken, {bench} commands: median {times[len(times) // 2]:.0f} ms, "
              f"fastest {times[0]:.0f} ms, slowest {times[-1]:.0f} ms", flush=True)
        return

    if restart:
        # Router C's copy dialogue: its questions are spoken as they are asked.
        keys("alt+3")
        wait_for("Router C", len(transcript()) - 200 if len(transcript()) > 200 else 0, ["Router C console"])
        command("")
        command("en")
        command("Tacos")
        for line in ("conf t", "int fa0/0", "ip address 192.168.12.5 255.255.255.240", "end", "trace 192.168.12.1"):
            command(line, timeout=15)
        command("copy running-config tftp", expect=["Address or name of remote host []?"])
        command("192.168.12.1", expect=["Destination filename [running-config]?"])
        # Stopped while the program runs: the program goes on; started again, the console is
        # spoken again from the next line.
        stop_orca()
        time.sleep(1.0)
        mark = len(transcript())
        command("sh clock", expect=[])  # heard by nobody
        if len(transcript()) != mark:
            fail(f"spoken while the screen reader was stopped: {said_since(mark)!r}")
        time.sleep(1.0)
        start_orca()
        wait_for("the screen reader's second start", mark, ["Screen reader on"], timeout=25)
        command("sh ip route")
        if brevik.poll() is not None:
            fail(f"the program ended (status {brevik.returncode})")
        return

    # Typed keys are echoed one by one; the line is not read again at each key.
    mark = len(transcript())
    type_text("en")
    wait_for("typing 'en'", mark, ["n"])
    if "Router" in said_since(mark):
        fail(f"typing 'en' read the line again: {said_since(mark)!r}")
    command("", expect=["Password:"])
    command("Tacos", expect=["Router#"])

    # Every answer line, in order: a listing, a paged listing with its pause line and the page
    # after it, a one-line rejection, a dialogue question.
    command("sh ip int brief")
    pages = command("sh run")
    if not any("Press Spacebar" in l or "More" in l for l in pages):
        fail(f"show run did not pause at a full page ({pages[-3:]!r})")
    before = console_lines()
    mark = len(transcript())
    keys("space")
    time.sleep(0.6)
    wait_for("the next page", mark, [l for l in new_lines(before, console_lines()) if l.strip()])
    command("shw clock")

    # A challenge chosen from the keyboard: its checklist takes the keyboard and is read (its
    # caption, its first task); Escape gives the keyboard back, the checklist stays.
    mark = len(transcript())
    keys("alt+s")
    wait_for("Alt+S", mark, ["Challenges"])
    mark = len(transcript())
    keys("Down", "Return")
    wait_for("the checklist", mark, ["Static Routes", "check box"])
    mark = len(transcript())
    keys("Escape")
    wait_for("back at the console", mark, ["Router A console"])
    # A tick is told once.
    mark = len(transcript())
    keys("alt+1")
    wait_for("the tick", mark, ["ticked: Router A Selected"])
    if count_spoken(mark, "ticked: Router A Selected") != 1:
        fail(f"the tick was told {count_spoken(mark, 'ticked: Router A Selected')} times")

    # The topology from the keyboard; Tab to Host 1, Return opens its dialog, which takes the
    # keyboard and reads its title and first field; Escape closes it.
    mark = len(transcript())
    keys("alt+t")
    wait_for("the topology", mark, ["Topolgy", "Network"])
    for _ in range(20):
        mark = len(transcript())
        keys("Tab")
        settle(quiet=0.4, limit=4)
        if "Host 1" in said_since(mark):
            break
    else:
        fail(f"Tab never reached Host 1 in the topology (spoken: {said_since(mark)!r})")
    mark = len(transcript())
    keys("Return")
    wait_for("the host dialog", mark, ["Internet Protocol (TCP/IP) Properties", "IP address"])
    settle(quiet=0.8, limit=5)
    if count_spoken(mark, "Internet Protocol (TCP/IP) Properties") != 1:
        fail(f"the host dialog was told more than once: {said_since(mark)!r}")
    keys("Escape")
    settle(quiet=0.5, limit=4)

    # Router A's address card from the topology: its title and its fields, each with its value
    # whole, as Tab reaches them.
    mark = len(transcript())
    keys("alt+t")
    wait_for("the topology again", mark, ["Topolgy"])
    for _ in range(12):
        mark = len(transcript())
        keys("Tab")
        settle(quiet=0.4, limit=4)
        if "Router A push button" in said_since(mark):
            break
    else:
        fail(f"Tab never reached Router A in the topology (spoken: {said_since(mark)!r})")
    mark = len(transcript())
    keys("Return")
    fields = [n for role, n in window_controls("Router A") if role == "text"]
    if len(fields) < 2:
        fail(f"Router A's card has the fields {fields!r}")
    else:
        wait_for("Router A's card", mark, ["Router A frame", fields[0]])
        mark = len(transcript())
        keys("Tab")
        wait_for("the card's second field", mark, [fields[1]])
    keys("Escape")
    settle(quiet=0.5, limit=4)
    keys("Escape")  # the topology closes too
    settle(quiet=0.5, limit=4)

    # A quiz from the keyboard: Alt+Q opens the menu on its first entry, Return starts the
    # round; the window's title, the question's number and text, then the first choice. A
    # choice checked: the result and its explanation.
    mark = len(transcript())
    keys("alt+q")
    wait_for("Alt+Q", mark, ["Subnet Masking Challenge"])
    mark = len(transcript())
    keys("Return")
    controls = window_controls("Subnet Masking Challenge")
    labels = [n for role, n in controls if role == "label"]
    if len(labels) < 3:
        fail(f"the quiz window shows {controls!r}")
        return
    wait_for("the quiz window", mark, ["Subnet Masking Challenge", labels[0], labels[2], "Choice 1"])
    mark = len(transcript())
    keys("2", "Return")
    time.sleep(0.5)
    result = [n for role, n in window_controls("Subnet Masking Challenge")
              if role == "label" and (n.startswith("Right.") or n.startswith("Wrong."))]
    if not result:
        fail("no result was shown after Check")
    else:
        wait_for("the quiz's result", mark, result[0].split("\n"))
    keys("Escape")
    settle(quiet=0.5, limit=4)


def cpu_seconds(pid):
    """The processor time of the program's threads so far, to the nanosecond (the scheduler's
    count; the process's own count moves in steps of 10 ms)."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass  # a thread that ended meanwhile
    return total / 1e9


def wait_idle(pid, quiet=1.0, limit=600.0):
    """Waits until the program has been idle for `quiet` seconds (less than 1 ms of processor
    time in each tenth of a second: a blinking caret is idle); returns when it last was not
    (monotonic seconds)."""
    end = time.monotonic() + limit
    last, used = time.monotonic(), cpu_seconds(pid)
    while time.monotonic() < end:
        time.sleep(0.1)
        now = cpu_seconds(pid)
        if now - used >= 0.001:
            last = time.monotonic()
        elif time.monotonic() - last >= quiet:
            return last
        used = now
    fail(f"the program was still busy after {limit:.0f} s")
    return time.monotonic()


def load_bench():
    """Typing and a long paste, timed with or without the screen reader."""
    global brevik
    what = "without a screen reader" if no_reader else "with the screen reader connected"
    if not no_reader:
        start_orca()
        wait_for("the screen reader's start", 0, ["Screen reader on"], timeout=25)
    brevik = start([program, "--no-keep"], stdout=program_log, stderr=subprocess.STDOUT)
    time.sleep(4)
    wait_idle(brevik.pid)
    # (Return by its key: a line feed typed by xdotool is a key the console does not take.)
    for line in ("", "en", "Tacos"):
        if line:
            subprocess.run(["xdotool", "type", "--delay", "40", line], env=env, check=True)
        subprocess.run(["xdotool", "key", "Return"], env=env, check=True)
        wait_idle(brevik.pid, quiet=0.5)
    if not no_reader and (not console_lines() or console_lines()[-1].strip() != "Router#"):
        fail(f"not logged in: the console ends {console_lines()[-3:]!r}")
        return
    # Typing: 300 keystrokes (letters and BackSpace, 60 ms apart: a fast typist), the processor
    # time the program spent.
    keystrokes = 0
    before = cpu_seconds(brevik.pid)
    for _ in range(30):
        subprocess.run(["xdotool", "type", "--delay", "60", "abcde"], env=env, check=True)
        subprocess.run(["xdotool", "key", "--delay", "60"] + ["BackSpace"] * 5, env=env, check=True)
        keystrokes += 10
    # (The screen reader, slower than the keys, asks the program about them until it has
    # caught up: that is part of their cost.)
    settle(quiet=2.0, limit=300)
    wait_idle(brevik.pid, quiet=0.5)
    typing = (cpu_seconds(brevik.pid) - before) / keystrokes * 1000
    print(f"typing {what}: {typing:.2f} ms of the program's processor time per keystroke ({keystrokes} keystrokes)",
          flush=True)
    # A paste of commands answered at once, whose answers add up to `load` lines.
    per = 8  # 'sh ip int brief': its line, the heading and six interfaces
    commands = (load + per - 1) // per
    text = "sh ip int brief\n" * commands
    helper = hold_clipboard(text, env, lambda args, **kw: track(subprocess.Popen(args, start_new_session=True, **kw)))
    shown = [] if no_reader else console_lines()
    mark = len(transcript())
    before = cpu_seconds(brevik.pid)
    t0 = time.monotonic()
    subprocess.run(["xdotool", "key", "ctrl+v"], env=env, check=True)
    if not no_reader:
        # (The toolkit passes each key to the screen reader and waits for it a tenth of a second:
        # on a loaded machine a key can be lost on the way. Pressed again, and said so.)
        for _ in range(100):
            screen = console_lines()
            if screen != shown and screen and screen[-1].strip() == "Router#":
                break
            time.sleep(0.1)
        else:
            print("Ctrl+V was lost on its way: pressed again", flush=True)
            subprocess.run(["xdotool", "key", "ctrl+v"], env=env, check=True)
    # Over once the program is idle and (with the screen reader) the screen reader has said
    # what it says of it.
    done = wait_idle(brevik.pid, quiet=2.0) if no_reader else settle(mark, quiet=2.0, limit=120)
    print(f"a paste of {commands} commands ({commands * per} lines) {what}: "
          + ("the program idle" if no_reader else "the screen reader's last word") + f" {done - t0:.1f} s after "
          f"Ctrl+V, {(cpu_seconds(brevik.pid) - before) * 1000:.0f} ms of the program's processor time till "
          f"{time.monotonic() - t0:.1f} s", flush=True)
    os.killpg(helper.pid, signal.SIGTERM)
    if brevik.poll() is not None:
        fail(f"the program ended (status {brevik.returncode})")
        return
    if no_reader:
        return
    # The program answers at once after the storm, and the screen reader speaks the next answer.
    if orca is None or orca.poll() is not None:
        fail("the screen reader ended during the paste")
        return
    spoken = len(transcript()) - mark
    # The next command typed as a student does, its keys heard, then Return: its answer.
    # (Keys typed faster than the screen reader keeps up reach it after the program answered,
    # and a key it hears then cuts the answer short.)
    t1 = time.monotonic()
    type_text("shw clock")
    mark = len(transcript())
    t2 = time.monotonic()
    subprocess.run(["xdotool", "key", "Return"], env=env, check=True)
    while "%Unknown command or computer" not in said_since(mark) and time.monotonic() - t2 < 120:
        time.sleep(0.01)
    heard = "%Unknown command or computer" in said_since(mark)
    print(f"the screen reader spoke {spoken} characters of the paste; the next command typed "
          f"{t2 - t1:.1f} s after the paste was over, its answer "
          + (f"spoken {(time.monotonic() - t2) * 1000:.0f} ms after its Return" if heard else "never spoken (120 s)"),
          flush=True)
    if not heard:
        fail("the answer to the command after the paste was not spoken")


try:
    lab()
finally:
    if failures or os.environ.get("BREVIK_ORCA_TRANSCRIPT"):
        print("---- what the screen reader said ----")
        print(transcript(), end="")
        print("----")
        program_log.seek(0)
        print("the program printed:\n" + "".join(program_log.readlines()[-20:]), flush=True)
    stop_orca()
    for p in reversed(children):
        try:
            os.killpg(p.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    for p in reversed(children):
        try:
            p.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(p.pid, signal.SIGKILL)
    # speech-dispatcher left its own session when it started: ended by its pid.
    pid_file = os.path.join(runtime, "speech-dispatcher", "pid", "speech-dispatcher.pid")
    try:
        with open(pid_file) as f:
            os.kill(int(f.read().strip()), signal.SIGTERM)
    except (OSError, ValueError):
        pass
    if os.environ.get("BREVIK_KEEP_SCRATCH"):
        print("kept", scratch)
    else:
        shutil.rmtree(scratch, ignore_errors=True)

print(f"{time.monotonic() - started:.1f} s")
if failures:
    print(f"{len(failures)} failures")
    sys.exit(1)
print("every answer line, the tick and the windows were spoken")
