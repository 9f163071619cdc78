#!/usr/bin/env bash
# Sets up, builds and runs logicgrid on Debian.
#   ./logicgrid.sh run     installs what is missing, builds and starts the program
#   ./logicgrid.sh test    installs what is missing, builds and runs every test, then builds and
#                          runs them again with AddressSanitizer and UndefinedBehaviorSanitizer
#   ./logicgrid.sh bench   installs what is missing, builds and runs the benchmarks
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ ninja-build qt6-base-dev qt6-tools-dev qt6-l10n-tools libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core poppler-utils nlohmann-json3-dev)
# The benchmarks: Xvfb for the window harness, CaDiCaL for the exact solver's comparison.
[ "${1:-}" = bench ] && packages+=(xvfb xauth libcadical-dev)
# The install and package tests: the validators of the menu entry and the metainfo, and
# dpkg-shlibdeps for the package's dependencies.
[ "${1:-}" = test ] && packages+=(desktop-file-utils appstream dpkg-dev)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

build() { # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}

case "${1:-}" in
  run)
    install_missing
    build build -DLOGICGRID_BENCH=OFF
    exec ./build/src/app/logicgrid
    ;;
  test)
    install_missing
    # Warnings fail the test builds; a build without its tests fails the run.
    build build -DLOGICGRID_BENCH=OFF -DBUILD_TESTING=ON -DLOGICGRID_WERROR=ON
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --no-tests=error -j "$(nproc)"
    # Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer: any error,
    # a leak included, fails the run. Set before the build, since test discovery runs the
    # sanitized test programs while building.
    export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    build build-asan -DLOGICGRID_SANITIZE=ON -DLOGICGRID_BENCH=OFF -DBUILD_TESTING=ON -DLOGICGRID_WERROR=ON
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure --no-tests=error -j "$(nproc)"
    ;;
  bench)
    install_missing
    build build-bench -DLOGICGRID_BENCH=ON -DCMAKE_BUILD_TYPE=Release
    ./bench/run.sh build-bench
    ;;
  *)
    echo "usage: $0 run|test|bench" >&2
    exit 2
    ;;
esac
