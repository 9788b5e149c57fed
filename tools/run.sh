#!/usr/bin/env bash
# Sets everything up and starts the game on its bundled data and assets.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
exec build/TrivionTVQt
