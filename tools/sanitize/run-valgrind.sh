#!/usr/bin/env bash
# Runs the tests of the native core under valgrind's memcheck: no invalid
# reads or writes, no use of uninitialised values, no definite leaks.
#
# usage: tools/sanitize/run-valgrind.sh [build dir]
#   build dir  an ordinary (unsanitized) build, default build
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
tests=(tst_filestore tst_bridge tst_families tst_groups tst_questions tst_badinput tst_hostilefiles)
cmake --build "$build" --target "${tests[@]}" crashwriter

export QT_QPA_PLATFORM=offscreen
logs=$(mktemp -d)
status=0
run() {
    local name=$1
    shift
    local log="$logs/$name.log"
    if valgrind --tool=memcheck --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
        --show-leak-kinds=definite --track-origins=yes --log-file="$log" "$@" >"$logs/$name.out" 2>&1; then
        echo "$name: clean ($(grep -Eo 'ERROR SUMMARY: [0-9]+ errors' "$log"))"
    else
        echo "$name: FAILED, see $log"
        grep -E 'Totals|FAIL' "$logs/$name.out" || true
        status=1
    fi
}
for test in "${tests[@]}"; do
    run "$test" "$build/$test"
done
# The writer the crash test kills, saving 50 times over a folder of its own.
data=$(mktemp -d)
run crashwriter "$build/crashwriter" "$data" --adds 50 --cap 30
rm -rf "$data"
[ $status -ne 0 ] || rm -rf "$logs"
exit $status
