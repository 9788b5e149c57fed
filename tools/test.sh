#!/usr/bin/env bash
# Sets everything up and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
# shellcheck source=silent-sound-server.sh
source tools/silent-sound-server.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
