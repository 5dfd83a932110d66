#!/usr/bin/env bash
# The player's program in a real window, in real time: claims the first car with the mouse and drives it with the keys.
set -euo pipefail
[ -n "${IN_XVFB:-}" ] || IN_XVFB=1 exec xvfb-run -a -s '-screen 0 800x600x24' bash "$0" "$@"

bin=$1
size=640x360
work=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

cat >"$work/places.play" <<'PLAY'
wait-for garage.claim.button 20
wait 2
locate garage.claim.button
tap garage.claim.button
wait 4
locate garage.drive
PLAY
places=$("$bin/vantrel-playtest" "$work/places.play" --size $size)

env -u WAYLAND_DISPLAY LC_ALL=C ALSOFT_DRIVERS=null "$bin/vantrel" --size $size --data-dir "$work/data" 2>"$work/log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vantrel$')
xdotool windowfocus --sync "$window"

# click_until BUTTON TEXT FILE: clicks until the game has saved the text in the file.
click_until() {
    local x y
    read -r x y < <(sed -n "s/^$1: //p" <<<"$places")
    for _ in $(seq 200); do
        grep -qsF "$2" "$work/data/$3" && return
        xdotool mousemove --window "$window" "$x" "$y" click 1
        sleep 0.5
    done
    echo "$1 did nothing"
    cat "$work/log"
    exit 1
}
click_until garage.claim.button '"claimed": true' CarConfig_pika.sav
click_until garage.drive '"numTries": 1' Mission_Mission.sav

xdotool keydown Up sleep 10 keyup Up
kill -TERM $game
wait $game || { cat "$work/log"; exit 1; }

if grep -E '^[0-9:.]+ error' "$work/log"; then exit 1; fi
metres=$(sed -nE 's/.*"distanceTravelled": ([0-9]+).*/\1/p' "$work/data/CarConfig_pika.sav")
[ "$metres" -ge 3 ] || { echo "the car has moved only $metres m"; exit 1; }
