#!/usr/bin/env python3
"""The gradebook CSV read back as a gradebook import reads it: Python's csv module on a class
folder of recordings (one student's three files of a lab, a continued session, a quiz round, a
damaged file, a file that is no recording). One row per student and lab; numbers are numbers,
times parse with their offsets; the files not graded are on standard error, never a row.

Usage: report_csv_test.py BREVIK-SCRIPT SCRIPTS-DIR MODEL-ANSWERS-DIR
"""
import csv
import io
import os
import subprocess
import sys
import tempfile
from datetime import datetime, timedelta

script, scripts, answers = sys.argv[1], sys.argv[2], sys.argv[3]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def walkthrough(name, folder=None):
    with open(os.path.join(folder or scripts, name), encoding="utf-8") as f:
        return f.read()


def recording(login, started, events, name=""):
    header = "# brevik-recording 1\n# Recorded by brevik 3.0, started %s\n# login: %s\n" % (started, login)
    if name:
        header += "# name: %s\n" % name
    return header + events


# Two tasks of Static Routes: the router chosen, show ip int brief.
two_tasks = ("wait 65000\nclick Form1.Command20\nchoose 1\nclick Form1.Command10\nline\nline en\nwait 1000\n"
             "line Tacos\nline sh ip int brief\n")
routes = walkthrough("static-routes.script", answers)
half = routes.splitlines(keepends=True)
half = "".join(half[:len(half) // 2]) + "wait 30000\n# Continued by brevik 3.0, started 2026-12-07T15:00:00+0100\nwait 60000\n" \
    + "".join(half[len(half) // 2:])

files = {
    "alice/1-monday.brevik": recording("alice", "2026-12-07T09:00:00+0100", two_tasks, "Alice Ek"),
    "alice/2-tuesday.brevik": recording("alice", "2026-12-08T09:00:00+0100", "wait 120000\n" + routes, "Alice Ek"),
    "alice/3-wednesday.brevik": recording("alice", "2026-12-09T09:00:00+0100", two_tasks, "Alice Ek"),
    "bo.brevik": recording("bo", "2026-12-07T14:00:00+0100", "wait 5000\n" + half, "Bo, \"the\" Builder"),
    "carla.brevik": recording("carla", "2026-12-07T10:00:00-0500", "wait 2000\n" + walkthrough("quiz_subnet_round.script")),
    "damaged.brevik": "line\nline en\nfrob\n",
    "letter.brevik": "Dear teacher,\nhere is my work\n",
}

with tempfile.TemporaryDirectory() as folder:
    for name, text in files.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def report(*options):
        done = subprocess.run([script, "--report=csv", *options, folder], capture_output=True, stdin=subprocess.DEVNULL)
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

    status, out, err = report()
    check(status == 1, "exit status %d, wanted 1 (some files not graded)" % status)
    check(out.endswith("\r\n"), "lines do not end in CR LF")
    rows = list(csv.DictReader(io.StringIO(out, newline="")))
    check(rows and list(rows[0].keys()) == ["login", "name", "lab", "done", "total", "percent", "late", "first_start",
                                            "last_end", "active_minutes", "files", "flags", "after_hint"],
          "columns: %s" % (list(rows[0].keys()) if rows else "no rows"))
    keys = [(r["login"], r["lab"]) for r in rows]
    check(keys == [("alice", "static-routes"), ("bo", "static-routes"), ("carla", "subnet-quiz")],
          "one row per student and lab: %s" % keys)
    for r in rows:
        for number in ("done", "total", "percent", "late", "active_minutes", "files"):
            check(r[number].isdigit(), "%s of %s is not a number: %r" % (number, r["login"], r[number]))
        for time in ("first_start", "last_end"):
            try:
                check(datetime.fromisoformat(r[time]).utcoffset() is not None, "%s of %s has no offset" % (time, r["login"]))
            except ValueError:
                failures.append("%s of %s does not parse: %r" % (time, r["login"], r[time]))
        check(int(r["percent"]) == (200 * int(r["done"]) + int(r["total"])) // (2 * int(r["total"])),
              "percent of %s: %s" % (r["login"], r["percent"]))
    byLogin = {r["login"]: r for r in rows}
    alice, bo, carla = byLogin.get("alice", {}), byLogin.get("bo", {}), byLogin.get("carla", {})
    # The best of three files, not the last; the span of all three.
    check((alice.get("done"), alice.get("total"), alice.get("files")) == ("12", "12", "3"), "alice: %s" % alice)
    check(alice.get("name") == "Alice Ek", "alice's name: %r" % alice.get("name"))
    check(alice.get("first_start") == "2026-12-07T09:00:00+01:00", "alice starts %r" % alice.get("first_start"))
    check(alice.get("last_end") == "2026-12-09T09:01:06+01:00", "alice ends %r" % alice.get("last_end"))
    # A continued session ends at the end of its last run, not its first start plus its waits.
    check(bo.get("name") == 'Bo, "the" Builder', "bo's name: %r" % bo.get("name"))
    check(bo.get("last_end") == "2026-12-07T15:01:00+01:00", "bo ends %r" % bo.get("last_end"))
    check(datetime.fromisoformat(bo["last_end"]) - datetime.fromisoformat(bo["first_start"]) > timedelta(hours=1),
          "bo's span")
    check((carla.get("done"), carla.get("total"), carla.get("percent")) == ("23", "28", "82"), "carla: %s" % carla)
    check(carla.get("first_start") == "2026-12-07T10:00:00-05:00", "carla starts %r" % carla.get("first_start"))
    # The files not graded: on standard error with the reason, not rows.
    check("damaged.brevik: not graded: line 3: unknown event 'frob'" in err, "damaged file not named: %s" % err)
    check("letter.brevik: not graded: line 1: it is not a recording or a script" in err, "letter not named: %s" % err)
    check(all(r["login"] for r in rows), "a row without a login")

    # Due on Monday evening: Tuesday's work is late and does not count, unless late work counts.
    status, out, err = report("--due", "2026-12-07T23:59:00+01:00")
    rows = {r["login"]: r for r in csv.DictReader(io.StringIO(out, newline=""))}
    check((rows["alice"]["done"], rows["alice"]["late"]) == ("2", "10"), "alice with --due: %s" % rows["alice"])
    status, out, err = report("--due", "2026-12-07T23:59:00+01:00", "--count-late")
    rows = {r["login"]: r for r in csv.DictReader(io.StringIO(out, newline=""))}
    check((rows["alice"]["done"], rows["alice"]["late"]) == ("12", "10"), "alice with --count-late: %s" % rows["alice"])

for f in failures:
    print("FAIL:", f, file=sys.stderr)
print("%d failed" % len(failures))
sys.exit(1 if failures else 0)
