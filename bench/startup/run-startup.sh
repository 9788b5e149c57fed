#!/usr/bin/env bash
# Start-up figures: the game next to the baseline windows, in interleaved
# rounds (each round runs the three once, in a rotating order), with the
# ratios taken within each round and summarised as min/median/max.
#
# usage: bench/startup/run-startup.sh [build dir] [rounds]
# Set QT_QPA_PLATFORM=xcb under xvfb-run for figures with a real window, and
# GAME_ARGS (e.g. "document <main.qml>") to pass more arguments to the game's runs.
set -euo pipefail
build=${1:-build}
rounds=${2:-15}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
probe="$build/bench_startup"
table=$(mktemp)
trap 'rm -f "$table"' EXIT

# One line per run: round kind first-ms first-kib complete-ms complete-kib
kinds=(game label bare)
for round in $(seq "$rounds"); do
    for i in 0 1 2; do
        kind=${kinds[$(((round + i) % 3))]}
        extra=()
        [ "$kind" != game ] || read -r -a extra <<<"${GAME_ARGS:-}"
        output=$("$probe" "$kind" "${extra[@]}" 2>/dev/null)
        read -r _ first _ firstKib < <(grep '^first-frame-ms' <<<"$output")
        read -r _ complete _ completeKib < <(grep '^complete-frame-ms' <<<"$output")
        echo "$round $kind $first $firstKib $complete $completeKib" >>"$table"
    done
done

awk -v rounds="$rounds" '
function summary(name, values, n,    i, j, t, median) {
    for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (values[j] < values[i]) { t = values[i]; values[i] = values[j]; values[j] = t }
    median = (n % 2) ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
    printf "  %-44s %8.2f %8.2f %8.2f\n", name, values[1], median, values[n]
}
{ first[$1, $2] = $3; firstKib[$1, $2] = $4; complete[$1, $2] = $5; completeKib[$1, $2] = $6 }
END {
    printf "%d interleaved rounds (%s)                min   median      max\n", rounds, ENVIRON["QT_QPA_PLATFORM"]
    for (r = 1; r <= rounds; ++r) {
        a[r] = first[r, "game"]; b[r] = complete[r, "game"]; c[r] = first[r, "label"]; d[r] = first[r, "bare"]
        e[r] = completeKib[r, "game"] / 1024; f[r] = firstKib[r, "label"] / 1024
        g[r] = first[r, "game"] / first[r, "label"]
        h[r] = complete[r, "game"] / first[r, "label"]
        k[r] = completeKib[r, "game"] / firstKib[r, "label"]
        m[r] = first[r, "label"] / first[r, "bare"]
    }
    summary("game first frame (ms)", a, rounds)
    summary("game complete frame (ms)", b, rounds)
    summary("label window first frame (ms)", c, rounds)
    summary("bare window first frame (ms)", d, rounds)
    summary("game peak at complete frame (MiB)", e, rounds)
    summary("label window peak at first frame (MiB)", f, rounds)
    summary("first frame / label first frame", g, rounds)
    summary("complete frame / label first frame", h, rounds)
    summary("peak at complete / label peak", k, rounds)
    summary("label first frame / bare first frame", m, rounds)
}' "$table"
