#!/usr/bin/env bash
# Prints the folder of a Qt 6.4.2 for Windows x64 (MinGW) prefix, making it
# first if needed:
#
#   tools/windows/qt.sh [<prefix folder or .tar.xz>]
#
# Without an argument it takes the prebuilt archive ../shared/windows/qt-6.4.2-mingw-x64.tar.xz
# (beside this repository). An archive is unpacked once into the cache folder.
# Without any prebuilt prefix, it builds the same minimal Qt from source into
# the cache folder with build-qt-mingw.sh (about 1 h 40 min on two cores; see
# docs/windows.md). The cache folder is $TRIVION_CACHE, by default
# ~/.cache/trivion-windows; it lies outside the repository.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
cache=${TRIVION_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/trivion-windows}
default_archive=$repo/../shared/windows/qt-6.4.2-mingw-x64.tar.xz
given=${1:-}

is_prefix() { [ -f "$1/lib/cmake/Qt6/qt.toolchain.cmake" ] && [ -f "$1/bin/Qt6Core.dll" ]; }

if [ -n "$given" ] && [ -d "$given" ]; then
    is_prefix "$given" || { echo "qt.sh: $given is not a Qt for Windows prefix" >&2; exit 1; }
    cd "$given" && pwd
    exit 0
fi

archive=${given:-$default_archive}
if [ -f "$archive" ]; then
    # Keyed by the archive's contents, so a new archive is unpacked afresh.
    key=$(sha256sum "$archive" | cut -c1-16)
    target=$cache/prebuilt-$key
    if [ ! -f "$target/.unpacked" ]; then
        echo "qt.sh: unpacking $archive into $target" >&2
        rm -rf "$target"
        mkdir -p "$target"
        tar -xJf "$archive" -C "$target"
        touch "$target/.unpacked"
    fi
    prefix=$(find "$target" -mindepth 2 -maxdepth 3 -type f -path '*/bin/Qt6Core.dll' | head -1)
    prefix=${prefix%/bin/Qt6Core.dll}
    is_prefix "$prefix" || { echo "qt.sh: $archive holds no Qt for Windows prefix" >&2; exit 1; }
    echo "$prefix"
    exit 0
fi
if [ -n "$given" ]; then
    echo "qt.sh: $given does not exist" >&2
    exit 1
fi

# No prebuilt prefix: build it from source once.
prefix=$cache/from-source/qt-6.4.2-mingw-x64
if [ ! -f "$prefix/.complete" ]; then
    echo "qt.sh: no prebuilt Qt for Windows at $default_archive;" \
        "building Qt 6.4.2 from source into $prefix (log: $cache/qt-build/logs)" >&2
    H=$cache/qt-build PREFIX=$prefix "$here/build-qt-mingw.sh" deps sources qtbase qtsvg qtdeclarative qtmultimedia >&2
    touch "$prefix/.complete"
fi
echo "$prefix"
