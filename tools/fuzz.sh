#!/bin/sh
# Fuzzes both file readers for SECONDS each, at once, with clang's libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer:
#
#     tools/fuzz.sh SECONDS [BUILD_DIR]
#
# Builds fuzz_puzzle_file and fuzz_work_file in BUILD_DIR (build-fuzz) with clang, starts each
# from its seed corpus in tests/fuzz/corpus and keeps what it finds new in BUILD_DIR/corpus/, so a
# second run goes on from there. A crash stops its run and leaves crash-* (the input) in
# BUILD_DIR; add such an input to the seed corpus once the reader is fixed. Each run's log is
# BUILD_DIR/fuzz_NAME.log; its last lines give the runs, the corpus and the coverage.
set -eu
seconds=${1:?usage: tools/fuzz.sh SECONDS [BUILD_DIR]}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$source_dir/build-fuzz}
CC=${CC:-clang} CXX=${CXX:-clang++} cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLOGICGRID_FUZZ=ON -DBUILD_TESTING=OFF -DLOGICGRID_BENCH=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-6}" --target fuzz_puzzle_file fuzz_work_file
status=0
pids=""
for name in puzzle work; do
    mkdir -p "$build/corpus/$name"
    # The work files' seeds are about 26 KB; mutations may grow them a little beyond that.
    max_len=$([ "$name" = work ] && echo 131072 || echo 16384)
    (cd "$build" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "./tests/fuzz/fuzz_${name}_file" -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 \
        -timeout=10 -rss_limit_mb=4096 "corpus/$name" "$source_dir/tests/fuzz/corpus/$name" \
        >"fuzz_$name.log" 2>&1) &
    pids="$pids $!"
done
for pid in $pids; do wait "$pid" || status=1; done
for name in puzzle work; do
    echo "== fuzz_${name}_file"
    grep -E "^#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb|ERROR|SUMMARY" "$build/fuzz_$name.log" || true
done
exit $status
