#!/usr/bin/env bash
# Cross-builds the game for Windows x64 and packages it:
#
#   tools/windows/package.sh [<Qt for Windows prefix folder or .tar.xz>]
#
# Needs Debian's MinGW-w64 g++ and NSIS (tools/windows/setup.sh installs them)
# and the host Qt of tools/setup.sh. The Qt prefix is found as tools/windows/qt.sh
# says (default: ../shared/windows/qt-6.4.2-mingw-x64.tar.xz beside the repository).
#
# Makes, in build-windows/package/:
#   TrivionTVQt/                                 the folder that runs on its own
#   TrivionTVQt-<version>-windows-x64.zip        the same folder, zipped (portable)
#   TrivionTVQt-<version>-windows-x64-setup.exe  the installer
#   TrivionTVQt-manifest.txt                     every shipped file, its size and why
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=${JOBS:-$(nproc)}
t0=$SECONDS

qt=$(tools/windows/qt.sh "${1:-}")
echo "package: Qt for Windows at $qt"

# The picture renderer and the sound synthesiser run on this machine: take them
# from the native build (made as tools/setup.sh makes it if there is none).
if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build build --parallel "$jobs" --target trivion_svgrender trivion_soundsynth

cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/toolchains/mingw-w64-x86_64.cmake" \
    -DTRIVION_HOST_TOOLS_DIR="$PWD/build/tools"
cmake --build build-windows --parallel "$jobs"
t_build=$((SECONDS - t0))

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
[ -n "$version" ] || version=$(sed -n 's/^TrivionTVQt_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
package=build-windows/package
base=TrivionTVQt-$version-windows-x64
rm -rf "$package"
mkdir -p "$package"
tools/windows/deploy.sh "$qt" build-windows "$package/TrivionTVQt" "$package/TrivionTVQt-manifest.txt"

# Portable zip: one top folder, unpacked anywhere the user can write.
(cd "$package" && rm -rf "$base" && cp -a TrivionTVQt "$base" && zip -qr9 "$base.zip" "$base" && rm -rf "$base")

# The uninstaller removes exactly what was installed outside data/.
files=$package/uninstall-files.nsh
{
    (cd "$package/TrivionTVQt" && find . -type f ! -path './data/*' | sed 's|^\./||' | sort) |
        while IFS= read -r f; do printf 'Delete "$INSTDIR\\%s"\n' "${f//\//\\}"; done
    (cd "$package/TrivionTVQt" && find . -mindepth 1 -type d ! -path './data' ! -path './data/*' | sed 's|^\./||' |
        awk '{print length($0) "\t" $0}' | sort -rn | cut -f2-) |
        while IFS= read -r d; do printf 'RMDir "$INSTDIR\\%s"\n' "${d//\//\\}"; done
} >"$files"

makensis -V2 -INPUTCHARSET UTF8 \
    -DVERSION="$version" \
    -DSOURCE="$PWD/$package/TrivionTVQt" \
    -DICON="$PWD/build-windows/generated/windows/TrivionTVQt.ico" \
    -DFILES="$PWD/$files" \
    -DOUTFILE="$PWD/$package/$base-setup.exe" \
    tools/windows/installer.nsi

echo "package: built in ${t_build} s, packaged in $((SECONDS - t0 - t_build)) s"
echo "package: folder $(du -sb "$package/TrivionTVQt" | cut -f1) bytes ($(find "$package/TrivionTVQt" -type f | wc -l) files)," \
    "zip $(stat -c %s "$package/$base.zip") bytes, installer $(stat -c %s "$package/$base-setup.exe") bytes"
