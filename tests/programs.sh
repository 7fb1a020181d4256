#!/usr/bin/env bash
# What the programs in a build folder say and return when they cannot do as asked.
set -uo pipefail

build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
status=0

# What the next refusals run under, such as `env NAME=VALUE`.
under=()

# refuses WORDS PROGRAM ARGUMENTS...: it exits 1, prints nothing, and says one line on standard error, with the words.
refuses() {
    local words=$1 program=$2 output code
    shift 2
    output=$("${under[@]}" timeout 60 "$build/$program" "$@" 2>"$scratch/errors")
    code=$?
    if ((code != 1)) || [[ -n $output ]] || (($(wc -l <"$scratch/errors") != 1)) ||
        ! grep -qF -- "$words" "$scratch/errors"; then
        echo "$program $*: expected \"$words\", but it exited $code with: $output $(cat "$scratch/errors")"
        status=1
    fi
}

mkdir "$scratch/content"
echo '{ "children": [' >"$scratch/content/broken.json"
echo '{ "s": {} }' >"$scratch/half.json"

refuses --bogus tuftwick --bogus
refuses 1280x720 tuftwick --size 12by7
refuses "no content folder" tuftwick --content "$scratch/nowhere"
refuses broken.json tuftwick --check-content --content "$scratch/content"
refuses "no display" tuftwick --data-dir "$scratch/data"
# A display whose EGL has no driver behind it.
under=(env SDL_VIDEODRIVER=offscreen __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent)
refuses "needs OpenGL ES 3" tuftwick --data-dir "$scratch/data"
# The font hidden behind an empty folder, where this user may do that.
mkdir "$scratch/empty"
font=/usr/share/fonts/truetype/nanum
hide_font=(unshare --mount bash -c 'mount --bind "$0" "$1" && exec "${@:2}"' "$scratch/empty" "$font")
if "${hide_font[@]}" true 2>/dev/null; then
    under=("${hide_font[@]}" env SDL_VIDEODRIVER=offscreen)
    refuses "NanumSquareRoundB.ttf is missing; install fonts-nanum" tuftwick --data-dir "$scratch/data"
else
    echo "Not checked without a font: this user cannot hide it." >&2
fi
under=()
refuses "--now takes" playtest --now 2026-02-30T00:00:00Z - </dev/null
refuses "Cannot read the script" playtest "$scratch/nothing.play"
refuses "not a saved game" playtest --save "$scratch/half.json" - </dev/null
refuses 'no scene "Nowhere"' playtest --scene Nowhere - </dev/null
refuses "line 2: tap Nothing" playtest - <<<$'wait 0.1\ntap Nothing\npref s'
exit $status
