#!/usr/bin/env bash
# Runs every benchmark of a build folder and prints the results table (Markdown).
#   bench/run.sh [BUILD_DIR] [--quick]
# BUILD_DIR (default build-bench) must be configured with -DLOGICGRID_BENCH=ON, best as Release.
# --quick runs fewer repetitions (a fast look; the numbers are noisier).
# Everything runs on two CPUs (taskset) where the machine has more, to come near the two-core
# machine the goals are set for. The window harness runs offscreen, and under Xvfb as well when
# xvfb-run is there. Google Benchmark's own report goes to BUILD_DIR/bench/logic.json and .log.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build-bench
quick=()
for arg in "$@"; do
  case "$arg" in
    --quick) quick=(--quick) ;;
    *) dir=$arg ;;
  esac
done
bin=$dir/bench
for b in bench_logic bench_exact bench_windows bench_startup bench_soak bench_sheets bench_generator bench_explain bench_relational; do
  [ -x "$bin/$b" ] || { echo "run.sh: $bin/$b is missing; build $dir with -DLOGICGRID_BENCH=ON" >&2; exit 1; }
done

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime

pin=()
# BENCH_CPUS chooses the two CPUs (default 0,1), for a shared machine whose first CPUs are busy.
if command -v taskset >/dev/null && [ "$(nproc)" -gt 2 ]; then pin=(taskset -c "${BENCH_CPUS:-0,1}"); fi
starts=20
suggests=100
clues=20
[ ${#quick[@]} -gt 0 ] && starts=5 && suggests=20 && clues=5

generator=$("${pin[@]}" "$bin/bench_generator" "${quick[@]}")
exact=$("${pin[@]}" "$bin/bench_exact" "${quick[@]}")
relational=$("${pin[@]}" "$bin/bench_relational" "${quick[@]}")
logic=$("${pin[@]}" "$bin/bench_logic" "${quick[@]}" --benchmark_out="$bin/logic.json" \
  --benchmark_out_format=json 2>"$bin/logic.log")

# The window harness on one platform: PLATFORM [launcher ...]
windows() {
  local platform=$1; shift
  "$@" env QT_QPA_PLATFORM="$platform" "$bin/bench_windows" session 1 2>>"$bin/windows.log"
  "$@" env QT_QPA_PLATFORM="$platform" "$bin/bench_windows" startup "$bin/bench_startup" "$starts" 2>>"$bin/windows.log"
  "$@" env QT_QPA_PLATFORM="$platform" "$bin/bench_windows" suggest "$suggests" 2>>"$bin/windows.log"
  "$@" env QT_QPA_PLATFORM="$platform" "$bin/bench_windows" clues "$clues" 2>>"$bin/windows.log"
}
: >"$bin/windows.log"
rows=$(windows offscreen "${pin[@]}")
if command -v xvfb-run >/dev/null; then
  rows+=$'\n'$(windows xcb "${pin[@]}" xvfb-run -a -s "-screen 0 1920x1600x24")
else
  rows+=$'\n'"| (no xvfb-run: the window harness ran offscreen only) | | | | |"
fi

cpu=$(lscpu 2>/dev/null | sed -n 's/^Model name: *//p' | head -1)
cpus=$(nproc)
mem=$(free -g 2>/dev/null | awk '/^Mem:/ {print $2 " GB"}')
echo "Machine: ${cpu:-unknown CPU}, $cpus CPUs${pin:+ (benchmarks pinned to 2 of them)}, ${mem:-? GB} RAM, Linux $(uname -r)"
echo
echo "| measurement (A = 7, R = 9) | median | worst | goal | |"
echo "|---|---|---|---|---|"
printf '%s\n' "$logic" | sed '/^$/,$d'
printf '%s\n' "$exact"
printf '%s\n' "$rows"
"${pin[@]}" "$bin/bench_soak"
"${pin[@]}" env QT_QPA_PLATFORM=offscreen "$bin/bench_sheets" "${quick[@]}" 2>>"$bin/windows.log"
printf '%s\n' "$generator" | sed '/^$/,$d'
"${pin[@]}" "$bin/bench_explain" "${quick[@]}"
printf '%s\n' "$relational" | sed '/^$/,$d'
echo
echo "Growth: the composing session of seed 1 (all picks, handler time only)"
echo
printf '%s\n' "$logic" | sed '1,/^$/d'
echo
echo "Clue sets of \"predlagaj\" by size (from \"zacni\", the seeds of the table), and random picking"
echo
printf '%s\n' "$generator" | sed '1,/^$/d'
echo
echo "Levels of generated relational puzzles, each asked for"
echo
printf '%s\n' "$relational" | sed '1,/^$/d'
