# Sourced by scripts that run the game under a virtual X server: a temporary program folder with a
# copy of the program, its skin and stone sets, an Xvfb of its own, and small waiting helpers.
# Everything started here is ended by its process id when the calling script exits.
# Usage: xsitzung_start PROGRAM; afterwards $folder, $game (the program's pid) and $main (its window).

pids=()
folder=$(mktemp -d)
xsitzung_cleanup() {
  # The program first, so that it does not see its X server go away.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$folder"
}
trap xsitzung_cleanup EXIT

# Runs the command every 0.1 s until it succeeds, at most ten seconds.
wait_for() {
  for _ in $(seq 100); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "gave up waiting for: $*" >&2
  return 1
}
window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 | grep .; }
gone() { [ -z "$(window "$1" || true)" ]; }

xsitzung_start() {
  local program=$1
  cp "$program" "$folder/tavelin"
  cp -r "$(dirname "$program")/Layout" "$(dirname "$program")"/SET* "$folder/"
  printf '[Size]\nFull=0\nLeft=0\nTop=0\n' >"$folder/tavelin.ini"

  export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$folder LSAN_OPTIONS=detect_leaks=0
  # Xvfb picks a free display and writes its number once it accepts clients. Without server
  # resets the program can connect right after another client's end.
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$folder/display" 2>/dev/null &
  pids+=($!)
  wait_for grep -q . "$folder/display"
  export DISPLAY=":$(cat "$folder/display")"

  "$folder/tavelin" &
  game=$!
  pids+=("$game")
  wait_for window Tavelin
  main=$(window Tavelin)
}
