#!/usr/bin/env bash
# Renders the ABC scores beside this script into content/Audio, levels them and checks the result.
#
#   tools/audio/render.sh [score.abc ...]     every score when none is named
#
# Needs abc2midi, fluidsynth, sox and the TimGM6mb sound font (SOUND_FONT overrides its path).
# An effect's score sets its treatment in comment lines:
#   % length: 0.4           seconds, the closing fade included
#   % level: -6             optional, dB against the common level; what is heard often is quieter
#   % shape: lowpass 2500   optional, further sox effects
# A tune's score may set the quality of its Ogg file, 2 when not set; a long tune takes a lower one to stay small:
#   % quality: 0
set -euo pipefail
shopt -s inherit_errexit
export LC_ALL=C

here=$(cd "$(dirname "$0")" && pwd)
output=$here/../../content/Audio
sound_font=${SOUND_FONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}

readonly MUSIC_LEVEL=-24    # dBFS, RMS of the whole tune
readonly EFFECT_LEVEL=-20   # dBFS, RMS of the loudest 50 ms
readonly PEAK_LIMIT=-5      # dBFS before encoding, which may overshoot a little
readonly CLIP_LIMIT=-3 SILENCE_LIMIT=-35 # dBFS, the bounds of an encoded file's peak
readonly ONSET_SECONDS=0.015 ONSET_RANGE=30 # an effect comes within this many dB of its peak that soon

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "$score: $*" >&2; exit 1; }
calc() { awk "BEGIN { print ($1) }"; }
holds() { [ "$(calc "$1")" = 1 ]; }
setting() { sed -n "s/^% $1: //p" "$score"; }

# measure FILE ROW [EFFECT...]: one figure from sox's statistics.
measure() {
    sox "$1" -n "${@:3}" stats 2>&1 | sed -n "s/^$2  *\([^ ]*\).*/\1/p" | sed 's/-inf/-999/'
}

# synthesise OPTION...: plays the score into raw.wav, followed by silence for the fades to work on.
synthesise() {
    local log
    log=$(abc2midi "$score" -o "$work/score.mid" 2>&1) || fail "$log"
    if grep -qiE 'warning|error' <<<"$log"; then fail "$log"; fi
    fluidsynth -niq -r 44100 -g 0.4 -C 0 -O float -F "$work/synth.wav" "$@" "$sound_font" "$work/score.mid"
    sox -V1 "$work/synth.wav" "$work/raw.wav" highpass 40 pad 0 3 norm -12
}

# level_of FILE ROW: padded, because sox takes a quarter of a second to settle and would miss an attack.
level_of() { measure "$1" "$2" pad 0.3 0.3; }

# encode FILE ROW LEVEL QUALITY: brings that figure of cut.wav to the level, as far as the peak allows.
encode() {
    local wanted headroom
    wanted=$(calc "$3 - ($(level_of "$work/cut.wav" "$2"))")
    headroom=$(calc "$PEAK_LIMIT - ($(measure "$work/cut.wav" 'Pk lev dB'))")
    mkdir -p "$(dirname "$1")"
    sox -R "$work/cut.wav" -C "$4" --comment '' "$1" gain "$(calc "$wanted < $headroom ? $wanted : $headroom")"

    peak=$(measure "$1" 'Pk lev dB')
    holds "$peak < $CLIP_LIMIT" || fail "too loud, peak $peak dB"
    holds "$peak > $SILENCE_LIMIT" || fail "too quiet, peak $peak dB"
    printf '%-26s %6.2f s  peak %6.1f dB  level %6.1f dB\n' \
        "$(basename "$1")" "$(soxi -D "$1")" "$peak" "$(level_of "$1" "$2")"
}

render_music() {
    local quality
    quality=$(setting quality)
    synthesise -o synth.reverb.room-size=0.55 -o synth.reverb.level=0.7
    sox -V1 "$work/raw.wav" "$work/cut.wav" treble -2 reverse silence 1 0.01 -66d fade 0.6 reverse pad 0 0.5
    encode "$1" 'RMS lev dB' "$MUSIC_LEVEL" "${quality:-2}"
}

render_effect() {
    local length level shape
    length=$(setting length)
    level=$(setting level)
    read -ra shape <<<"$(setting shape)"
    [ -n "$length" ] || fail "no length"
    synthesise -R 0
    sox -V1 "$work/raw.wav" "$work/cut.wav" remix - "${shape[@]}" lowpass 8000 norm -6 silence 1 1s -36d \
        fade h 0.001 "$length" "$(calc "$length * 0.35")"
    encode "$1" 'RMS Pk dB' "$(calc "$EFFECT_LEVEL + (${level:-0})")" 3
    holds "$(measure "$1" 'Pk lev dB' trim 0 "$ONSET_SECONDS") > $peak - $ONSET_RANGE" || fail "starts late"
}

[ $# -gt 0 ] || set -- "$here"/music/*.abc "$here"/effects/*.abc
for score; do
    name=$(basename "$score" .abc).ogg
    case $(realpath "$score") in
        */music/"${name%.ogg}".abc) render_music "$output/Music/$name" ;;
        *) render_effect "$output/Effects/$name" ;;
    esac
done
