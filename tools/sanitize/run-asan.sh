#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs the whole test suite (ctest) under them.
#
# usage: tools/sanitize/run-asan.sh [build dir] [ctest arguments...]
#   build dir  default build-asan
# Leaks inside Qt's own libraries and their helpers (fontconfig, Mesa,
# GStreamer) are suppressed by lsan.supp, one documented entry each.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
build=${1:-build-asan}
shift || true

flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
# The build runs its own tools (picture renderer, sound synthesiser): they are
# sanitized too, but their leaks at exit do not matter.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$build" --parallel 2

# Slow unwinding: the frames that lsan.supp matches lie inside Qt, which has no
# frame pointers for the fast unwinder to follow.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0:malloc_context_size=12"
export LSAN_OPTIONS="suppressions=$root/tools/sanitize/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

# shellcheck source=../silent-sound-server.sh
source tools/silent-sound-server.sh

ctest --test-dir "$build" --output-on-failure --timeout 900 "$@"
