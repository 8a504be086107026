#!/usr/bin/env bash
# A player's first week, played through touches alone and across restarts of the game: the
# tutorial and rounds played by the bot; a weapon, an upgrade, an outfit and a room pack bought,
# with Cancel, the back key and too few coins changing nothing; the three boosts armed and seen at
# work in the next round; missions completed and skipped until the rank multiplier rises; daily
# words completed on consecutive days and then a missed day that breaks the streak. The balance is
# worked out here from what each step says it costs or pays (a round from the coins it reported),
# and checked after every step. The one value written into the store by hand is the savings the
# player starts the week with.
#
# career.sh DRIVE
set -u
drive=$1
views=$(cd "$(dirname "$0")" && pwd)/../../assets/Views
save=$(mktemp -d)
out=$(mktemp)
trap 'rm -rf "$save" "$out"' EXIT
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null

fail() {
    # The end of the last launch, for whoever reads the log.
    grep -v '"sound"\|"texts"' "$out" | tail -12
    echo "career: $*"
    exit 1
}

# launch DATE: one run of the game on that date and time, its script on standard input.
launch() {
    echo "== $1"
    timeout 120 "$drive" --save "$save" --date "$1" - >"$out" 2>&1 || fail "the launch of $1 failed"
    if grep -q '"log":"error"' "$out"; then
        grep '"log":"error"' "$out"
        fail "the launch of $1 logged an error"
    fi
}

# stored KEY: what the last `get KEY` of the last launch read.
stored() {
    grep -o "\"key\":\"$1\",\"value\":[^}]*" "$out" | tail -1 | sed 's/.*"value"://; s/^"//; s/"$//'
}
# all KEY: every `get KEY` of the last launch, in order.
all() {
    grep -o "\"key\":\"$1\",\"value\":[^}]*" "$out" | sed 's/.*"value"://; s/^"//; s/"$//'
}
# at EVENT [VALUE]: the time of the first such event of the last launch.
at() {
    local pattern="\"event\":\"$1\""
    [ $# -gt 1 ] && pattern="$pattern,\"value\":\"$2\""
    grep -m1 "$pattern" "$out" | sed 's/^{"t":\([0-9.]*\),.*/\1/'
}
# round_coins: the coins the last launch's round reported from its start to the end of its clock,
# every receipt of the round (its pickups and anything paid while it ran).
round_coins() {
    awk '/"event":"StartGame"/ { sum = 0; on = 1 }
         on && /"event":"CoinsReceived"/ { v = $0; sub(/.*"value":"/, "", v); sub(/".*/, "", v); sum += v }
         on && /"event":"GameOver"/ { print sum; exit }' "$out"
}
# receipts FROM TO: the CoinsReceived values between the first FROM and the first TO after it.
receipts() {
    awk -v from="\"event\":\"$1\"" -v to="\"event\":\"$2\"" \
        'index($0, from) { on = 1 } on && index($0, to) { exit }
         on && /"event":"CoinsReceived"/ { v = $0; sub(/.*"value":"/, "", v); sub(/".*/, "", v); print v }' "$out"
}
# count EVENT: how often it came in the last launch.
count() { grep -c "\"event\":\"$1\"" "$out"; }
# prices: the price each confirmation asked, in order ("... for 250 Coins?").
prices() {
    grep '"texts"' "$out" | while read -r line; do
        echo "$line" | grep -io 'for [0-9]* coins?' | head -1 | grep -o '[0-9]*'
    done
}
same() {
    [ "$2" = "$3" ] || fail "$1 is '$2', not '$3'"
    echo "   $1 = $3"
}
# end_blast: whether Rufus was big when the last launch's round clock showed 10 s (or became so
# in that frame), and for how long of the clock from then (a freeze picked up meanwhile holds it).
end_blast() {
    grep -E '"event":"(DoubleSizeStarted|DoubleSizeEnded|TimerTick|TimerSleepStarted|TimerSleepEnded)"' "$out" |
        sed 's/^{"t":\([0-9.]*\),.*"event":"\([A-Za-z]*\)"\(,"value":"\([0-9]*\)"\)\{0,1\}.*/\2\4 \1/' |
        awk '$1 == "DoubleSizeStarted" { big = 1; if ($2 == tick) bigAtTick = 1 }
             $1 == "TimerTick10" { tick = $2; bigAtTick = big }
             $1 ~ /^TimerSleepStarted/ && tick && !asleep { asleep = $2 }
             $1 == "TimerSleepEnded" && asleep { held += $2 - asleep; asleep = 0 }
             $1 == "DoubleSizeEnded" && tick {
                 if (asleep) held += $2 - asleep
                 if (!bigAtTick) print "small"; else printf "big for %.1f s", $2 - tick - held; exit
             }
             END { if (!tick) print "no clock at 10 s" }'
}
# round_clock: how long the last launch's round ran on its clock, from StartGame to GameOver less
# the time a freeze held the clock, to a tenth of a second.
round_clock() {
    grep -E '"event":"(StartGame|GameOver|TimerSleepStarted|TimerSleepEnded)"' "$out" |
        sed 's/^{"t":\([0-9.]*\),.*"event":"\([A-Za-z]*\)".*/\2 \1/' |
        awk '$1 == "StartGame" { start = $2 }
             $1 == "TimerSleepStarted" && !asleep { asleep = $2 }
             $1 == "TimerSleepEnded" && asleep { held += $2 - asleep; asleep = 0 }
             $1 == "GameOver" && start { printf "%.1f", $2 - start - held; exit }'
}

# The prices the shop's cards ask, "CARD PRICE" a line: the weapons (bought in turn) and the
# outfits (bought in any order).
weapon_prices() {
    awk '/weaponType:/ { name = $2 } /fixedCost:/ && name { print "Weapon" name, $2; name = "" }' "$views/WeaponView.yaml"
}
outfit_prices() {
    awk '/- object: Outfit/ { name = $3 } /fixedCost:/ && name { print name, $2; name = "" }' "$views/OutfitView.yaml"
}
ruler=$(weapon_prices | awk '$1 == "WeaponWoodenRuler" { print $2 }')
[ -n "$ruler" ] || fail "no price for the wooden ruler in $views"
# Too few coins: the dearest outfit, which no balance of the first week pays.
read -r dearest dearest_price < <(outfit_prices | sort -k2 -n | tail -1)
[ -n "$dearest_price" ] || fail "no outfit prices in $views"

# What the player has, worked out step by step.
coins=1000 # savings from before the week
total=0
rounds=0
streak=0
sets=0 # mission sets completed; the rank multiplier is one more
daily_prices=(100 200 300 400 500)

# The round's bookkeeping: its coins banked, the daily word's reward when its last letter was
# picked up in it, and the boosts used up.
settle_round() {
    local banked gained reward=0
    [ -n "$(at GameOver)" ] || fail "the round did not end"
    banked=$(round_coins)
    gained=$(stored dc_cumulative)
    if [ "$gained" -eq $((streak + 1)) ]; then
        reward=${daily_prices[$((streak < 4 ? streak : 4))]}
        streak=$gained
        echo "   the daily word $(stored dc_word) is complete: $reward coins, $streak days in a row"
        # Its last letter was picked up in the round, which paid the reward there and then.
        banked=$((banked - reward))
    else
        same "days in a row" "$gained" "$streak"
    fi
    same "the round's coins" "$(stored LastCoins)" "$banked"
    coins=$((coins + banked + reward))
    total=$((total + banked))
    rounds=$((rounds + 1))
    same Coins "$(stored Coins)" "$coins"
    same TotalCoins "$(stored TotalCoins)" "$total"
    same RoundCount "$(stored RoundCount)" "$rounds"
    for key in endBlast addTime scoreMultiplier; do same "$key" "$(stored $key | sed s/null/0/)" 0; done
    # The round's score multiplier at its start: the rank plus 2 for the multiplier boost.
    same "the round's multiplier" "$(sed -n '/"event":"StartGame"/,$p' "$out" |
        grep -m1 -o '"ScoreMultiplierChange","value":"[0-9]*' | grep -o '[0-9]*$')" "$((1 + sets + ${1:-0}))"
    local now
    now=$(stored SetsCompleted | sed s/null/0/)
    if [ "$now" -ne "$sets" ]; then
        same "mission sets completed in the round" "$now" $((sets + 1))
        sets=$now
    fi
}

# What every launch reads back at its end.
readback() {
    for key in Coins LastCoins TotalCoins RoundCount dc_cumulative dc_word daily_collected endBlast addTime \
        scoreMultiplier SetsCompleted; do
        echo "get $key"
    done
}

# From the main menu through the shop and the boosts into a round the bot plays; LINES are
# touches on the boost screen.
round_from_menu() {
    cat <<EOF
tap Play
until EnterShop 5
wait 3
tap Forward
until EnterBoostSelection 5
wait 1
${1:-}
tap Forward
until StartCountdown 10
bot on
until GameOver 90
bot off
until EnterMenu 20
wait 3
EOF
    readback
}

# rounds_until_word DAY: rounds on that day until its word is complete.
rounds_until_word() {
    local goal=$((streak + 1)) hour
    for hour in 11 12 13 14 15 16 17 18; do
        launch "$1T$hour:00:00" < <(
            echo "until EnterMenu 10"
            echo "wait 1"
            round_from_menu
        )
        settle_round
        [ "$streak" -eq "$goal" ] && return
        echo "   letters of $(stored dc_word) picked up: $(stored daily_collected)"
    done
    fail "the bot did not finish the daily word of $1 in eight rounds"
}

# ---- Monday: the first launch, the tutorial and a round, and the tutorial's gift in the menu ----
launch 2027-03-01T09:00:00 < <(
    echo "set Coins int $coins"
    echo "until EnterGame 10"
    echo "bot on"
    echo "until TutorialDone 150"
    echo "until StartGame 10"
    echo "until GameOver 75"
    echo "bot off"
    echo "until EnterMenu 20"
    echo "wait 4"
    readback
)
coins=$((coins + 100)) # "TUTORIAL COMPLETED"
settle_round
same "a plain round lasts" "$(round_clock)" 60.0
[ "$streak" -eq 1 ] || rounds_until_word 2027-03-01

# ---- Tuesday: the word of the new day keeps the streak; shopping, with second thoughts ----
launch 2027-03-02T09:00:00 <<EOF
until EnterMenu 10
wait 1
get dc_cumulative
get daily_collected
get weapondata
tap Play
until EnterShop 5
wait 3
tap TabWeapons
wait 1
tap WeaponWoodenRuler
wait 1
see "$ruler Coins?"
tap Cancel
wait 1
expect Coins $coins
expect weapondata null
tap WeaponWoodenRuler
wait 1
back
wait 1
expect Coins $coins
expect weapondata null
tap WeaponWoodenRuler
wait 1
texts
tap BUY
wait 1
get Coins
tap TabUpgrades
wait 1
tap UpgradeDisco
wait 1
texts
tap BUY
wait 1
get Coins
tap TabAccessories
wait 1
tap OutfitJock
wait 1
texts
tap BUY
wait 1
get Coins
tap TabRoomPacks
wait 1
tap GYM
wait 1
texts
tap BUY
wait 1
get Coins
get weapondata
get PowDisco
get Outfits
get PackGym
tap TabAccessories
wait 1
tap $dearest
wait 1
get Coins
get Outfits
EOF
same "days in a row" "$(stored dc_cumulative)" "$streak"
same "letters of the new word" "$(all daily_collected | head -1)" 0
same "too few coins for $dearest" "$(count NoCoins)" 1
mapfile -t asked < <(prices)
mapfile -t balances < <(all Coins)
same "the refusal changed nothing" "$(all Coins | tail -1) $(all Outfits | tail -1)" \
    "$(all Coins | tail -2 | head -1) $(all Outfits | tail -2 | head -1)"
same "purchases" "${#asked[@]} ${#balances[@]}" "4 5"
for i in 0 1 2 3; do
    coins=$((coins - asked[i]))
    same "Coins after paying ${asked[i]}" "${balances[i]}" "$coins"
done
same "the first price asked is the wooden ruler's" "${asked[0]}" "$ruler"
[ "$coins" -lt "$dearest_price" ] || fail "$coins coins pay for $dearest ($dearest_price): no refusal to see"
weapons=$(all weapondata | tail -1)
outfits=$(stored Outfits)
[ "$weapons" != null ] || fail "the wooden ruler was not stored"
[ "$outfits" != null ] || fail "the outfit was not stored"
same PowDisco "$(stored PowDisco)" 1

# ---- Tuesday again: the purchases are still there; all three boosts for the next round ----
launch 2027-03-02T10:00:00 <<EOF
until EnterMenu 10
expect weapondata $weapons
expect Outfits $outfits
expect PowDisco 1
expect PackGym $(stored PackGym)
wait 1
$(round_from_menu "see FREE
tap BoostEndBlast
wait 1
tap BoostExtraTime
wait 1
tap BoostExtraMultiplier
wait 1
expect endBlast 1
expect addTime 1
expect scoreMultiplier 1
expect Coins $coins
tap BoostExtraTime
wait 1
expect addTime 0
expect Coins $coins
tap BoostExtraTime
wait 1
expect addTime 1")
EOF
settle_round 2
# The end blast: Rufus is big from the moment the clock shows 10 s left for the 10 s of star mode
# (which a star picked up just before may have begun already).
same "Rufus big for the last 10 s" "$(end_blast)" "big for 10.0 s"
same "a round with extra time lasts" "$(round_clock)" 65.0
[ "$streak" -eq 2 ] || rounds_until_word 2027-03-02

# ---- Tuesday evening: the missions the rounds did not complete are skipped; the rank rises ----
# At least one mission is to be completed in play: while none is, the bot plays another round.
for minute in 00 05 10 15 20 25; do
    launch 2027-03-02T19:$minute:00 <<EOF
until EnterMenu 10
wait 1
tap Missions
wait 1
buttons
get MissionData
get Coins
EOF
    same Coins "$(stored Coins)" "$coins"
    mapfile -t skips < <(grep -o '"Skip[0-2]"' "$out" | tr -d '"')
    echo "   set $((sets + 1)), still to do: ${skips[*]:-nothing} ($(stored MissionData))"
    [ "$sets" -gt 0 ] || [ ${#skips[@]} -lt 3 ] && break
    [ "$minute" != 25 ] || fail "no mission was completed in play"
    launch 2027-03-02T19:$minute:30 < <(
        echo "until EnterMenu 10"
        echo "wait 1"
        round_from_menu
    )
    settle_round
done
price=$((190 + 10 * (sets + 1)))
launch 2027-03-02T19:45:00 < <(
    echo "until EnterMenu 10"
    echo "wait 1"
    echo "tap Missions"
    echo "wait 1"
    echo "see \"MISSION SET NUMBER $((sets + 1))\""
    left=$coins
    for skip in "${skips[@]}"; do
        left=$((left - price))
        echo "see \"SKIP \$$price\""
        echo "tap $skip"
        echo "wait 2"
        echo "expect Coins $left"
    done
    echo "wait 3"
    echo "expect SetsCompleted $((sets + 1))"
    echo "see \"MISSION SET NUMBER $((sets + 2))\""
    echo "see \"SKIP \$$((price + 10))\""
    echo "back"
    echo "wait 1"
    # The extra time was used this morning, so it costs now: armed, disarmed, armed again.
    round_from_menu "texts
tap BoostExtraTime
wait 1
get Coins
tap BoostExtraTime
wait 1
get Coins
tap BoostExtraTime
wait 1
get Coins"
)
coins=$((coins - price * ${#skips[@]}))
mapfile -t boost < <(receipts EnterBoostSelection StartCountdown)
same "what arming, disarming and arming again paid" "${#boost[@]} $((boost[0] + boost[1])) ${boost[2]}" \
    "3 0 ${boost[0]}"
[ "${boost[0]}" -lt 0 ] || fail "the extra time was free the second time"
grep -qF "\"text\":\"\$$((-boost[0]))\"" "$out" || fail "no boost showed the price \$$((-boost[0]))"
mapfile -t balances < <(all Coins | tail -4 | head -3)
same "Coins while arming" "${balances[*]}" "$((coins + boost[0])) $coins $((coins + boost[0]))"
coins=$((coins + boost[0]))
sets=$((sets + 1))
settle_round
same "a round with extra time lasts" "$(round_clock)" 65.0
[ "$streak" -eq 2 ] || fail "the streak moved without a word"

# ---- Wednesday: the third word in a row pays 300 ----
rounds_until_word 2027-03-03
same "days in a row" "$streak" 3

# ---- Friday, after a Thursday away: the streak is broken and today's word pays 100 again ----
launch 2027-03-05T09:00:00 <<EOF
until EnterMenu 10
wait 1
get dc_cumulative
get Coins
tap DailyWord
wait 1
texts
back
wait 1
EOF
same Coins "$(stored Coins)" "$coins"
same "days in a row after a day away" "$(stored dc_cumulative)" 0
same "today's word pays" "$(grep -o '"text":"[0-9]* COINS","object":"Price"' "$out" | grep -o '[0-9]*')" 100
echo "career: done, $rounds rounds, $coins coins, rank $((1 + sets))"
