#!/usr/bin/env bash
# The game under load through a real X server: 50 clicks a second on random cells for a minute,
# then a check that the process still runs and that its resident memory has not grown beyond a
# small margin. Not part of ctest.
# Usage: bench/last.sh [program, default build/release/bin/tavelin] [seconds, default 60]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/release/bin/tavelin}
seconds=${2:-60}
margin_kb=8192
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }

source "$root/scripts/xsitzung.sh"
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$game/status"; }
xsitzung_start "$program"

# One second's clicks: 50 random cells of the board (23 x 15 cells of 32 pixels at 155, 101).
# Press and release, because xdotool's click waits 100 ms after each click.
clicks() {
  local args=()
  for _ in $(seq 50); do
    args+=(mousemove $((155 + RANDOM % 23 * 32 + 16)) $((101 + RANDOM % 15 * 32 + 16)) mousedown 1 mouseup 1 sleep 0.02)
  done
  xdotool "${args[@]}"
}

games=0
# One second of clicks: a game that ended asks for a name; leave it empty, which stores nothing,
# and deal anew.
play_second() {
  clicks
  if name=$(window Name) && [ -n "$name" ]; then
    xdotool windowfocus --sync "$name" key Escape
    wait_for gone Name
    xdotool windowfocus --sync "$main" key ctrl+n
    games=$((games + 1))
  fi
}

# The first seconds warm up: images, caches and the allocator's pools are filled by then.
for _ in $(seq 5); do play_second; done
start_rss=$(rss_kb)
started=$(date +%s)
for _ in $(seq "$seconds"); do play_second; done
elapsed=$(($(date +%s) - started))

kill -0 "$game" || { echo "FAIL: the program is no longer running" >&2; exit 1; }
end_rss=$(rss_kb)
echo "clicks: $((seconds * 50)) in ${elapsed} s, games ended: $games"
echo "resident memory: ${start_rss} kB after the warm-up, ${end_rss} kB at the end"
if [ $((end_rss - start_rss)) -gt "$margin_kb" ]; then
  echo "FAIL: grew by more than ${margin_kb} kB" >&2
  exit 1
fi
echo "PASS"
