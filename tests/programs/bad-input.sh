#!/usr/bin/env bash
# What the player's program says when it cannot run.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null

# refuses TEXT COMMAND...: the command says TEXT and exits by itself with a failure.
refuses() {
    local text=$1 status=0 said
    shift
    said=$(timeout 100 "$@" 2>&1) || status=$?
    if [ $status -lt 1 ] || [ $status -gt 2 ] || ! grep -qF -- "$text" <<<"$said"; then
        echo "$*: expected a failure that mentions '$text', got $status: $said"
        exit 1
    fi
}

"$bin/vantrel" --version | grep -E '^vantrel [0-9.]+$'
help=$("$bin/vantrel" --help)
for option in --data-dir --size --fullscreen --version; do
    grep -qF -- "$option" <<<"$help" || { echo "--help does not mention $option"; exit 1; }
done
refuses --frobnicate "$bin/vantrel" --frobnicate
refuses 12x "$bin/vantrel" --size 12x
refuses "--data-dir needs" "$bin/vantrel" --data-dir ""
touch "$work/file"
refuses "$work/file/saves" "$bin/vantrel" --data-dir "$work/file/saves"
refuses display env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY "$bin/vantrel" --data-dir "$work/saves"

mkdir "$work/bin"
cp "$bin/vantrel" "$work/bin/"
refuses "$work/data" "$work/bin/vantrel" --data-dir "$work/saves"

cp -r "$bin/../data" "$work/data"
# damaged FILE missing|malformed TEXT: with that file of the game's own data so, the game says TEXT and stops.
damaged() {
    mv "$work/data/$1" "$work/original"
    [ "$2" = missing ] || printf 'nodes:\n  - [' >"$work/data/$1"
    refuses "$3" "$work/bin/vantrel" --data-dir "$work/saves"
    mv "$work/original" "$work/data/$1"
}
damaged scenes/Splash.yaml malformed scenes/Splash.yaml:3:
damaged scenes/Splash.yaml missing 'scenes/Splash.yaml: no such file'
damaged scenes/MainMenu.yaml malformed 'the scene "MainMenu" of the main menu'
damaged Layers.yaml missing 'Layers.yaml: no such file'
damaged catalogues/CarInventory.yaml malformed catalogues/CarInventory.yaml:3:
damaged catalogues/CarInventory.yaml missing 'catalogues/CarInventory.yaml: no such file'

printf 'wait 0.1\nwait-scene Nowhere 0.1\n' >"$work/fails.play"
refuses fails.play:2 "$bin/vantrel-playtest" "$work/fails.play" --scene Empty
