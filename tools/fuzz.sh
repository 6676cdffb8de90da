#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset), replays every seed and regression input once,
# then fuzzes each target for SECONDS (default 60), one after the other.
# Usage: tools/fuzz.sh [SECONDS] [TARGET...]
# Inputs found are kept in build/fuzz/corpus/NAME; a crash, hang or leak stops the run and
# leaves its input in build/fuzz/artifacts/NAME/ (add it to tests/fuzz/regressions/NAME/).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${JOBS:-$(nproc)}"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for binary in build/fuzz/bin/fuzz_*; do targets+=("${binary##*/fuzz_}"); done
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export SDL_AUDIODRIVER=dummy
# Bounds for one input: the game's limits keep a picture under 64 MB of pixels.
limits=(-timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=512)
# The targets' own log lines are dropped; libFuzzer and the sanitizers still report.
quiet=(-close_fd_mask=3)

for name in "${targets[@]}"; do
    fuzzer="build/fuzz/bin/fuzz_$name"
    inputs=()
    while IFS= read -r -d '' file; do inputs+=("$file"); done < <(
        find -L "tests/fuzz/corpus/$name" "tests/fuzz/regressions/$name" -type f -print0 2>/dev/null)
    echo "== $name: replaying ${#inputs[@]} seed and regression inputs"
    "$fuzzer" "${limits[@]}" "${inputs[@]}" 2>&1 | tail -n 2
    [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "fuzz_$name failed on a committed input" >&2; exit 1; }
done

for name in "${targets[@]}"; do
    corpus="build/fuzz/corpus/$name"
    artifacts="build/fuzz/artifacts/$name/"
    mkdir -p "$corpus" "$artifacts"
    echo "== $name: fuzzing for $seconds s"
    "build/fuzz/bin/fuzz_$name" "${limits[@]}" "${quiet[@]}" -max_total_time="$seconds" \
        -print_final_stats=1 -artifact_prefix="$artifacts" "$corpus" "tests/fuzz/corpus/$name" 2>&1 |
        grep -E "^(stat::|==|SUMMARY|Done)|ERROR|ABRT|Test unit written" || true
    [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "fuzz_$name found a fault: see $artifacts" >&2; exit 1; }
done
