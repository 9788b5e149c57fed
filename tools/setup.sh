#!/usr/bin/env bash
# Installs whatever is missing on a Debian 12 machine, builds the game and its
# tests, and lays out data/ and resources/ beside the executable in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/install-missing.sh

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-svg-dev qt6-declarative-dev-tools
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
    qml6-module-qtquick-window qml6-module-qtquick-layouts qml6-module-qtqml-workerscript
    qml6-module-qtmultimedia qml6-module-qttest
    qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    lame binutils-mingw-w64-x86-64 pulseaudio
)
command -v npm >/dev/null || packages+=(nodejs npm)

install_missing "${packages[@]}"

# The fonts come from pinned npm packages (package-lock.json).
npm ls --depth=0 >/dev/null 2>&1 || npm ci --no-audit --no-fund

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$(nproc)"
