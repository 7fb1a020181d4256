#!/usr/bin/env bash
# Kills the game without warning at random moments of play, again and again, on one data folder: each next launch must
# come up on a sound store whose saved game reads back, without falling back to a damaged-save warning.
#   tests/kill.sh build/release/tuftwick [KILLS] [SEED]
set -euo pipefail

program=$1
kills=${2:-15}
RANDOM=${3:-1}
data=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$data"' EXIT

fail() {
    echo "kill: after $kill kills: $*" >&2
    tail -20 "$data/log" >&2
    exit 1
}

# How many of the two documents of the saved game are stored and read as JSON.
saved() {
    sqlite3 -readonly "$data/prefs.db" "SELECT count(*) FROM prefs WHERE key IN ('s', 'sl') AND json_valid(value)"
}

kill=0
: >"$data/log"
while ((kill < kills)); do
    echo "--- launch $((kill + 1))" >>"$data/log"
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$program" --data-dir "$data" --size 640x360 2>>"$data/log" &
    game=$!
    # The first launch is left to come up and save; later ones are killed anywhere from the first moments on.
    for ((waited = 0; kill == 0 && waited < 600; waited++)); do
        [[ -f $data/prefs.db && $(saved) == 2 ]] && break
        sleep 0.1
    done
    sleep "$((RANDOM % 4)).$((RANDOM % 10))$((RANDOM % 10))"
    kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true
    game=
    kill=$((kill + 1))

    [[ $(sqlite3 "$data/prefs.db" 'PRAGMA integrity_check') == ok ]] || fail "the store is damaged"
    [[ $(saved) == 2 ]] || fail "the saved game is missing or does not read back"
    ! grep -qE '^(error|warning):' "$data/log" || fail "the game logged a fault"
done
echo "kill: $kills kills, and every launch came up on a sound store"
