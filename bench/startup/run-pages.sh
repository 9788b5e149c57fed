#!/usr/bin/env bash
# Page builds at a given data size: every page, the settings' groups and
# questions tabs and the membership dialog, loaded `rounds` times each in
# interleaved rounds.
#
# usage: bench/startup/run-pages.sh [build dir] [rounds] [families] [groups] [questions]
# Without families the data folder beside the executable is used; without
# questions the bundled question bank. With questions the bank has that many
# and the answer log 2,000.
# ONLY=<text> times only the steps whose name holds the text (e.g. "groups tab").
# BEFORE=<another build dir> runs that build's benchmark too, alternately with
# this one, RUNS times each (default 3), for a before-and-after in one session.
set -euo pipefail
build=${1:-build}
rounds=${2:-10}
families=${3:-}
groups=${4:-20}
questions=${5:-}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
data=()
[ -z "$families" ] || data=(families "$families" groups "$groups")
[ -z "$questions" ] || data+=(questions "$questions")
[ -z "${ONLY:-}" ] || data+=(only "$ONLY")
echo "data: ${families:-the bundled data folder} families${families:+, $groups groups}${questions:+, $questions questions}"

pages() {
    "$1/bench_startup" game pages "$rounds" "${data[@]}" 2>/dev/null | grep -v -e '^first-frame-ms' -e '^complete-frame-ms'
}

if [ -z "${BEFORE:-}" ]; then
    pages "$build"
    exit 0
fi
for run in $(seq "${RUNS:-3}"); do
    echo "== run $run, before ($BEFORE)"
    pages "$BEFORE"
    echo "== run $run, after ($build)"
    pages "$build"
done
