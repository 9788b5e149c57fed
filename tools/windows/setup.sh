#!/usr/bin/env bash
# Installs what the Windows build and its Wine smoke test need on Debian 12,
# beside what tools/setup.sh installs: the MinGW-w64 compilers, NSIS, Wine
# (64-bit), an X server for the smoke test and the tools that drive it.
set -euo pipefail
packages=(
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nsis zip xz-utils
    wine64 xvfb xauth xdotool imagemagick
)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
