# Sourced by the scripts and tests that run the game on a virtual X display: a display from
# scripts/xanzeige, a temporary program folder with a copy of the program, its skin and stone
# sets, and small waiting helpers. Everything started here ends when the calling script exits.
# Usage: xsitzung_start PROGRAM; afterwards $folder, $game (the program's pid) and $main (its
# window). Or anzeige_starten [--verwaltung] [--schirm WxHxD] alone for a display: it sets DISPLAY;
# the screen shots then go to the folder $bilder.

xsitzung_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
pids=()
xsitzung_ordner=
xsitzung_cleanup() {
  # The program first, so that it does not see its X server go away.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  anzeige_beenden
  [ -z "$xsitzung_ordner" ] || rm -rf "$xsitzung_ordner"
}
trap xsitzung_cleanup EXIT

# Runs the command every 0.1 s until it succeeds, at most 30 seconds.
wait_for() {
  for _ in $(seq 300); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "gave up waiting for: $*" >&2
  return 1
}
window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 | grep .; }
gone() { [ -z "$(window "$1" || true)" ]; }
ended() { ! kill -0 "$1" 2>/dev/null; }

# Screen shots by name, and the waits built on them: settled once two shots in a row agree (the
# program has finished drawing; a.png is then the screen), changed once the screen differs from a.png.
shot() { import -window root "$bilder/$1.png"; }
same() { [ "$(compare -metric AE "$bilder/$1.png" "$bilder/$2.png" null: 2>&1)" = 0 ]; }
settled() { shot b; if same a b; then return 0; fi; mv "$bilder/b.png" "$bilder/a.png"; return 1; }
changed() { shot c; ! same a c; }

# A display of its own, held by scripts/xanzeige for as long as the pipe to it stays open, with
# the options of that script. Fails, with the reason on standard error, when none comes up.
anzeige_starten() {
  coproc XANZEIGE { "$xsitzung_dir/xanzeige" "$@"; }
  local anzeige
  if ! read -r anzeige <&"${XANZEIGE[0]}"; then
    echo "no virtual display" >&2
    return 1
  fi
  export DISPLAY=$anzeige
}

# Ends the display and waits until its server is gone.
anzeige_beenden() {
  [ -n "${XANZEIGE_PID:-}" ] || return 0
  local pid=$XANZEIGE_PID
  exec {XANZEIGE[1]}>&-
  wait "$pid" 2>/dev/null || true
  unset DISPLAY
}

# Starts the copy of the program on the display and waits for its main window.
spiel_starten() {
  "$folder/tavelin" &
  game=$!
  pids+=("$game")
  wait_for window Tavelin
  main=$(window Tavelin)
}

xsitzung_start() {
  local program=$1
  folder=$(mktemp -d)
  xsitzung_ordner=$folder
  bilder=$folder
  cp "$program" "$folder/tavelin"
  cp -r "$(dirname "$program")/Layout" "$(dirname "$program")"/SET* "$folder/"
  printf '[Size]\nFull=0\nLeft=0\nTop=0\n' >"$folder/tavelin.ini"
  export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$folder
  anzeige_starten
  spiel_starten
}
