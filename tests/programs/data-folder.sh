#!/usr/bin/env bash
# Where the player's program keeps its saves and its log when it is not told.
set -euo pipefail
bin=$(realpath "$1")
work=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null

# writes_to FOLDER ENVIRONMENT...: started so, the game writes its first save and its log into FOLDER.
writes_to() {
    local folder=$1
    shift
    (cd "$work" && exec env "$@" "$bin/vantrel" --size 320x180) >"$work/said" 2>&1 &
    game=$!
    for _ in $(seq 300); do
        [ -f "$folder/Player_Player.sav" ] && break
        sleep 0.1
    done
    kill -TERM $game
    wait $game || { cat "$work/said"; exit 1; }
    if [ ! -f "$folder/Player_Player.sav" ] || ! grep -qF '[Splash] Loading save game' "$folder/vantrel.log"; then
        echo "$*: expected the save and the log in $folder"
        cat "$work/said"
        exit 1
    fi
}

writes_to "$work/xdg/vantrel" XDG_DATA_HOME="$work/xdg" HOME="$work/home"
writes_to "$work/home/.local/share/vantrel" -u XDG_DATA_HOME HOME="$work/home"
# A relative path is to be ignored.
rm -r "$work/home"
writes_to "$work/home/.local/share/vantrel" XDG_DATA_HOME=relative HOME="$work/home"
[ ! -e "$work/relative" ]
