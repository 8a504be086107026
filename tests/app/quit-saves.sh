#!/usr/bin/env bash
# Quitting saves: the game in a real window on a virtual X display mutes its sound with a click,
# in the main menu and in a paused round, and is then closed through the window's close button or
# sent SIGTERM. It must exit cleanly and the next launch must find the sound muted: nothing
# between the click and the quit saves, so only the last flush on the way out can keep it.
#   quit-saves.sh KRAAKEL DRIVE
#   quit-saves.sh KRAAKEL --session PLACE HOW SAVE LOG   (one session, on the display it runs on)
set -u
kraakel=$1
drive=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ALSOFT_DRIVERS=null
failures=0

# A stored value as the game saved it, straight from the file; empty when absent.
stored() {
    python3 - "$1" "$2" <<'PY'
import sqlite3, sys
try:
    row = sqlite3.connect(f"file:{sys.argv[1]}/prefs.db?mode=ro", uri=True).execute(
        "SELECT value FROM kv WHERE key = ?", (sys.argv[2],)).fetchone()
except sqlite3.Error:
    row = None
print("" if row is None else row[0])
PY
}

# Whether the screen shows a colour at a point, give or take: yes or no.
looks() {
    python3 "$here/x11.py" pixel "$1" "$2" |
        awk -v r="$3" -v g="$4" -v b="$5" '{ d = ($1 - r)^2 + ($2 - g)^2 + ($3 - b)^2; print (d < 300 ? "yes" : "no") }'
}
# The round's gold pause button in the top right corner (the menus have the cream mute button).
in_round() { looks 1180 60 246 190 49; }
# The pause view's chalk green below its buttons.
paused() { looks 330 650 51 92 80; }

give_up() {
    echo "quit-saves: $1"
    kill -TERM "$2"
    wait "$2"
    exit 1
}

# The session on the virtual display: up to the place, a click on the mute button, then the quit.
session() {
    local place=$1 how=$2 save=$3 log=$4
    "$kraakel" --save-dir "$save" --size 1280x720 >"$log" 2>&1 &
    local game=$!
    local window
    window=$(xdotool search --sync --onlyvisible --pid $game | head -1)
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    for _ in $(seq 300); do grep -q 'ready after' "$log" && break; sleep 0.2; done
    sleep 3
    if [ "$place" = round ]; then
        # Play, then on past the shop and the boosts into the round.
        for _ in $(seq 20); do
            [ "$(in_round)" = yes ] && break
            xdotool mousemove --window "$window" 640 590 click 1 # play
            sleep 1.5
            [ "$(in_round)" = yes ] && break
            xdotool mousemove --window "$window" 1200 635 click 1 # forward
            sleep 1.5
        done
        [ "$(in_round)" = yes ] || give_up "the round did not start" $game
        # Pause, once the countdown lets it: the pause view's chalkboard then fills its corner.
        for _ in $(seq 10); do
            xdotool mousemove --window "$window" 1200 75 click 1 # pause
            for _ in $(seq 10); do
                [ "$(paused)" = yes ] && break 2
                sleep 0.5
            done
        done
        [ "$(paused)" = yes ] || give_up "the round did not pause" $game
    fi
    xdotool mousemove --window "$window" 1200 75 click 1 # mute
    sleep 2
    [ "$(stored "$save" AudioMute)" != 1 ] || echo "quit-saves: (the mute was saved before the quit)"
    if [ "$how" = close ]; then
        python3 "$here/x11.py" close "$window"
    else
        kill -TERM $game
    fi
    wait $game
}

if [ "$drive" = --session ]; then
    session "$3" "$4" "$5" "$6"
    exit $?
fi

for place in menu round; do
    for how in close term; do
        save=$(mktemp -d)
        log=$save/game.log
        printf 'set RoundCount int 3\nuntil EnterMenu 20\n' | SDL_VIDEODRIVER=offscreen "$drive" --save "$save" - >/dev/null
        env -u SDL_VIDEODRIVER xvfb-run -a -s "-screen 0 1280x720x24" \
            "$here/quit-saves.sh" "$kraakel" --session "$place" "$how" "$save" "$log"
        status=$?
        muted=$(stored "$save" AudioMute)
        if [ $status -ne 0 ] || grep -q '^\[error\]' "$log" || [ "$muted" != 1 ]; then
            echo "quit-saves: $place, $how: exit $status, AudioMute '$muted'"
            cat "$log"
            failures=$((failures + 1))
        else
            echo "quit-saves: $place, $how: saved"
        fi
        rm -rf "$save"
    done
done
exit $failures
