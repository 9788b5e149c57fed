#!/usr/bin/env bash
# The long robustness runs of the native tests: the writer killed 1,000 times
# in the middle of saving (CI kills it 100 times), and the hostile-file tests
# with 100 MB data files added.
#
# usage: tools/stress/crash-loop.sh [build dir] [kills]
#   build dir  a configured and built tree (default build)
#   kills      how many times to kill the writer (default 1000)
# TRIVION_CRASH_SEED replays the kill moments of an earlier run (printed first).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
kills=${2:-1000}
export QT_QPA_PLATFORM=offscreen

cmake --build "$build" --target tst_crashsafety tst_hostilefiles tst_hostilestart

echo "== writer killed $kills times while saving, and failing writes"
TRIVION_CRASH_KILLS=$kills "$build/tst_crashsafety" -maxwarnings 0 | grep -E '^(QINFO|PASS|FAIL|SKIP|Totals)|Loc:'

echo "== hostile data files, 100 MB files included"
start=$(date +%s)
TRIVION_HUGE_FILES=1 "$build/tst_hostilefiles" | grep -E '^(FAIL|Totals)|Loc:'
echo "   bridge level: $(( $(date +%s) - start )) s"
start=$(date +%s)
TRIVION_HUGE_FILES=1 "$build/tst_hostilestart" | grep -E '^(QINFO|FAIL|Totals)|Loc:'
echo "   start-up: $(( $(date +%s) - start )) s"
