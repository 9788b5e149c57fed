#!/usr/bin/env bash
# Sets everything up and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
# shellcheck source=silent-sound-server.sh
source tools/silent-sound-server.sh
# Qt 6.4's GStreamer player can deadlock while a window's music is being set
# up (a lock-order fault inside the media back end, not in the game): a test
# window caught in it is stopped by its time-out and the test runs again.
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --repeat until-pass:3
