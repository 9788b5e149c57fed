#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz) with clang and runs each in turn.
#
# usage: tools/fuzz/run-fuzzers.sh [seconds per target] [target...]
#   seconds  how long each target runs (default 600)
#   target   loader, operations (default: both)
# Environment: FUZZ_BUILD (build folder, default build-fuzz).
#
# The committed seeds are in tests/fuzz/corpus/<target>; what the fuzzer learns
# goes to <build>/corpus/<target>, crashes to <build>/findings/<target>. The
# last line of each target's log (<build>/<target>.log) gives the executions.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-600}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(loader operations)
build=${FUZZ_BUILD:-build-fuzz}

clang=$(command -v clang++-14 || command -v clang++ || true)
if [ -z "$clang" ]; then
    echo "clang++ is needed (Debian: clang-14 libclang-rt-14-dev)" >&2
    exit 1
fi
cmake -S tests/fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$clang" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" --parallel 2

# Leaks inside the unsanitized Qt libraries are not ours to fix.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen

status=0
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    mkdir -p "$corpus" "$findings"
    log="$build/$target.log"
    echo "fuzzing $target for ${seconds}s (log: $log)"
    if ! "$build/fuzz_$target" "$corpus" "tests/fuzz/corpus/$target" \
        -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/" -print_final_stats=1 >"$log" 2>&1; then
        echo "  $target FOUND A PROBLEM: see $log and $findings/" >&2
        status=1
    fi
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^#[0-9]+.*DONE' "$log" | sed 's/^/  /' || true
    echo "  corpus: $(find "$corpus" -type f | wc -l) inputs"
done
exit $status
