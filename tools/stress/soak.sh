#!/usr/bin/env bash
# A long evening at the game, headless: 500 quiz turns and 200 pantomime
# awards through the real documents (tests/qml/soak/soak.qml). Fails on any
# warning from the documents, a lost answer or award, or memory that grows by
# 64 MiB or more; prints the resident memory along the way.
#
# usage: tools/stress/soak.sh [build dir]   (default build; takes 10-15 minutes)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
cmake --build "$build" --target tst_qml

# The test reads its own memory figures from /proc through XMLHttpRequest.
export QML_XHR_ALLOW_FILE_READ=1
export QT_QPA_PLATFORM=offscreen
# shellcheck source=../silent-sound-server.sh
source tools/silent-sound-server.sh
export QTEST_FUNCTION_TIMEOUT=3600000
log=$(mktemp)
trap 'rm -f "$log"; stop_silent_sound_server' EXIT
status=0
"$build/tst_qml" -input tests/qml/soak/soak.qml >"$log" 2>&1 || status=$?
grep -E 'soak:|^(PASS|FAIL|SKIP)|Loc:|Actual|Expected|Totals' "$log" | sed 's/^QINFO  : trivion::Soak::test_longEvening() qml: //'
exit $status
