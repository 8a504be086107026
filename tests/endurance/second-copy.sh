#!/usr/bin/env bash
# Two copies of the game on one save folder. The first comes up and saves as always; the second,
# started while the first runs, says in its log and to the player that it will not save, plays on (it mutes the
# sound from its menu) and leaves the save as the first wrote it, its launch count included.
#   second-copy.sh KRAAKEL DRIVE
set -u
kraakel=$1
drive=$2
save=$(mktemp -d)
log=$save/first.log
first=
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
trap '[ -n "$first" ] && kill $first 2>/dev/null; rm -rf "$save"' EXIT
fail() {
    echo "second-copy: $*"
    echo "--- the first copy's log:"
    cat "$log"
    exit 1
}

printf 'set RoundCount int 3\nset Coins int 777\nuntil EnterMenu 20\n' | "$drive" --save "$save" - >/dev/null ||
    fail "could not make a save to start from"
"$kraakel" --save-dir "$save" >"$log" 2>&1 &
first=$!
# Up to its menu, where it has saved what a launch saves.
for _ in $(seq 300); do
    grep -q 'ready after' "$log" && break
    sleep 0.2
done
grep -q 'ready after' "$log" || fail "the first copy did not come up"
sleep 2

# The stored values as the first copy left them, straight from the file.
values() {
    python3 -c 'import sqlite3, sys
print(sorted(sqlite3.connect(f"file:{sys.argv[1]}/prefs.db?mode=ro", uri=True).execute("SELECT key, value FROM kv")))' "$save"
}
before=$(values)
coins=$(printf 'get Coins\n' | "$drive" --save "$save" - 2>/dev/null | grep -o '"key":"Coins","value":[0-9]*')
out=$(printf 'until EnterMenu 20\nwait 1\nbuttons\ntap Okay\ntap Mute\nwait 2\nget AudioMute\n' | "$drive" --save "$save" - 2>&1) ||
    fail "the second copy failed: $out"
echo "$out" | grep -q 'another copy of the game is using the save folder' ||
    fail "the second copy did not say that it will not save: $out"
echo "$out" | grep -q '"buttons":\["Okay"\]' || fail "the second copy did not tell the player: $out"
if echo "$out" | grep -q '"log":"error"'; then fail "the second copy logged an error: $out"; fi
echo "$out" | grep -Eq '"key":"AudioMute","value":(1|true)' || fail "the second copy did not play on: $out"
[ "$(values)" = "$before" ] || fail "the second copy wrote into the save: $(values)"

kill -TERM $first
wait $first
status=$?
first=
[ $status -eq 0 ] || fail "the first copy exited with $status"
if grep -q '^\[error\]' "$log"; then fail "the first copy logged an error"; fi
stored=$(printf 'get Coins\nget AudioMute\n' | "$drive" --save "$save" - | grep '"key"')
echo "$stored"
echo "$stored" | grep -q "$coins" || fail "the first copy's coins ($coins) did not survive: $stored"
echo "$stored" | grep -Eq '"key":"AudioMute","value":(0|false)' || fail "the second copy's mute reached the save: $stored"
echo "second-copy: the second copy played without saving; the first's save is intact"
