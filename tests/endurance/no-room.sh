#!/usr/bin/env bash
# The whole game on a save folder that cannot take a write: a full disk, then a read-only one (a
# tiny file system of its own, so it needs the right to mount; skipped without it). Each time the
# game tells the player once, logs why, plays on, and leaves the saved file exactly as it was;
# once there is room again it saves.
#   no-room.sh DRIVE
set -u
drive=$1
folder=$(mktemp -d)
save=$folder/save
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
trap 'umount "$save" 2>/dev/null; rm -rf "$folder"' EXIT
mkdir "$save"
if ! mount -t tmpfs -o size=256k tmpfs "$save" 2>/dev/null; then
    echo "no-room: cannot mount a small file system here; skipped"
    exit 77
fi
fail() {
    echo "no-room: $*"
    exit 1
}

printf 'set RoundCount int 3\nset Coins int 300\nuntil EnterMenu 20\n' | "$drive" --save "$save" - >/dev/null ||
    fail "could not make a save"
saved=$(md5sum <"$save/prefs.db")

# A visit that changes what is stored: the sound muted, and the way to a round.
visit='until EnterMenu 20\nwait 1\nbuttons\ntap Okay\ntap Mute\nwait 1\ntap Play\nwait 3\nget AudioMute\n'
check() {
    local what=$1 reason=$2 out
    out=$(printf "$visit" | "$drive" --save "$save" - 2>&1) || fail "$what: the game failed: $out"
    echo "$out" | grep -q "\"log\":\"error\",\"text\":\"cannot save the store .*$reason" ||
        fail "$what: the log does not say why it cannot save: $out"
    [ "$(echo "$out" | grep -c '"text":"alert \\"Cannot save')" = 1 ] || fail "$what: the player was not told once: $out"
    echo "$out" | grep -q '"buttons":\["Okay"\]' || fail "$what: no alert to answer: $out"
    echo "$out" | grep -Eq '"key":"AudioMute","value":(1|true)' || fail "$what: the game did not play on: $out"
    [ "$(md5sum <"$save/prefs.db")" = "$saved" ] || fail "$what: the saved file changed"
    echo "no-room: $what: told, played on, the save intact"
}

dd if=/dev/zero of="$save/filler" bs=1k count=1024 2>/dev/null
check "a full disk" "the disk is full"
rm "$save/filler"
mount -o remount,ro "$save" || fail "cannot make the folder read-only"
check "a read-only folder" "cannot be written"
mount -o remount,rw "$save"

out=$(printf 'until EnterMenu 20\nwait 1\ntap Mute\nwait 1\n' | "$drive" --save "$save" - 2>&1) || fail "the game failed: $out"
if echo "$out" | grep -q '"log":"error"'; then fail "still not saving with room again: $out"; fi
stored=$(printf 'get AudioMute\nget Coins\n' | "$drive" --save "$save" - | grep '"key"')
echo "$stored" | grep -Eq '"key":"AudioMute","value":(1|true)' || fail "the mute was not saved with room again: $stored"
echo "$stored" | grep -q '"key":"Coins","value":[1-9]' || fail "the coins are gone: $stored"
echo "no-room: with room again, the game saves"
