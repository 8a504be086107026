#!/bin/sh
# The bot plays one round with each weapon for every seed given (default 1 2 3) and prints, per
# weapon, the scores, their mean and median (a frenzy or a treasure room makes one round score
# many times the others), the mean and median of the coins banked, the mean of rooms entered,
# and how many lines warned or named a sound without a clip.
#   [WEAPONS="Bat Katana"] tests/round/weapons/bot-rounds.sh BUILD_DIR [SEED...]
set -u
build=${1:-build}
shift 2>/dev/null
seeds=${*:-1 2 3}
here=$(dirname "$0")/rounds
median() {
    echo "$@" | tr ' ' '\n' | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}
printf '%-12s %8s %8s %6s %6s %6s %9s  %s\n' weapon mean median coins median rooms problems scores
for weapon in ${WEAPONS:-NerfBat WoodenRuler Broom Pen HockeyStick Bat Guitar FireAxe Katana Lightning}; do
    scores=""
    coins=""
    coinsum=0
    sum=0
    count=0
    problems=0
    rooms=0
    for seed in $seeds; do
        out=$(SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout 300 "$build/drive" --seed "$seed" "$here/$weapon.drive" 2>&1)
        code=$?
        score=$(echo "$out" | sed -n 's/.*"key":"LastScore","value":"\{0,1\}\([0-9]*\).*/\1/p' | tail -1)
        [ -n "$score" ] || score=0
        banked=$(echo "$out" | sed -n 's/.*"key":"LastCoins","value":\([0-9]*\).*/\1/p' | tail -1)
        [ -n "$banked" ] || banked=0
        coins="$coins $banked"
        coinsum=$((coinsum + banked))
        entered=$(echo "$out" | sed -n 's/.*"rooms":\([0-9]*\).*/\1/p' | tail -1)
        rooms=$((rooms + ${entered:-0}))
        bad=$(echo "$out" | grep -c -E '"missing":true|"level":"(warn|warning|error)"')
        [ "$code" -eq 0 ] || bad=$((bad + 1))
        problems=$((problems + bad))
        scores="$scores $score"
        sum=$((sum + score))
        count=$((count + 1))
    done
    median=$(median $scores)
    printf '%-12s %8d %8d %6d %6d %6s %9d %s\n' "$weapon" $((sum / count)) "$median" $((coinsum / count)) \
        "$(median $coins)" "$(awk "BEGIN { printf \"%.1f\", $rooms / $count }")" "$problems" "$scores"
done
