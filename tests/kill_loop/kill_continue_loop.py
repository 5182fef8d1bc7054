#!/usr/bin/python3
"""Kill -9 and continue, over and over, in the real windows.

A session file is continued by `brevik --continue FILE` under an X server with a window manager;
xdotool types numbered `ping 10.C.M.K` lines with Return into the console; after a random 0.5 to
6 s the program is killed with SIGKILL, and the next cycle continues the same file. Checked in
every cycle:

- the run records: once its window shows, the file holds one more "# Continued by" line than
  before, the process holds the file open for appending (the same file, by inode, as the path
  names) and holds its lock;
- every line whose Return was typed reaches the file while the program runs (within a few
  seconds), and is still there after the kill and after every later run; a line typed but cut
  by the kill may be half there: the next run restores it into the command line, and what is
  typed next is appended to it;
- no window of a killed run is left on the screen, and no lock of a killed run is left held;
- the keyboard is in the run's own window: before each line is typed, the active window belongs
  to the run's process (its _NET_WM_PID), never to a killed run still on the screen, nor to a
  window of another process named like it;
- while the run starts, no window named like the program's belongs to any other process (a
  loop that finds the window by name alone would type into it);
- no other process holds the session file open: not while the run runs (a child that inherited
  the descriptor), nor after the kill (/proc/*/fd); and the killed run's descriptors, lock and
  windows go within a second of the kill (the longest times are told at the end);
- with --next-at-once the next run starts as soon as the kill is sent, as a shell loop would
  (`kill -9 $pid; brevik --continue FILE &`): the killed run may still hold its lock and show its
  window; the next run waits for the lock and records all the same, and the loop counts how
  often the lock and a window of the killed run were still there (a loop that found the window
  by name would have typed into a window that was going);
- every tenth cycle a second `brevik --continue FILE` is started while the run records: it is
  refused within a few seconds (exit status 2, "another copy of Brevik is recording into it"),
  shows no window and writes nothing.

At the end the file is graded by brevik-script --report (exit status 0: it plays whole).

Usage: kill_continue_loop.py BREVIK BREVIK_SCRIPT [--cycles N] [--seed N] [--work DIR]
Exit status 0 when every cycle passed, 1 on a fault (each told with its evidence: the process's
open files, the locks, its standard error), 77 when the machine cannot run it (no Xvfb,
openbox or xdotool).
"""
import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from xserver import start_xvfb  # noqa: E402

SKIP = 77


def skip(why):
    print(f"SKIPPED: {why}")
    sys.exit(SKIP)


parser = argparse.ArgumentParser()
parser.add_argument("brevik")
parser.add_argument("brevik_script")
parser.add_argument("--cycles", type=int, default=10)
parser.add_argument("--seed", type=int, default=None)
parser.add_argument("--work", default=None, help="scratch folder (kept); a new temporary one otherwise (removed)")
parser.add_argument("--longest-kill", type=float, default=6.0, help="the latest kill, in seconds after the window shows")
parser.add_argument("--next-at-once", action="store_true",
                    help="start the next run at once after the kill, while the killed one may still hold its lock and "
                         "windows (counted and told, not faults): the next run must wait for the lock and record")
args = parser.parse_args()

for tool in ("Xvfb", "openbox", "xdotool"):
    if not shutil.which(tool):
        skip(f"{tool} is not installed (./setup.sh installs it)")

seed = args.seed if args.seed is not None else random.randrange(1 << 30)
rng = random.Random(seed)
scratch = args.work or tempfile.mkdtemp(prefix="brevik-kill-")
os.makedirs(scratch, exist_ok=True)
children = []
failures = []


def say(text):
    print(text, flush=True)


def fail(cycle, what, evidence=""):
    failures.append((cycle, what))
    say(f"FAIL cycle {cycle}: {what}")
    if evidence:
        say("  " + evidence.strip().replace("\n", "\n  "))


def start(argv, **kw):
    p = subprocess.Popen(argv, stdin=subprocess.DEVNULL, **kw)
    children.append(p)
    return p


def stop_all():
    for p in reversed(children):
        if p.poll() is None:
            p.kill()
            p.wait()


# ---------------------------------------------------------------- the desktop

display = start_xvfb(start)
if not display:
    stop_all()
    skip("Xvfb could not start")
runtime = os.path.join(scratch, "runtime")
os.makedirs(runtime, mode=0o700, exist_ok=True)
env = dict(os.environ, DISPLAY=":" + display, HOME=scratch, XDG_DATA_HOME=os.path.join(scratch, "data"),
           XDG_CONFIG_HOME=os.path.join(scratch, "config"), XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb")
env.pop("QT_QPA_PLATFORMTHEME", None)
start(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
for _ in range(100):
    out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True,
                         text=True).stdout if shutil.which("xprop") else "window id"
    if "window id" in out:
        break
    time.sleep(0.05)


def xdo(*argv, timeout=20):
    try:
        r = subprocess.run(["xdotool", *argv], env=env, capture_output=True, text=True, timeout=timeout)
        return r.returncode, r.stdout
    except subprocess.TimeoutExpired:
        return 1, ""


def windows_named(name="^Brevik$", pid=None):
    argv = ["search", "--all", "--onlyvisible"]
    if pid:
        argv += ["--pid", str(pid)]
    code, out = xdo(*argv, "--name", name)
    return [w for w in out.split()] if code == 0 else []


# ---------------------------------------------------------------- the file and the processes

session = os.path.join(scratch, "session.brevik")
with open(session, "w") as f:
    f.write("# brevik-recording 1\n# Recorded by hand as the start of the kill loop\nclick Form1.Command10\nenter\n")


def file_text():
    with open(session, "rb") as f:
        return f.read().decode("utf-8", "replace")


def entered_lines(text):
    """The lines entered with Return, as the file's events give them (a restored half-typed line
    and what was typed after it make one line)."""
    lines, typed = [], ""
    for raw in text.split("\n"):
        if raw.startswith("type "):
            typed += raw[5:]
        elif raw == "enter":
            lines.append(typed)
            typed = ""
        elif raw.startswith("line "):
            lines.append(raw[5:])
    return lines


def lock_holders():
    """Pids holding a lock on the session file (by inode), from /proc/locks."""
    try:
        st = os.stat(session)
    except OSError:
        return []
    holders = []
    with open("/proc/locks") as f:
        for row in f:
            parts = row.split()
            # "1: FLOCK  ADVISORY  WRITE 26321 fe:00:10954159 0 EOF" ("->" rows are waiters)
            if "->" in parts:
                continue
            dev_ino = parts[5].split(":")
            if len(dev_ino) == 3 and int(dev_ino[2]) == st.st_ino:
                holders.append((int(parts[4]), parts[1], parts[3]))
    return holders


def open_files(pid):
    """The process's open descriptors of the session file: (fd, flags, same inode as the path)."""
    out = []
    try:
        st = os.stat(session)
        for fd in os.listdir(f"/proc/{pid}/fd"):
            try:
                target = os.readlink(f"/proc/{pid}/fd/{fd}")
                fst = os.stat(f"/proc/{pid}/fd/{fd}")
            except OSError:
                continue
            if not target.startswith(scratch) and fst.st_ino != st.st_ino:
                continue
            with open(f"/proc/{pid}/fdinfo/{fd}") as info:
                flags = int(re.search(r"flags:\s+(\d+)", info.read()).group(1), 8)
            out.append((int(fd), target, flags, fst.st_ino == st.st_ino and fst.st_dev == st.st_dev))
    except OSError:
        pass
    return out


def process_alive(pid):
    """True while the process exists and is not a zombie."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def describe_pid(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            cmd = f.read().replace(b"\0", b" ").decode("utf-8", "replace").strip()
    except OSError:
        cmd = "?"
    return f"pid {pid} ({'alive' if process_alive(pid) else 'gone'}: {cmd})"


def holders_of_session():
    """Every process (but this one) with a descriptor of the session file: {pid: [fd, ...]}."""
    try:
        st = os.stat(session)
    except OSError:
        return {}
    found = {}
    me = os.getpid()
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == me:
            continue
        try:
            fds = os.listdir(f"/proc/{entry}/fd")
        except OSError:
            continue
        for fd in fds:
            try:
                fst = os.stat(f"/proc/{entry}/fd/{fd}")
            except OSError:
                continue
            if fst.st_ino == st.st_ino and fst.st_dev == st.st_dev:
                found.setdefault(int(entry), []).append(int(fd))
    return found


def children_of(pid):
    kids = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                if int(f.read().rsplit(")", 1)[1].split()[1]) == pid:
                    kids.append(int(entry))
        except (OSError, ValueError, IndexError):
            continue
    return kids


def window_pid(window):
    code, out = xdo("getwindowpid", window)
    return int(out.strip()) if code == 0 and out.strip().isdigit() else None


def active_window():
    code, out = xdo("getactivewindow")
    return out.strip() if code == 0 else None


def evidence(pid, err_path):
    parts = [f"pid {pid}"]
    parts.append("open files of the session: " + repr(open_files(pid)))
    parts.append("locks on the session: " + repr(lock_holders()))
    parts.append("processes holding the session open: " +
                 repr({describe_pid(p): fds for p, fds in holders_of_session().items()}))
    parts.append("its children: " + repr([describe_pid(k) for k in children_of(pid)]))
    active = active_window()
    parts.append(f"active window: {active} of pid {window_pid(active) if active else None}")
    parts.append("windows named Brevik: " + repr([(w, xdo("getwindowpid", w)[1].strip()) for w in windows_named()]))
    try:
        with open(err_path) as f:
            parts.append("standard error: " + f.read().strip())
    except OSError:
        pass
    parts.append("the file's last lines: " + repr(file_text().splitlines()[-6:]))
    return "\n".join(parts)


# ---------------------------------------------------------------- the cycles

confirmed = []  # lines seen entered in the file, in order
in_flight = 0   # lines whose Return was typed just before a kill and that had not reached the file
in_flight_kept = 0
startups = []
gone_after = {"process": 0.0, "descriptors": 0.0, "lock": 0.0, "windows": 0.0}  # the longest, after a kill
focus_checks = 0
held_at_start = 0   # with --next-at-once: the killed run's lock still held as the next run started
shown_at_start = 0  # and its window still on the screen
second_runs = 0
say(f"kill loop: {args.cycles} cycles, seed {seed}, display :{display}, scratch {scratch}")


def second_copy(cycle, first):
    """A second `brevik --continue FILE` while the first records: refused, no window, nothing written."""
    global second_runs
    second_runs += 1
    before = file_text()
    err_path = os.path.join(scratch, f"cycle-{cycle}-second.err")
    t0 = time.monotonic()
    with open(err_path, "w") as err:
        second = subprocess.Popen([args.brevik, "--continue", session], stdin=subprocess.DEVNULL,
                                  stdout=subprocess.DEVNULL, stderr=err, env=env)
    children.append(second)
    shown = []
    while second.poll() is None and time.monotonic() - t0 < 30:
        shown = shown or windows_named(pid=second.pid)
        time.sleep(0.05)
    took = time.monotonic() - t0
    if second.poll() is None:
        second.kill()
        second.wait()
    with open(err_path) as f:
        said = f.read()
    if second.returncode != 2 or "another copy of Brevik is recording into it" not in said:
        fail(cycle, f"a second copy was not refused (exit status {second.returncode} after {took:.1f} s)",
             evidence(second.pid, err_path))
    if shown:
        fail(cycle, "a second copy, refused, showed a window", repr(shown))
    if file_text() != before and not file_text().startswith(before):
        fail(cycle, "a second copy changed the file", evidence(first.pid, err_path))
    if "# Continued by" in file_text()[len(before):]:
        fail(cycle, "a second copy wrote a 'Continued by' line", evidence(first.pid, err_path))
    return took


try:
    for cycle in range(1, args.cycles + 1):
        before = file_text()
        continued_before = before.count("\n# Continued by ")
        dying = [p for p in children if p.poll() is None and p.args[:2] == [args.brevik, "--continue"]]
        if args.next_at_once:
            # The killed run is going: what it still holds is counted, not a fault.
            if lock_holders():
                held_at_start += 1
            if windows_named():
                shown_at_start += 1
        else:
            if lock_holders():
                fail(cycle, "a lock on the session is held before the run starts", repr(lock_holders()))
            if holders_of_session():
                fail(cycle, "a process holds the session file open before the run starts",
                     repr({describe_pid(p): fds for p, fds in holders_of_session().items()}))
            if windows_named():
                fail(cycle, "a window of a killed run is still on the screen",
                     repr([(w, describe_pid(window_pid(w))) for w in windows_named()]))
        err_path = os.path.join(scratch, f"cycle-{cycle}.err")
        t0 = time.monotonic()
        with open(err_path, "w") as err:
            proc = subprocess.Popen([args.brevik, "--continue", session], stdin=subprocess.DEVNULL,
                                    stdout=subprocess.DEVNULL, stderr=err, env=env)
        children.append(proc)
        window = None
        strangers = set()
        while time.monotonic() - t0 < 90 and proc.poll() is None:
            # A window named like the program's but of another process is what a loop that
            # searches by name alone would find (and type into).
            for w in windows_named():
                owner = window_pid(w)
                if owner is None or owner == proc.pid or (args.next_at_once and owner in [p.pid for p in dying]):
                    continue
                if (w, owner) not in strangers:
                    strangers.add((w, owner))
                    fail(cycle, f"while the run starts, window {w} named Brevik belongs to {describe_pid(owner)}",
                         evidence(proc.pid, err_path))
            found = windows_named(pid=proc.pid)
            if found:
                window = found[0]
                break
            time.sleep(0.05)
        startup = time.monotonic() - t0
        if window is None:
            fail(cycle, f"no window after {startup:.1f} s (exit status {proc.poll()})", evidence(proc.pid, err_path))
            proc.kill()
            proc.wait()
            continue
        startups.append(startup)
        # The run records from before its windows show: its "Continued by" line, the file open
        # for appending, and the lock.
        files = open_files(proc.pid)
        writers = [f for f in files if f[2] & (os.O_WRONLY | os.O_RDWR) and f[3]]
        holders = [h for h in lock_holders() if h[0] == proc.pid]
        now_text = file_text()
        if now_text.count("\n# Continued by ") != continued_before + 1:
            fail(cycle, "the run shows its window but wrote no 'Continued by' line", evidence(proc.pid, err_path))
        if not writers or not all(f[2] & os.O_APPEND for f in writers):
            fail(cycle, "the run does not hold the session file open for appending", evidence(proc.pid, err_path))
        if not all(f[2] & os.O_CLOEXEC for f in files if f[3]):
            fail(cycle, "a descriptor of the session is not closed on exec (a child would inherit it)",
                 evidence(proc.pid, err_path))
        if not holders:
            fail(cycle, "the run does not hold the session's lock", evidence(proc.pid, err_path))
        if set(holders_of_session()) - {proc.pid}:
            fail(cycle, "another process holds the session file open while the run records", evidence(proc.pid, err_path))
        if not now_text.startswith(before.rstrip("\n")):
            fail(cycle, "the file's earlier content changed", evidence(proc.pid, err_path))
        if cycle % 10 == 0:
            second_copy(cycle, proc)

        delay = rng.uniform(0.5, args.longest_kill)
        killed = threading.Event()
        killed_at = [None]

        def kill_later(p=proc, at=time.monotonic() + delay):
            while time.monotonic() < at and p.poll() is None:
                time.sleep(0.01)
            if p.poll() is None:
                os.kill(p.pid, signal.SIGKILL)
            killed_at[0] = time.monotonic()
            killed.set()

        killer = threading.Thread(target=kill_later)
        killer.start()
        xdo("windowactivate", "--sync", window, timeout=5)
        typed = 0
        pending = None
        while not killed.is_set():
            # The keyboard is in the run's own window (the window manager may take a moment to
            # activate it).
            deadline = time.monotonic() + 3
            active = active_window()
            while (active is None or window_pid(active) != proc.pid) and time.monotonic() < deadline and not killed.is_set():
                time.sleep(0.05)
                active = active_window()
            owner = window_pid(active) if active else None
            if killed.is_set() or not process_alive(proc.pid):
                break
            focus_checks += 1
            if owner != proc.pid:
                fail(cycle, f"the keyboard is in window {active} of {describe_pid(owner) if owner else None}, "
                            f"not in the run's own", evidence(proc.pid, err_path))
                break
            line = f"ping 10.{cycle % 250}.{typed + 1}.{rng.randrange(1, 255)}"
            if xdo("type", "--delay", str(rng.choice((4, 12, 30))), line)[0] != 0 or killed.is_set():
                break
            xdo("key", "Return")
            typed += 1
            pending = line
            # The line reaches the file while the program runs.
            deadline = time.monotonic() + 8
            while time.monotonic() < deadline and not killed.is_set():
                got = entered_lines(file_text())
                if got and got[-1].endswith(line):
                    confirmed.append(line)
                    pending = None
                    break
                time.sleep(0.02)
            if pending and not killed.is_set():
                fail(cycle, f"the line {line!r} was entered but did not reach the file in 8 s", evidence(proc.pid, err_path))
                break
        killer.join()
        if args.next_at_once:
            for p in dying:
                p.wait()
        else:
            # What the killed run held goes as the system ends it: its process, its descriptors
            # of the file, its lock, its windows.
            gone = {}
            while len(gone) < 4 and time.monotonic() - killed_at[0] < 10:
                now = time.monotonic() - killed_at[0]
                if "process" not in gone and not process_alive(proc.pid):
                    gone["process"] = now
                if "descriptors" not in gone and proc.pid not in holders_of_session():
                    gone["descriptors"] = now
                if "lock" not in gone and not lock_holders():
                    gone["lock"] = now
                if "windows" not in gone and not windows_named():
                    gone["windows"] = now
                time.sleep(0.01)
            for what in gone_after:
                if what not in gone:
                    fail(cycle, f"the killed run's {what} did not go within 10 s of the kill", evidence(proc.pid, err_path))
                else:
                    gone_after[what] = max(gone_after[what], gone[what])
            proc.wait()
            if holders_of_session():
                fail(cycle, "after the kill, a process still holds the session file open", evidence(proc.pid, err_path))
        # Every line seen in the file is still there, in order.
        got = entered_lines(file_text())
        k = 0
        for line in confirmed:
            while k < len(got) and not got[k].endswith(line):
                k += 1
            if k == len(got):
                fail(cycle, f"the line {line!r}, in the file before the kill, is gone", evidence(proc.pid, err_path))
                break
            k += 1
        if pending:
            in_flight += 1
            if any(g.endswith(pending) for g in got):
                in_flight_kept += 1
        say(f"cycle {cycle}: window after {startup:.1f} s, {typed} lines typed, killed after {delay:.1f} s"
            + (", the last line's Return typed as it was killed" if pending else ""))
finally:
    stop_all()

report = subprocess.run([args.brevik_script, "--report", session], capture_output=True, text=True)
if report.returncode != 0:
    fail(0, f"the session does not grade whole (exit status {report.returncode})", report.stderr)
say(f"{args.cycles} cycles, {len(confirmed)} lines confirmed in the file, {in_flight} typed as the kill came "
    f"({in_flight_kept} of them recorded); start-up {min(startups, default=0):.1f} to {max(startups, default=0):.1f} s; "
    f"keyboard in the run's own window before each of {focus_checks} lines; {second_runs} second copies refused; " +
    ("after a kill, gone at the latest: " + ", ".join(f"{k} {v:.2f} s" for k, v in gone_after.items())
     if not args.next_at_once else
     f"the next run started at once: the killed run's lock still held {held_at_start} times, its window still "
     f"shown {shown_at_start} times") +
    f"; {len(failures)} faults")
if not args.work and not failures:
    shutil.rmtree(scratch, ignore_errors=True)
sys.exit(1 if failures else 0)
