#!/usr/bin/env bash
# A first launch played in a real window on a virtual X display with real key and mouse events:
# the tutorial, the countdown, the whole round and "TIME IS UP", then the score and coins are in
# the store. The keys stand in for the thumbs as on any desktop (arrows/WASD move, Space hits).
set -u
kraakel=$1
drive=$2
save=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$save" "$log"' EXIT
export ALSOFT_DRIVERS=null
unset SDL_VIDEODRIVER
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
    "$0" --save-dir "$1" --size 1280x720 >"$2" 2>&1 &
    game=$!
    sleep 3
    window=$(xdotool search --sync --onlyvisible --pid $game | head -1)
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    # A tap with the mouse first: the mouse is a finger too.
    xdotool mousemove --window "$window" 900 400 click 1
    end=$((SECONDS + 150))
    keys=(d w a s)
    i=0
    while [ $SECONDS -lt $end ] && kill -0 $game 2>/dev/null; do
        key=${keys[$((i % 4))]}
        xdotool keydown "$key"
        for _ in 1 2 3 4 5 6; do xdotool key space; sleep 0.15; done
        xdotool keyup "$key"
        i=$((i + 1))
    done
    kill -TERM $game
    wait $game' "$kraakel" "$save" "$log"
status=$?
if [ $status -ne 0 ]; then cat "$log"; echo "the game exited with $status"; exit 1; fi
if grep -q '^\[error\]' "$log"; then cat "$log"; echo "the game logged an error"; exit 1; fi
# What the round stored, read back through the drive tool (which opens the same store).
stored=$(printf 'get LastScore\nget LastCoins\nget RoundCount\n' | SDL_VIDEODRIVER=offscreen "$drive" --save "$save" - | grep '"key"')
echo "$stored"
echo "$stored" | grep -q '"key":"LastScore","value":"\?[1-9]' || { cat "$log"; echo "no score was stored"; exit 1; }
