#!/usr/bin/env bash
# Kills the game at random moments while it claims the daily prize and a level's prize, buys cars, downloads a pack and
# saves coins, starts it again on the same data folder, and checks that no progress was lost or counted twice: a car is
# owned exactly when it was paid for, a prize is in the stash exactly when its record says it was paid, a stash adds
# up, every coin given is there at most once, and nothing half-written is left.
#   random-kills.sh BIN_FOLDER [KILLS] [SEED]
set -euo pipefail
bin=$(realpath "$1")
kills=${2:-12}
RANDOM=${3:-$$}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
data="$bin/../data/catalogues/cars/bodyworks"
delivery="$bin/../delivery"

fail() {
    echo "$*"
    [ -f "$work/said" ] && tail -20 "$work/said"
    exit 1
}

play() {
    "$bin/vantrel-playtest" "$1" --data-dir "$2" >"$work/said" 2>&1
}

price() {
    grep -oE 'price: \{quantity: [0-9]+\}' "$data/$1.yaml" | grep -oE '[0-9]+'
}

cat >"$work/setup.play" <<'PLAY'
wait-for garage.claim.button 20
tap garage.claim.button
expect-garage-car pika
save-level 12
give-coins 400000
PLAY

# Each give-coins is one save, each buy one purchase, each prize one payment, and the download writes the pack.
gifts=6
cat >"$work/actions.play" <<'PLAY'
wait-loaded
wait 2
tap progress.daily.button
wait-for progress.daily.claim
tap progress.daily.claim
wait-gone progress.daily.title
tap "Header/Progress/Player level"
wait-for progress.level.continue 15
tap progress.level.continue
wait-gone progress.level.title
give-coins 1000
tap garage.cars
wait 0.2
tap meridian
expect-garage-car meridian
tap garage.buy
give-coins 1000
wait-for garage.claim.button
tap garage.claim.button
wait 1
tap tarn
tap packs.download
wait-for packs.completed 60
tap common.ok
give-coins 1000
tap tarn
expect-garage-car tarn
tap garage.buy
give-coins 1000
wait-for garage.claim.button
tap garage.claim.button
wait 1
tap drover
expect-garage-car drover
tap garage.buy
give-coins 1000
give-coins 1000
PLAY

printf 'wait-loaded\n' >"$work/check.play"

play "$work/setup.play" "$work/base" || fail "the first start did not reach the garage"
# Enough experience waiting for level 12 to become 13, whose prize is 13,000 coins; the first day's prize is 500.
level="$work/base/PlayerLevel_PlayerLevel.sav"
jq '.PlayerLevel.playerLevelXP = 0 | .PlayerLevel.playerLevelXPPending = 3350' "$level" >"$work/level" && mv "$work/level" "$level"
daily_prize=500 level_prize=13000

# stash FOLDER FIELD: the soft coins' field.
stash() {
    jq -r ".Currency.currencies[] | select(.ident == \"SoftCoin\") | .$2" "$1/Currency_Currency.sav"
}
owned() {
    [ -f "$1/CarConfig_$2.sav" ] && [ "$(jq -r ".$2.purchased" "$1/CarConfig_$2.sav")" = true ]
}

check() {
    local folder=$1 at=$2
    local leftovers
    leftovers=$(find "$folder" -name '*.tmp' -o -name 'Saving.journal')
    [ -z "$leftovers" ] || fail "$at: left behind: $leftovers"
    local current spent earned paid=0
    current=$(stash "$folder" current)
    spent=$(stash "$folder" spent)
    earned=$(stash "$folder" earned)
    [ $((earned - spent)) -eq "$current" ] || fail "$at: $current coins, but $earned earned and $spent spent"
    for car in meridian tarn drover; do
        if owned "$folder" $car; then paid=$((paid + $(price $car))); fi
    done
    [ $((spent - base_spent)) -eq $paid ] || fail "$at: $((spent - base_spent)) coins spent for cars worth $paid"
    local prizes=0 day levelled pending
    day=$(jq -r '.DailyReward.currentDayIndex // 0' "$folder/DailyReward_DailyReward.sav" 2>/dev/null || echo 0)
    [ "$day" -eq 1 ] && prizes=$daily_prize
    levelled=$(jq -r '.PlayerLevel.playerLevelIndex' "$folder/PlayerLevel_PlayerLevel.sav")
    pending=$(jq -r '.PlayerLevel.playerLevelXPPending' "$folder/PlayerLevel_PlayerLevel.sav")
    if [ "$levelled" -eq 12 ]; then
        [ "$pending" -eq 0 ] || fail "$at: level 13 reached with $pending experience still waiting"
        prizes=$((prizes + level_prize))
    else
        [ "$levelled" -eq 11 ] && [ "$pending" -eq 3350 ] || fail "$at: level index $levelled with $pending waiting"
    fi
    local given=$((earned - base_earned - prizes))
    if [ $given -lt 0 ] || [ $((given % 1000)) -ne 0 ] || [ $given -gt $((gifts * 1000)) ]; then
        fail "$at: $given coins given besides prizes worth $prizes, of $gifts gifts of 1000"
    fi
    for pack in "$folder"/packs/*.zip; do
        [ -e "$pack" ] || continue
        cmp -s "$pack" "$delivery/$(basename "$pack")" || fail "$at: the pack $(basename "$pack") is not whole"
    done
}

base_spent=$(stash "$work/base" spent)
base_earned=$(stash "$work/base" earned)

# Uninterrupted rounds show that the actions work, and the quickest sets the span in which the kills fall: on a busy
# machine one round may take several times as long as the next, and kills after the end would test nothing.
span=
for _ in 1 2 3; do
    rm -rf "$work/run" && cp -a "$work/base" "$work/run"
    start=$(date +%s%N)
    play "$work/actions.play" "$work/run" || fail "the actions did not run through"
    took=$((($(date +%s%N) - start) / 1000000))
    check "$work/run" "the uninterrupted round"
    owned "$work/run" tarn || fail "the uninterrupted round bought no car"
    [ "$(jq -r '.PlayerLevel.playerLevelIndex' "$work/run/PlayerLevel_PlayerLevel.sav")" -eq 12 ] ||
        fail "the uninterrupted round paid no level prize"
    [ "$(jq -r '.DailyReward.currentDayIndex' "$work/run/DailyReward_DailyReward.sav")" -eq 1 ] ||
        fail "the uninterrupted round paid no daily prize"
    if [ -z "$span" ] || [ "$took" -lt "$span" ]; then span=$took; fi
done

killed=0 finished=0 journals=0 halves=0
for ((round = 1; round <= kills; round++)); do
    rm -rf "$work/run" && cp -a "$work/base" "$work/run"
    delay=$(((RANDOM * 32768 + RANDOM) % span))
    # The game runs in a process of its own below the script's, and the whole group is killed.
    setsid "$bin/vantrel-playtest" "$work/actions.play" --data-dir "$work/run" >"$work/said" 2>&1 &
    game=$!
    sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
    if kill -KILL -- -$game 2>/dev/null; then killed=$((killed + 1)); else finished=$((finished + 1)); fi
    wait $game 2>/dev/null || true
    while kill -0 -- -$game 2>/dev/null; do sleep 0.01; done
    [ -e "$work/run/Saving.journal" ] && journals=$((journals + 1))
    [ -n "$(find "$work/run" -name '*.tmp')" ] && halves=$((halves + 1))
    play "$work/check.play" "$work/run" || fail "round $round, killed after $delay ms: the next start did not reach the garage"
    check "$work/run" "round $round, killed after $delay ms"
done
echo "random kills: $killed killed, $finished finished before their kill, in spans of $span ms;" \
    "$journals left a purchase's journal and $halves a file half-written, which the next start finished or removed"
