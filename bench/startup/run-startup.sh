#!/usr/bin/env bash
# Start-up figures: the game next to the baseline windows, in interleaved
# rounds (each round runs every kind once, in a rotating order), with the
# ratios taken within each round and summarised as min/median/max.
#
# usage: bench/startup/run-startup.sh [build dir] [rounds]
# Set QT_QPA_PLATFORM=xcb under xvfb-run for figures with a real window, and
# GAME_ARGS (e.g. "document <main.qml>") to pass more arguments to the game's
# runs. BEFORE=<another build's bench_startup> adds that build's game to every
# round ("before"), and KINDS picks the windows (default "game label bare";
# "floor" is the home screen's pictures, buttons and icons as plain items).
set -euo pipefail
build=${1:-build}
rounds=${2:-15}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
probe="$build/bench_startup"
table=$(mktemp)
trap 'rm -f "$table"' EXIT

read -r -a kinds <<<"${KINDS:-game label bare}"
[ -z "${BEFORE:-}" ] || kinds+=(before)
count=${#kinds[@]}

# One line per run: round kind first-ms first-kib complete-ms complete-kib
for round in $(seq "$rounds"); do
    for i in $(seq 0 $((count - 1))); do
        kind=${kinds[$(((round + i) % count))]}
        command=("$probe" "$kind")
        [ "$kind" != before ] || command=("$BEFORE" game)
        extra=()
        [ "$kind" != game ] || read -r -a extra <<<"${GAME_ARGS:-}"
        output=$("${command[@]}" "${extra[@]}" 2>/dev/null)
        read -r _ first _ firstKib < <(grep '^first-frame-ms' <<<"$output")
        read -r _ complete _ completeKib < <(grep '^complete-frame-ms' <<<"$output")
        echo "$round $kind $first $firstKib $complete $completeKib" >>"$table"
    done
done

awk -v rounds="$rounds" -v kinds="${kinds[*]}" '
function summary(name, values, n,    i, j, t, median) {
    for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (values[j] < values[i]) { t = values[i]; values[i] = values[j]; values[j] = t }
    median = (n % 2) ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
    printf "  %-44s %8.2f %8.2f %8.2f\n", name, values[1], median, values[n]
}
{ first[$1, $2] = $3; firstKib[$1, $2] = $4; complete[$1, $2] = $5; completeKib[$1, $2] = $6 }
END {
    printf "%d interleaved rounds (%s)                min   median      max\n", rounds, ENVIRON["QT_QPA_PLATFORM"]
    n = split(kinds, kind, " ")
    for (k = 1; k <= n; ++k) {
        name = kind[k]
        for (r = 1; r <= rounds; ++r) {
            a[r] = first[r, name]; b[r] = complete[r, name]; e[r] = completeKib[r, name] / 1024
            g[r] = first[r, name] / first[r, "label"]
            h[r] = complete[r, name] / first[r, "label"]
            m[r] = completeKib[r, name] / firstKib[r, "label"]
        }
        summary(name " first frame (ms)", a, rounds)
        summary(name " complete frame (ms)", b, rounds)
        summary(name " peak at complete frame (MiB)", e, rounds)
        if (name != "label") {
            summary(name " first frame / label first frame", g, rounds)
            summary(name " complete frame / label first frame", h, rounds)
            summary(name " peak at complete / label peak", m, rounds)
        }
    }
}' "$table"
