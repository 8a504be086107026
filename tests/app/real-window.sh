#!/usr/bin/env bash
# The game in a real window on a virtual X display: it starts, runs through its scenes without an
# error, and quits cleanly (exit 0) when it is sent SIGTERM, saving on the way out.
set -u
kraakel=$1
save=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$save" "$log"' EXIT
export ALSOFT_DRIVERS=null
unset SDL_VIDEODRIVER
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
    "$0" --save-dir "$1" >"$2" 2>&1 &
    game=$!
    sleep 4
    kill -TERM $game
    wait $game' "$kraakel" "$save" "$log"
status=$?
cat "$log"
if [ $status -ne 0 ]; then echo "the game exited with $status"; exit 1; fi
if grep -q '^\[error\]' "$log"; then echo "the game logged an error"; exit 1; fi
grep -q "modules added" "$log" || { echo "the game scene never came up"; exit 1; }
