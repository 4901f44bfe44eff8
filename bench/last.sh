#!/usr/bin/env bash
# The game under load through a real X server: 50 inputs a second for a minute, mostly left clicks
# and now and then Ctrl+Z. Half the clicks go to the cell clicked just before (removing what the
# first highlighted), the others to a random cell or to one that held a group at the last check,
# so that games end within the minute. Every few seconds, and at the end, the screen is compared
# with the rules replayed from every input since the deal (bench's Brettabgleich): a lost, doubled
# or misplaced event shows as a different board. A game that ends is answered with an empty name
# and a new deal. At the end the process must still run and its resident memory must not have
# grown beyond a small margin. Not part of ctest.
# Usage: bench/last.sh [program, default build/release/bin/tavelin] [seconds, default 60]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/release/bin/tavelin}
seconds=${2:-60}
checker=$root/build/bench/bench/Brettabgleich
margin_kb=8192
check_every=5
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }
[ -x "$checker" ] || { echo "no $checker: run bench/report once, or build build/bench" >&2; exit 1; }

source "$root/scripts/xsitzung.sh"
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$game/status"; }
xsitzung_start "$program"
# The window stands at (0, 0) by its settings file; its board of 23 x 15 cells of 32 pixels
# starts at (155, 101) and shows the first stone set.
board_x=155
board_y=101
stones=$folder/SET1_Kugeln
inputs=$folder/inputs
shot() { import -window root "$folder/$1.png"; }
compare() { "$checker" "$stones" $board_x $board_y "$folder/start.png" "$1" "$folder/$2.png"; }

games=0
checks=0
groups=()
sent=0

# A new deal is on the screen once its picture reads as a full board without a highlight.
begin_game() {
  for _ in $(seq 50); do
    shot start
    compare /dev/null start >/dev/null 2>&1 && { : >"$inputs"; groups=(); return; }
    sleep 0.1
  done
  echo "FAIL: no freshly dealt board appeared" >&2
  exit 1
}

close_name_dialog() {
  local name
  if name=$(window Name); then
    xdotool windowfocus --sync "$name" key Return
    wait_for gone Name
  fi
}

# Compares the screen with the replayed inputs, allowing the program a moment to draw what it has
# been sent. A game that has ended is dealt anew.
check() {
  local result=""
  for _ in $(seq 10); do
    sleep 0.2
    close_name_dialog
    shot now
    if result=$(compare "$inputs" now); then
      checks=$((checks + 1))
      read -r -a groups <<<"$(sed -n 's/^groups://p' <<<"$result")"
      if [ "$(head -1 <<<"$result")" = "no move left" ]; then
        games=$((games + 1))
        xdotool windowfocus --sync "$main" key ctrl+n
        begin_game
      fi
      return
    fi
  done
  cp "$folder/start.png" "$folder/now.png" "$inputs" /tmp/
  echo "FAIL: the screen differs from the replayed board (kept in /tmp/start.png, now.png, inputs):" >&2
  echo "$result" >&2
  exit 1
}

# One second's 50 inputs, sent by one xdotool call; press and release separately, because
# xdotool's click waits 100 ms after each click.
play_second() {
  local args=() s=0 z=0
  for _ in $(seq 50); do
    if ((RANDOM % 100 == 0)); then
      args+=(key ctrl+z)
      echo z >>"$inputs"
    else
      if ((RANDOM % 2 == 0)); then
        if ((${#groups[@]} > 0 && RANDOM % 2 == 0)); then
          IFS=, read -r s z <<<"${groups[RANDOM % ${#groups[@]}]}"
        else
          s=$((RANDOM % 23))
          z=$((RANDOM % 15))
        fi
      fi
      args+=(mousemove $((board_x + s * 32 + 16)) $((board_y + z * 32 + 16)) mousedown 1 mouseup 1)
      echo "$s $z" >>"$inputs"
    fi
    args+=(sleep 0.02)
  done
  xdotool "${args[@]}"
  sent=$((sent + 50))
}

xdotool windowfocus --sync "$main"
begin_game
# The first seconds warm up: images, caches and the allocator's pools are filled by then.
for _ in $(seq 5); do play_second; done
check
start_rss=$(rss_kb)
started=$(date +%s)
for ((i = 1; i <= seconds; i++)); do
  play_second
  # Near a game's end few groups are left and they move with every removal: look more often.
  if ((i % check_every == 0 || ${#groups[@]} < 20)) || window Name >/dev/null; then check; fi
done
check
elapsed=$(($(date +%s) - started))

kill -0 "$game" || { echo "FAIL: the program is no longer running" >&2; exit 1; }
end_rss=$(rss_kb)
echo "inputs: $sent (of them $((seconds * 50)) in ${elapsed} s after the warm-up, screen checks included)"
echo "screen matched the replayed board at $checks checks; games ended and dealt anew: $games"
echo "resident memory: ${start_rss} kB after the warm-up, ${end_rss} kB at the end"
if [ $((end_rss - start_rss)) -gt "$margin_kb" ]; then
  echo "FAIL: grew by more than ${margin_kb} kB" >&2
  exit 1
fi
echo "PASS"
