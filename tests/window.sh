#!/usr/bin/env bash
# Plays the game in a real window on the current X display: tests/window.sh build/release/tuftwick
set -euo pipefail

program=$1
data=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; cat "$data/log"; rm -rf "$data"' EXIT

fail() {
    echo "window: $*" >&2
    exit 1
}

for signal in TERM INT; do
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" --data-dir "$data" --size 960x540 2>>"$data/log" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tuftwick$') || fail "no window appeared"

    refusal=$(timeout 60 "$program" --data-dir "$data" 2>&1) && fail "a second game was let into the data folder"
    [[ $refusal == *"Another game"* ]] || fail "the second game said: $refusal"

    for _ in {1..10}; do
        xdotool mousemove --window "$window" 480 300 click 1 sleep 1
    done
    xdotool mousedown 1 sleep 0.1 mousemove --window "$window" 380 260 sleep 0.1 mouseup 1 click 4
    xdotool windowsize "$window" 1200 600 sleep 0.5 windowfocus "$window" key Escape sleep 0.5

    kill -"$signal" "$game" || fail "the game ended by itself"
    wait "$game" || fail "SIG$signal ended the game with status $?"
    game=
    [[ $(sqlite3 "$data/prefs.db" 'SELECT count(*) FROM prefs') -gt 0 ]] || fail "nothing was saved"
done

! grep -qi '^error' "$data/log" || fail "the game logged an error"
echo "window: played and quit in good order"
