#!/usr/bin/env bash
# Sets up a fresh Debian machine (run as root: it installs the Debian packages it needs),
# then builds Tavelin.
#   ./build.sh play   builds the optimised game and starts it
#   ./build.sh test   builds everything under AddressSanitizer and UBSan, warnings as errors, and
#                     runs every test
#   ./build.sh package builds the optimised game and makes a Debian package of it in build/release
set -euo pipefail
cd "$(dirname "$0")"

usage() { echo "usage: $0 play|test|package" >&2; exit 2; }
[ $# -eq 1 ] || usage

scripts/install-deps
jobs=$(nproc)

case "$1" in
  play)
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVELIN_TESTS=OFF >/dev/null
    cmake --build build/release -j "$jobs"
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): run the game on a virtual one with" \
           "xvfb-run -a build/release/bin/tavelin" >&2
      exit 1
    fi
    exec build/release/bin/tavelin
    ;;
  test)
    # The benchmarks are built too, not run, so that a change that breaks one shows here.
    cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVELIN_SANITIZE=ON -DTAVELIN_WERROR=ON \
      -DTAVELIN_BENCH=ON >/dev/null
    cmake --build build/test -j "$jobs"
    cd build/test
    exec ctest --output-on-failure -j "$jobs"
    ;;
  package)
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVELIN_TESTS=OFF >/dev/null
    cmake --build build/release -j "$jobs"
    cd build/release
    exec cpack -G DEB
    ;;
  *) usage ;;
esac
