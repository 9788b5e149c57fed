#!/usr/bin/env bash
# Installs what the Windows build and its Wine smoke test need on Debian 12,
# beside what tools/setup.sh installs: the MinGW-w64 compilers, NSIS, Wine
# (64-bit), an X server for the smoke test and the tools that drive it.
set -euo pipefail
source "$(dirname "$0")/../install-missing.sh"
packages=(
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nsis zip xz-utils
    wine64 xvfb xauth xdotool imagemagick
)
install_missing "${packages[@]}"
