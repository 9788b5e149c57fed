#!/usr/bin/env bash
# Start-up figures: the game next to a bare window with the same imports, style
# and fonts, run alternately, medians of N runs each, then the page switches.
#
# usage: bench/startup/run-startup.sh [build dir] [runs]
# Set QT_QPA_PLATFORM=xcb under xvfb-run for figures with a real window.
set -euo pipefail
build=${1:-build}
runs=${2:-10}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
probe="$build/bench_startup"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A frame memory
for _ in $(seq "$runs"); do
    for kind in game bare; do
        read -r _ ms _ kib < <("$probe" "$kind" 2>/dev/null | grep first-frame-ms)
        frame[$kind]+="$ms"$'\n'
        memory[$kind]+="$kib"$'\n'
    done
done

for kind in game bare; do
    printf '%s: first frame %s ms, peak memory %s KiB (medians of %s)\n' "$kind" \
        "$(printf '%s' "${frame[$kind]}" | median)" "$(printf '%s' "${memory[$kind]}" | median)" "$runs"
done
awk -v g="$(printf '%s' "${frame[game]}" | median)" -v b="$(printf '%s' "${frame[bare]}" | median)" \
    -v gm="$(printf '%s' "${memory[game]}" | median)" -v bm="$(printf '%s' "${memory[bare]}" | median)" \
    'BEGIN { printf "ratio game/bare: time %.2fx, memory %.2fx\n", g / b, gm / bm }'

"$probe" game pages 2>/dev/null | grep -v first-frame-ms
