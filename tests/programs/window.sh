#!/usr/bin/env bash
# The player's program in a real window, in real time, with the mouse and the keys: claims the first car, drives it,
# pauses and goes back to the garage, drives again, and after a new start finds the car and the runs kept.
# Nothing waits for a fixed time where the saved files can tell that a step is done, as a busy machine is slow.
set -euo pipefail
[ -n "${IN_XVFB:-}" ] || IN_XVFB=1 exec xvfb-run -a -s '-screen 0 800x600x24' bash "$0" "$@"

bin=$1
size=640x360
work=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
# The clicks are placed for the garage and free roam, so no advert between the two may cover them.
mkdir -p "$work/data"
echo 'interstitialUnit: ""' >"$work/data/backends.yaml"

cat >"$work/places.play" <<'PLAY'
wait-for garage.claim.button 20
wait 2
locate garage.claim.button
tap garage.claim.button
wait 4
locate garage.drive
tap garage.drive
wait-loaded
hold Up 3
press Escape
wait-for "Actions/Garage"
wait 1
locate "Actions/Garage"
PLAY
places=$("$bin/vantrel-playtest" "$work/places.play" --size $size)

fail() {
    echo "$1"
    cat "$work"/log* 2>/dev/null
    exit 1
}

# start N: starts the program, with its log in log.N, and waits for its window.
start() {
    env -u WAYLAND_DISPLAY LC_ALL=C ALSOFT_DRIVERS=null "$bin/vantrel" --size $size --data-dir "$work/data" \
        2>"$work/log.$1" &
    game=$!
    window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Vantrel$' | head -1) || fail "no window"
    timeout 60 xdotool windowfocus --sync "$window" || fail "the window takes no focus"
}

quit() {
    kill -TERM "$game"
    wait "$game" || fail "the program ended with $?"
    game=
}

# click_until BUTTON PATTERN FILE: clicks the button until the game has saved something that matches in the file. It
# gives up after a time rather than a number of clicks, as each click is slow on a busy machine.
click_until() {
    local x y end=$((SECONDS + 180))
    read -r x y < <(sed -n "s|^$1: ||p" <<<"$places")
    while ((SECONDS < end)); do
        grep -qsE "$2" "$work/data/$3" && return
        xdotool mousemove --window "$window" "$x" "$y" click 1
        sleep 0.5
    done
    fail "$1 did nothing"
}

start 1
click_until garage.claim.button '"claimed": true' CarConfig_pika.sav
click_until garage.drive '"numTries": 1' Mission_Mission.sav
xdotool keydown Up sleep 10 keyup Up

# The key is held for a while, so that a slow frame cannot take both its press and its release.
xdotool keydown Escape sleep 0.5 keyup Escape
sleep 1
# The odometer is saved as the car leaves the stage.
click_until Actions/Garage '"distanceTravelled": [1-9]' CarConfig_pika.sav
metres=$(sed -nE 's/.*"distanceTravelled": ([0-9]+).*/\1/p' "$work/data/CarConfig_pika.sav")
[ "$metres" -ge 3 ] || fail "the car has moved only $metres m"
click_until garage.drive '"numTries": 2' Mission_Mission.sav
quit

# Without the claimed car the garage would show its presentation, and its drive button would not be there.
start 2
click_until garage.drive '"numTries": 3' Mission_Mission.sav
quit

if grep -E '^[0-9:.]+ error' "$work"/log.*; then fail "errors were logged"; fi
