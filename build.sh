#!/usr/bin/env bash
# Sets up a fresh Debian machine (run as root: it installs the Debian packages it needs),
# then builds Tavelin.
#   ./build.sh play    builds the optimised game in build/release and starts it
#   ./build.sh test    builds the tests under AddressSanitizer and UBSan with warnings as errors in
#                      build/test, which also builds the optimised game in build/release and the
#                      tests that run threads under ThreadSanitizer in
#                      build/test/tsan; then runs every test, and ends with ctest's summary
#   ./build.sh package builds the optimised game and makes a Debian package of it in build/release
set -euo pipefail
cd "$(dirname "$0")"

usage() { echo "usage: $0 play|test|package" >&2; exit 2; }
[ $# -eq 1 ] || usage

scripts/install-deps
jobs=$(nproc)

# The optimised build, configured as the test build configures it for its whole-program tests.
release() {
  local args
  mapfile -t args < <(grep '^-' cmake/Auslieferung.args)
  cmake -S . -B build/release "${args[@]}" >/dev/null
  cmake --build build/release -j "$jobs"
}

case "$1" in
  play)
    release
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): run the game on a virtual one with" \
           "xvfb-run -a build/release/bin/tavelin" >&2
      exit 1
    fi
    exec build/release/bin/tavelin
    ;;
  test)
    # The test build drives the optimised build and the ThreadSanitizer build (cmake/Nebenbauten.cmake).
    cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVELIN_SANITIZE=ON -DTAVELIN_WERROR=ON >/dev/null
    cmake --build build/test -j "$jobs"
    cd build/test
    exec ctest --output-on-failure -j "$jobs"
    ;;
  package)
    release
    cd build/release
    exec cpack -G DEB
    ;;
  *) usage ;;
esac
