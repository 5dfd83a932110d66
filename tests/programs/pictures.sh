#!/usr/bin/env bash
# The tools that let a developer see the game.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The width and height in a PNG file's header.
size_of() { od -An -j16 -N8 -tu4 --endian=big "$1" | xargs; }

"$bin/vantrel-bake" preview templates/samples/Tree.yaml --size 40x30 --out "$work/tree.png"
[ "$(size_of "$work/tree.png")" = "120 60" ]
said=$("$bin/vantrel-bake" preview NoSuchThing --out "$work/none.png" 2>&1) && exit 1
grep -qF NoSuchThing <<<"$said"

printf 'picture shot\ndrawn 0 0\n' >"$work/empty.play"
"$bin/vantrel-playtest" "$work/empty.play" --scene Empty --size 50x20 --out "$work/out"
[ "$(size_of "$work/out/shot.png")" = "50 20" ]
said=$("$bin/vantrel-playtest" "$work/empty.play" --scene ThemeSheet --size 50x20 --out "$work/out" 2>&1) && exit 1
grep -qF 'over the limit' <<<"$said"

# Nothing is drawn until a picture is asked for, so the game runs without a graphics driver until then.
printf 'wait-scene MainMenu 30\nwait 2\n' >"$work/blind.play"
LIBGL_DRIVERS_PATH=/nonexistent "$bin/vantrel-playtest" "$work/blind.play"
printf 'picture shot\n' >>"$work/blind.play"
said=$(LIBGL_DRIVERS_PATH=/nonexistent "$bin/vantrel-playtest" "$work/blind.play" --out "$work/out" 2>&1) && exit 1
grep -qF 'blind.play:3: picture shot: cannot open a window' <<<"$said"
