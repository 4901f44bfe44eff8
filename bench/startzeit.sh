#!/usr/bin/env bash
# Start-up of the whole program under Xvfb: the time from the start of the process until its main
# window exists on the X server, and the peak memory of a run. Uses the release build.
#   bench/startzeit.sh [runs]     (default 20 runs)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-20}
built=build/release/bin
[ -x "$built/tavelin" ] || { echo "build the release first: $built/tavelin is missing" >&2; exit 1; }

# A program folder of its own, so that a game played from the build's folder neither holds its
# lock nor lends it its settings file, and a display of its own that stays up between the runs.
source scripts/xsitzung.sh
folder=$(mktemp -d)
cp "$built/tavelin" "$folder/"
cp -r "$built/Layout" "$built"/SET* "$folder/"
program=$folder/tavelin
export XDG_RUNTIME_DIR=$folder QT_QPA_PLATFORM=xcb
anzeige_starten --schirm 1920x1080x24

# Waits until a window named Tavelin exists, polling every millisecond.
wait_for_window() {
  until xdotool search --name '^Tavelin$' >/dev/null 2>&1; do sleep 0.001; done
}

times=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  "$program" &
  pid=$!
  wait_for_window
  end=$(date +%s%N)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  times+=($(((end - start) / 1000)))
done

sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "start to window shown, $runs runs: min $((sorted[0] / 1000)) ms," \
     "median $((sorted[runs / 2] / 1000)) ms, max $((sorted[runs - 1] / 1000)) ms"

# Peak memory of one run that has shown its window.
log=$(mktemp)
/usr/bin/time -v "$program" 2>"$log" &
timer=$!
wait_for_window
sleep 0.5
kill "$(pgrep -P "$timer")"
wait "$timer" 2>/dev/null || true
echo "peak memory (maximum resident set size): $(awk '/Maximum resident/ {print $NF}' "$log") kB"
rm -f "$log"
