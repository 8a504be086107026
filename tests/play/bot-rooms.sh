#!/bin/sh
# The bot through every room of the school: the everyday rooms, the treasure rooms and the rooms
# of every pack. A room fails when the game warns or errs while Rufus is in it, when it asks for
# a sound that has no clip, when Rufus falls out of it, when the bot goes IDLE_SECONDS in it
# without breaking or picking up anything, or when it spends longer than ROOM_SECONDS in it (it
# heads for the door after 12 s, pickups aside, so longer means it could not get out).
#
#   bot-rooms.sh BUILD_DIR              one run that deals the rooms out in turn, round after
#                                       round, until each has been entered (the short form)
#   bot-rooms.sh BUILD_DIR SEED...      every room on its own, a whole round of it, per seed
#   [ROOMS="PackGym/RoomLoader_Gym ..."] bot-rooms.sh ...   only these rooms
#   [SEED=N] bot-rooms.sh BUILD_DIR     the short form on another seed (1 by default)
set -u
build=${1:-build}
shift 2>/dev/null
seeds=$*
here=$(cd "$(dirname "$0")" && pwd)
folder=$here/../../assets/NewRoomLoaderFolder
stuck=${ROOM_SECONDS:-40}
idle=${IDLE_SECONDS:-20}
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null

rooms=${ROOMS:-$(cd "$folder" && ls DefaultRooms/*.yaml Specials/*.yaml Pack*/*.yaml | sed 's/\.yaml$//')}
count=$(echo $rooms | wc -w)

# The checker, over a run's output: one line per problem on standard output, with the room it
# happened in, and the names of the rooms entered on standard error.
CHECK='
    function t() { return match($0, /"t":[0-9.]+/) ? substr($0, RSTART + 4, RLENGTH - 4) + 0 : 0 }
    function where() { return room == "" ? "(no room)" : room }
    function progress() { last = t(); idled = 0 }
    round && !idled && room != "" && t() - last > idle {
        printf "%s: %.0f s without breaking or picking up anything\n", room, t() - last; idled = 1
    }
    /"event":"(AddScore|CoinsReceived)"/ { progress() }
    /"room":/ {
        progress()
        if (room != "" && t() - since > stuck) printf "%s: %.0f s in the room\n", room, t() - since
        match($0, /"room":"[^"]*"/); room = substr($0, RSTART + 8, RLENGTH - 9); sub(/\(Clone\)$/, "", room)
        since = t(); seen[room] = 1
    }
    /"event":"StartGame"/ { since = t(); progress(); round = 1 } # the countdown is no time in the room
    /"event":"GameOver"/ {
        if (room != "" && t() - since > stuck) printf "%s: %.0f s in the room, to the end of the round\n", room, t() - since
        room = ""; round = 0
    }
    /"log":"(warn|warning|error)"/ { print where() ": " $0 }
    /"missing":true/ { print where() ": " $0 }
    /"fell":/ { print where() ": Rufus fell out: " $0 }
    END { for (r in seen) print r > "/dev/stderr" }
'
export CHECK build stuck idle
check() { awk -v stuck="$stuck" -v idle="$idle" "$CHECK"; }

if [ -z "$seeds" ]; then
    # The short form: every room once at least, dealt out in turn by one run.
    script=$(mktemp)
    out=${KEEP:-$(mktemp)} # KEEP=FILE keeps the run's output
    trap 'rm -f "$script"; [ -n "${KEEP:-}" ] || rm -f "$out"' EXIT
    [ -n "${KEEP:-}" ] && out=$KEEP
    {
        echo "set RoundCount int 3"
        echo "rooms $(echo $rooms)"
        echo "bot on"
        # A round enters 4 to 8 rooms after the start room, and the menus show one between:
        # enough rounds for every room.
        i=0
        while [ $i -lt $((count / 2 + 2)) ]; do
            echo "until StartGame 90"
            echo "until GameOver 150"
            i=$((i + 1))
        done
        echo "bot off"
    } >"$script"
    timeout 1500 "$build/drive" --seed "${SEED:-1}" "$script" >"$out" 2>&1
    code=$?
    problems=$(check <"$out" 2>/dev/null)
    entered=$(check <"$out" 2>&1 >/dev/null | grep -v '^RoomLoader_SCHOOL_START_ROOM$' | sort -u)
    missed=$(for r in $rooms; do echo "$entered" | grep -qx "${r#*/}" || echo "${r#*/}"; done)
    echo "$(echo "$entered" | grep -c .) of $count rooms entered"
    [ -n "$problems" ] && echo "$problems"
    [ -n "$missed" ] && echo "never entered: $missed"
    [ $code -eq 0 ] || { grep 'drive:' "$out"; echo "bot-rooms: the run failed (exit $code)"; }
    [ $code -eq 0 ] && [ -z "$problems" ] && [ -z "$missed" ]
    exit
fi

# The long form: each room for a whole round, three runs at a time.
echo $rooms | tr ' ' '\n' | while read -r room; do
    for seed in $seeds; do echo "$room $seed"; done
done | xargs -P 3 -L 1 sh -c '
    room=$0 seed=$1
    out=$(printf "set RoundCount int 3\nrooms %s\nbot on\nuntil StartGame 90\nuntil GameOver 150\nbot off\n" "$room" |
          timeout 600 "$build/drive" --seed "$seed" - 2>&1)
    code=$?
    entered=$(echo "$out" | grep -c "\"room\":\"${room#*/}")
    problems=$(echo "$out" | awk -v stuck="$stuck" -v idle="$idle" "$CHECK" 2>/dev/null | sort -u)
    printf "%-40s seed %-3s rooms %-3s %s\n" "$room" "$seed" "$entered" "$([ $code -eq 0 ] || echo "the run failed ($code)")"
    [ -z "$problems" ] || echo "$problems" | sed "s/^/    /"
'
