#!/usr/bin/env bash
# Kills the game without warning at random moments of play, again and again, on one data folder. The game plays the
# midgame town in a window of its own virtual display, clicked at random. Each next launch must come up on a sound
# store, without a damaged-save warning; the two documents of the saved game, "s" and "sl", must be those of one frame
# boundary (the store's trace, docs/platform.md, tells each frame's); and at most two seconds of their changes may be
# lost, counted from the first change that did not reach the disk to the kill. It prints what was lost.
#   tests/kill.sh build/release/tuftwick build/release/playtest [KILLS] [SEED]
set -euo pipefail

program=$1
playtest=$2
kills=${3:-15}
RANDOM=${4:-1}
data=$(mktemp -d)
game=
clicker=
display=
kill=0
trap '[[ -z $clicker ]] || kill "$clicker" 2>/dev/null; [[ -z $game ]] || kill -KILL "$game" 2>/dev/null
      [[ -z $display ]] || kill "$display" 2>/dev/null; rm -rf "$data"' EXIT

fail() {
    echo "kill: after $kill kills: $*" >&2
    tail -20 "$data/log" >&2
    exit 1
}

# How many of the two documents of the saved game are stored and read as JSON.
saved() {
    sqlite3 -readonly "$data/prefs.db" "SELECT count(*) FROM prefs WHERE key IN ('s', 'sl') AND json_valid(value)"
}

# A stored text as the trace writes it: "CRC:LENGTH".
stored() {
    sqlite3 -readonly "$data/prefs.db" "SELECT value FROM prefs WHERE key = '$1'" | head -c -1 | cksum |
        awk '{ print $1 ":" $2 }'
}

# Clicks anywhere in the window, ten times a second; the town's popups, shops and buildings take what they will.
click() {
    while :; do
        xdotool mousemove --window "$1" $((RANDOM % 960)) $((RANDOM % 540)) click 1 2>/dev/null || true
        sleep 0.1
    done
}

# Walks the frames of one launch's trace from the store it began with, finds the last frame boundary at which "s"
# and "sl" were what the store now holds, and prints the microseconds from the first later change of either to the
# kill, 0 if there was none; or "apart" if no one boundary had both.
lost() {
    awk -v s="$1" -v sl="$2" -v now_s="$3" -v now_sl="$4" -v killed="$5" '
        function match_at() { if (s == now_s && sl == now_sl) { found = 1; next_change = "" } }
        BEGIN { found = 0; match_at() }
        {
            changed = 0
            for (i = 2; i <= NF; ++i) {
                split($i, pair, "=")
                if (pair[1] == "s") { s = pair[2]; changed = 1 }
                if (pair[1] == "sl") { sl = pair[2]; changed = 1 }
            }
            if (!changed) next
            if (found && next_change == "") next_change = $1
            match_at()
        }
        END {
            if (!found) { print "apart"; exit }
            loss = next_change == "" ? 0 : killed - next_change
            print loss < 0 ? 0 : loss
        }' "$6"
}

# A virtual display of its own, on the first free number.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$data/display" 2>/dev/null &
display=$!
for ((waited = 0; waited < 100; waited++)); do
    [[ -s $data/display ]] && break
    sleep 0.1
done
[[ -s $data/display ]] || fail "no virtual display started"
export DISPLAY=:$(cat "$data/display")

echo town | "$playtest" --data-dir "$data" --save "$(dirname "$0")/saves/midgame.json" - 2>"$data/log" ||
    fail "the midgame save did not load"
before_s=$(stored s)
before_sl=$(stored sl)

losses=()
while ((kill < kills)); do
    echo "--- launch $((kill + 1))" >>"$data/log"
    trace=$data/trace-$kill
    TUFTWICK_STORE_TRACE=$trace SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
        "$program" --data-dir "$data" --size 960x540 2>>"$data/log" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game" --name '^Tuftwick$') ||
        fail "no window appeared"
    click "$window" &
    clicker=$!
    # The intro and the town's first zoom take some seconds: one launch in four is killed among them, the rest in play.
    if ((RANDOM % 4 == 0)); then seconds=$((RANDOM % 4)); else seconds=$((8 + RANDOM % 10)); fi
    sleep "$seconds.$((RANDOM % 10))$((RANDOM % 10))"
    kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
    killed=$(date +%s%6N)
    kill -KILL "$game"
    kill "$clicker"
    wait "$game" "$clicker" 2>/dev/null || true
    game=
    clicker=
    kill=$((kill + 1))

    [[ $(sqlite3 "$data/prefs.db" 'PRAGMA integrity_check') == ok ]] || fail "the store is damaged"
    [[ $(saved) == 2 ]] || fail "the saved game is missing or does not read back"
    ! grep -qE '^(error|warning):' "$data/log" || fail "the game logged a fault"
    now_s=$(stored s)
    now_sl=$(stored sl)
    touch "$trace"
    loss=$(lost "$before_s" "$before_sl" "$now_s" "$now_sl" "$killed" "$trace")
    [[ $loss != apart ]] || fail "\"s\" and \"sl\" are not those of one frame"
    ((loss <= 2000000)) || fail "$((loss / 1000)) ms of play were lost"
    losses+=("$loss")
    echo "kill $kill: $seconds s in, $(grep -cE ' sl?=' "$trace") changes, $((loss / 1000)) ms lost"
    before_s=$now_s
    before_sl=$now_sl
done
printf '%s\n' "${losses[@]}" | sort -n | awk -v kills="$kills" '
    { loss[NR] = $1; sum += $1; if ($1 > 0) ++losing }
    END { printf "kill: %d kills, each launch on a sound store with \"s\" and \"sl\" of one frame; %d lost play: mean %.0f ms, at most %.0f ms\n",
                 kills, losing, sum / NR / 1000, loss[NR] / 1000 }'
