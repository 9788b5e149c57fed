#!/usr/bin/env bash
# Page builds at a given data size: every page, the settings' groups tab and
# the membership dialog, loaded `rounds` times each in interleaved rounds.
#
# usage: bench/startup/run-pages.sh [build dir] [rounds] [families] [groups]
# Without families the data folder beside the executable is used.
set -euo pipefail
build=${1:-build}
rounds=${2:-10}
families=${3:-}
groups=${4:-20}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
data=()
[ -z "$families" ] || data=(families "$families" groups "$groups")
echo "data: ${families:-the bundled data folder} families${families:+, $groups groups}"
"$build/bench_startup" game pages "$rounds" "${data[@]}" 2>/dev/null | grep -v -e '^first-frame-ms' -e '^complete-frame-ms'
