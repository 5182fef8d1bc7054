#!/usr/bin/env python3
"""Runs a scripted session through brevik-script and compares a readable rendering of its
dumps with the .expected file beside the script.

    run_script.py DRIVER SCRIPT            compare (exit 1 and show a diff on mismatch)
    run_script.py DRIVER SCRIPT --update   write the .expected file from this run (review it!)
    run_script.py DRIVER SCRIPT --expected FILE [--update]
                                           the same with the rendering in FILE (the model
                                           answers' walk-throughs, data/model-answers/NAME.script,
                                           are rendered in tests/model-answers/NAME.expected)

A script whose name has a .status file beside it is expected to exit with that status; its
.expected file then holds the rendering followed by the driver's error message.

The rendering shows, for every dump: the windows, the 25 screen lines and the command line
between bars (so trailing blanks show), the mode, the router, the pending line, the scroll bar,
the pager, the flags that are not zero, the table cells that differ from a freshly started
simulator, the history, ticked checklist boxes, address cards, host dialogs and topology labels,
and the switch console once it exists. In a session that uses the switch the router part of a
dump is written out only when it differs from the previous dump, and of the switch history only
the entries written since the previous dump.
"""
import difflib
import json
import os
import subprocess
import sys

ROUTERS = "ABC"


def bar(text):
    return "|" + text + "|"


def render_history(h):
    out = [f"history: count {h['count']}, cursor {h['cursor']}, suffix {bar(h['recallSuffix'])}"]
    # A dump prints the last 100 entries of a longer history, from index h["from"].
    out.extend(f"  {i}: {bar(e)}" for i, e in enumerate(h["entries"], h.get("from", 0)) if e not in ("", " "))
    return out


def render_router(d, base):
    out = []
    r = d["router"]
    out.append("screen:")
    out.extend("  " + bar(line) for line in r["screen"])
    out.append(f"command line: {bar(r['commandLine'])} caret {r['caret']}")
    out.append(f"mode {r['mode']}, router {ROUTERS[r['device']]}, pending {bar(r['pendingLine'])}")
    s = r["scroll"]
    out.append(f"scroll bar: {s['min']}..{s['max']} at {s['value']}; scroll-back {len(r['scrollBack'])} entries")
    p = r["pager"]
    out.append(f"pager: {'waiting' if p['active'] else 'idle'}, kind {p['kind']}")
    flags = []
    for k, v in r["flags"].items():
        if isinstance(v, list):
            flags.extend(f"{k}({i})={x}" for i, x in enumerate(v) if x)
        elif v:
            flags.append(f"{k}={v}")
    out.append("flags: " + (" ".join(flags) if flags else "none"))
    if r["routingProtocol"]:
        out.append(f"routing protocol: {bar(r['routingProtocol'])}")
    if any(r["currentInterface"]):
        out.append("current interface: " + " ".join(str(x) for x in r["currentInterface"]))
    out.append("highlight: " + " ".join(str(x) for x in r["highlight"]))
    cl = r["challengeList"]
    out.append(f"challenge list: {'visible' if cl['visible'] else 'hidden'}, selected {cl['selected']}")
    for name, key in (("table", "table"), ("address table", "addressTable")):
        for dev in range(3):
            now, was = r[key][dev], base[key][dev]
            rows = sorted(set(now) | set(was), key=int)
            changed = [f"  {ROUTERS[dev]}.{row} = {bar(now.get(row, ''))}" for row in rows if now.get(row, "") != was.get(row, "")]
            if changed:
                out.append(f"{name} changes, router {ROUTERS[dev]}:")
                out.extend(changed)
    out.extend(render_history(r["history"]))
    return out


# The switch history entries of the previous dump.
previous_switch_history = []


def render_switch(sw):
    out = ["switch screen:"]
    out.extend("  " + bar(line) for line in sw["screen"])
    out.append(f"switch command line: {bar(sw['commandLine'])} caret {sw['caret']}, mode {sw['mode']}, hostname {bar(sw['hostname'])}")
    out.append(f"switch pending {bar(sw['pendingLine'])}; VlanState {sw['VlanState']}, CurrentInterface {sw['CurrentInterface']}, "
               f"Fa02State {sw['Fa02State']}, AccessModeSet {sw['AccessModeSet']}")
    p = sw["pager"]
    out.append(f"switch pager: {'waiting' if p['active'] else 'idle'}, kind {p['kind']}")
    # The entries written since the previous dump (all of them at the first).
    h = sw["history"]
    out.append(f"switch history: count {h['count']}, cursor {h['cursor']}, suffix {bar(h['recallSuffix'])}")
    first = h.get("from", 0)
    entries = [""] * first + h["entries"]  # those before `from` are not printed: taken as unchanged
    before = previous_switch_history + [""] * max(0, len(entries) - len(previous_switch_history))
    if first:
        entries[:first] = before[:first]
    out.extend(f"  {i}: {bar(e)}" for i, e in enumerate(entries) if e != before[i])
    previous_switch_history[:] = entries
    return out


# The router part of the previous dump of a session that uses the switch, and its number.
previous_router = {}


def render_dump(n, d, base):
    out = [f"== dump {n} =="]
    wins = ", ".join(f"{k} {'visible' if v['visible'] else 'hidden'}" for k, v in sorted(d["windows"].items()))
    out.append(f"windows: {wins}")
    router = render_router(d, base)
    # While the switch is in use the router part is written out only when it has changed.
    if "switch" in d and previous_router.get("lines") == router:
        out.append(f"router: as in dump {previous_router['dump']}")
    else:
        out.extend(router)
        previous_router.update(lines=router, dump=n)
    for form, boxes in sorted(d["checklists"].items()):
        ticked = [k for k, v in boxes.items() if v]
        out.append(f"checklist {form}: ticked " + (" ".join(ticked) if ticked else "none"))
    for form, boxes in sorted(d["cards"].items()):
        out.append(f"card {form}:")
        out.extend(f"  {k} {v['color']} {bar(v['text'])}" for k, v in boxes.items())
    for form, texts in sorted(d["hosts"].items()):
        out.append(f"host {form}: " + " ".join(f"{k}={bar(v)}" for k, v in texts.items()))
    if "topology" in d:
        out.append("topology: " + " ".join(f"{k}={bar(v)}" for k, v in d["topology"].items()))
    if "quiz" in d:
        q = d["quiz"]
        at = "finished" if q["question"] >= q["questions"] else f"question {q['question'] + 1} of {q['questions']}"
        edition = f" edition {q['edition']}" if q.get("edition", 1) != 1 else ""
        out.append(f"quiz {q['kind']} seed {q['seed']}{edition}: {'open' if q['open'] else 'closed'}, {at}"
                   f"{' checked' if q['checked'] else ''}, {q['correct']} correct;"
                   f" answers {''.join(str(a) if a else '.' for a in q['answers'])}")
        # The question on show: its text, the four choices, the one chosen and, once checked,
        # the right one and the explanation; each line between bars.
        if "text" in q:
            out.append("  question:")
            out.extend(f"    {bar(line)}" for line in q["text"].split("\n"))
            out.extend(f"  {i + 1}: {bar(c)}" for i, c in enumerate(q["choices"]))
            chosen = f"chosen {q['chosen']}" if q["chosen"] else "nothing chosen"
            out.append(f"  {chosen}" + (f", right {q['right']}" if "right" in q else ""))
            if "explanation" in q:
                out.append("  explanation:")
                out.extend(f"    {bar(line)}" for line in q["explanation"].split("\n"))
    if "switch" in d:
        out.extend(render_switch(d["switch"]))
    return out


def main():
    driver, script = sys.argv[1], sys.argv[2]
    update = "--update" in sys.argv[3:]
    stem = os.path.splitext(script)[0]
    expected_path = stem + ".expected"
    if "--expected" in sys.argv[3:]:
        expected_path = sys.argv[sys.argv.index("--expected") + 1]
    base_run = subprocess.run([driver, "-"], input=b"dump\n", capture_output=True, check=True)
    base = json.loads(base_run.stdout)["router"]
    run = subprocess.run([driver, script], capture_output=True)
    want_status = 0
    if os.path.exists(stem + ".status"):
        want_status = int(open(stem + ".status").read().strip())
    lines = []
    for n, raw in enumerate(run.stdout.decode("utf-8").splitlines(), 1):
        lines.extend(render_dump(n, json.loads(raw), base))
    if run.returncode != 0:
        lines.append(f"exit status {run.returncode}: {run.stderr.decode('utf-8').strip()}")
    text = "\n".join(lines) + "\n"
    if update:
        with open(expected_path, "w", encoding="utf-8") as f:
            f.write(text)
        print(f"wrote {expected_path}")
        return 0
    if run.returncode != want_status:
        print(f"exit status {run.returncode}, expected {want_status}: {run.stderr.decode('utf-8')}")
        return 1
    expected = open(expected_path, encoding="utf-8").read()
    if text != expected:
        sys.stdout.writelines(difflib.unified_diff(expected.splitlines(True), text.splitlines(True), expected_path, "actual"))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
