#!/bin/sh
# Mute survives a restart: one run of the game mutes the sound from the main menu, a second run
# on the same save folder comes back muted and stays silent through the menu music, and a tap
# there turns the sound on again. Usage: menus-mute.sh DRIVE
set -u
drive=$1
save=$(mktemp -d)
wav=$save/menu.wav
trap 'rm -rf "$save"' EXIT
run() { SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$drive" --save "$save" "$@" -; }
# The loudest sample of a recording, from 0 to 1.
peak() { sox "$1" -n stat 2>&1 | sed -n 's/^Maximum amplitude: *//p'; }
fail() { echo "menus-mute: $*"; exit 1; }

out=$(printf 'set RoundCount int 3\nuntil EnterMenu 10\nwait 1\ntap Mute\nwait 1\nget AudioMute\n' | run) ||
    fail "the first run failed: $out"
echo "$out" | grep '"key"'
echo "$out" | grep -q '"event":"ToggleAudioOff"' || fail "the tap did not mute"

out=$(printf 'until EnterMenu 10\nwait 4\nget AudioMute\n' | run --wav "$wav") || fail "the second run failed: $out"
echo "$out" | grep '"key"'
echo "$out" | grep -Eq '"key":"AudioMute","value":(1|true)' || fail "the store forgot the mute"
quiet=$(peak "$wav")
echo "peak of the muted menu: $quiet"
awk -v p="$quiet" 'BEGIN { exit !(p < 0.001) }' || fail "the muted menu is heard (peak $quiet)"

out=$(printf 'until EnterMenu 10\nwait 1\ntap Mute\nwait 4\nget AudioMute\n' | run --wav "$wav") || fail "the third run failed: $out"
loud=$(peak "$wav")
echo "peak after unmuting: $loud"
awk -v p="$loud" 'BEGIN { exit !(p > 0.01) }' || fail "the sound did not come back (peak $loud)"
exit 0
