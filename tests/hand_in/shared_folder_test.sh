#!/usr/bin/env bash
# Hand-in into real mounted folders, as a class folder on a file server is: a share served by a
# user-space file system (bindfs over a scratch folder: every call goes through a server process,
# as on a network mount), a read-only mount, a full one (a small tmpfs) and a share whose server
# stops answering (the bindfs process stopped with SIGSTOP, as a network server that is gone).
# Eight programs hand in at once into one share: no file lost, none overwritten.
#
# Needs root and the right to mount (as CI has); exits 77 (skipped) where it has not.
# Usage: shared_folder_test.sh BREVIK BREVIK_SCRIPT SESSION
set -uo pipefail
brevik=$1
script=$2
model=$3

fail() { echo "FAIL: $*" >&2; exit 1; }
scratch=$(mktemp -d /tmp/brevik-handin.XXXXXX)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill -CONT "$server_pid" 2>/dev/null
  for m in "$scratch"/share "$scratch"/ro "$scratch"/full "$scratch"/hung; do
    mountpoint -q "$m" 2>/dev/null && { fusermount -u "$m" 2>/dev/null || umount -l "$m"; }
  done
  rm -rf "$scratch"
}
trap cleanup EXIT

if [ "$(id -u)" != 0 ] || ! command -v bindfs >/dev/null; then
  echo "skipped: needs root and bindfs"; exit 77
fi
mkdir -p "$scratch"/{served,share,ro,full,hung,home,config,data}
if ! mount -t tmpfs -o size=16k tmpfs "$scratch"/full 2>/dev/null; then
  echo "skipped: this machine does not let us mount"; exit 77
fi

export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export XDG_CONFIG_DIRS="$scratch/no-system-settings" QT_QPA_PLATFORM=offscreen
settings() { mkdir -p "$XDG_CONFIG_HOME/Brevik"; printf '[General]\nhandInFolder=%s\n' "$1" >"$XDG_CONFIG_HOME/Brevik/brevik.conf"; }

# The session: a model answer with a header that names its login and start, and enough events
# to be larger than the full folder.
session="$scratch/session.brevik"
{
  echo "# brevik-recording 2"
  echo "# login: student7"
  echo "# started: 2026-12-13T09:00:00+0100"
  grep -v '^# brevik-recording' "$model"
  for i in $(seq 1 3000); do echo "wait 10"; done
} >"$session"
[ "$(stat -c %s "$session")" -gt 16384 ] || fail "the session is too small for the full folder"

# 1. A share served by a user-space server; eight programs hand in at once.
bindfs --no-allow-other "$scratch"/served "$scratch"/share || fail "bindfs did not mount"
settings "$scratch/share"
pids=()
for i in $(seq 1 8); do
  cp "$session" "$scratch/session$i.brevik"
  "$brevik" --hand-in "$scratch/session$i.brevik" >"$scratch/receipt$i" 2>"$scratch/err$i" &
  pids+=($!)
done
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || fail "hand-in $((i + 1)) failed: $(cat "$scratch/err$((i + 1))")"
done
count=$(find "$scratch"/served -name '*.brevik' | wc -l)
[ "$count" = 8 ] || fail "8 hand-ins left $count files: $(ls "$scratch"/served)"
[ -z "$(find "$scratch"/served -name '.*')" ] || fail "a temporary file was left: $(ls -a "$scratch"/served)"
for i in $(seq 1 8); do
  name=$(sed -n 's/^Handed in as .*\/\(.*\)$/\1/p' "$scratch/receipt$i")
  sum=$(sed -n 's/^Checksum: //p' "$scratch/receipt$i")
  [ -n "$name" ] && [ -n "$sum" ] || fail "receipt $i: $(cat "$scratch/receipt$i")"
  case "$name" in student7-static-routes-2026-12-13_09-00-00*.brevik) ;; *) fail "hand-in named $name" ;; esac
  verified=$("$script" --verify "$scratch/served/$name") || fail "--verify $name"
  case "$verified" in *"checksum $sum;"*) ;; *) fail "receipt $sum, --verify says: $verified" ;; esac
done
[ "$(ls "$scratch"/served | sort -u | wc -l)" = 8 ] || fail "names repeated"
fusermount -u "$scratch"/share

# 2. A read-only mount: told, nothing left, the session kept.
mount --bind "$scratch"/served "$scratch"/ro && mount -o remount,bind,ro "$scratch"/ro || fail "no read-only mount"
settings "$scratch/ro"
cp "$session" "$scratch/s-ro.brevik"
if "$brevik" --hand-in "$scratch/s-ro.brevik" >"$scratch/out" 2>"$scratch/err"; then fail "handed in to a read-only folder"; fi
grep -q 'read-only' "$scratch/err" || fail "read-only folder: $(cat "$scratch/err")"
grep -q "stays in" "$scratch/err" || fail "read-only folder: where the work stays is not told: $(cat "$scratch/err")"
[ -s "$scratch/s-ro.brevik" ] || fail "the session was lost"
umount "$scratch"/ro

# 3. A full folder (16 KB tmpfs): told, nothing left behind.
settings "$scratch/full"
cp "$session" "$scratch/s-full.brevik"
if "$brevik" --hand-in "$scratch/s-full.brevik" >"$scratch/out" 2>"$scratch/err"; then fail "handed in to a full folder"; fi
grep -q 'full' "$scratch/err" || fail "full folder: $(cat "$scratch/err")"
[ -z "$(ls -A "$scratch"/full)" ] || fail "a full folder kept a part: $(ls -A "$scratch"/full)"
umount "$scratch"/full

# 4. A share whose server stops answering: told within five seconds, the program ends.
bindfs --no-allow-other "$scratch"/served "$scratch"/hung || fail "bindfs did not mount"
server_pid=$(pgrep -n -f "bindfs --no-allow-other $scratch/served $scratch/hung")
[ -n "$server_pid" ] || fail "no bindfs server found"
settings "$scratch/hung"
cp "$session" "$scratch/s-hung.brevik"
kill -STOP "$server_pid"
began=$(date +%s%N)
timeout 20 "$brevik" --hand-in "$scratch/s-hung.brevik" >"$scratch/out" 2>"$scratch/err"
status=$?
took=$(( ($(date +%s%N) - began) / 1000000 ))
[ "$status" = 1 ] || fail "hung share: exit $status (124 is the 20 s guard): $(cat "$scratch/err")"
grep -q 'does not answer' "$scratch/err" || fail "hung share: $(cat "$scratch/err")"
[ "$took" -lt 8000 ] || fail "hung share told after $took ms"
kill -CONT "$server_pid"
server_pid=
fusermount -u "$scratch"/hung
echo "hand-in into mounted folders: 8 at once, read-only, full, hung (told after $took ms): all right"
