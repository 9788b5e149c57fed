#!/usr/bin/env bash
# The Windows part of the tests: cross-builds the game for Windows x64 with the
# prebuilt Qt beside this repository (../shared/windows), packages the
# installer and the portable zip, and runs the installer and the game under
# Wine (tools/windows/smoke-test.sh). Run after tools/test.sh, whose native
# build provides the picture renderer and the sound synthesiser.
# Without ../shared/windows it says so and skips, successfully.
set -euo pipefail
cd "$(dirname "$0")/.."
shared=../shared/windows
prebuilt=$shared/qt-6.4.2-mingw-x64.tar.xz
if [ ! -f "$prebuilt" ]; then
    echo "=================================================================="
    echo "Windows build and Wine smoke test SKIPPED: there is no prebuilt Qt"
    echo "for Windows at $prebuilt (beside this repository)."
    echo "tools/windows/qt.sh can build one from source (see docs/windows.md)."
    echo "=================================================================="
    exit 0
fi
t0=$SECONDS
tools/windows/setup.sh
tools/windows/package.sh "$prebuilt"
t1=$SECONDS
package=build-windows/package
tools/windows/smoke-test.sh "$(ls "$package"/TrivionTVQt-*-windows-x64-setup.exe)" "$package/TrivionTVQt-manifest.txt"
echo "Windows: packages in $package; build and packaging $((t1 - t0)) s, smoke test $((SECONDS - t1)) s"
