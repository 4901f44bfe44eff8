#!/usr/bin/env bash
# Installs the build tree into a fresh prefix and checks the result: the program's folder holds
# the executable, the sixteen skin bitmaps and complete stone sets and nothing else; bin/tavelin
# leads to the program and bin/tavelin-loesen solves a board; the desktop entry and the
# software-centre metadata are valid and name each other; the icons have their sizes; the manual
# page and the licence are there; the install manifest lists exactly what was installed; the
# program answers --help and --version; and a player who cannot write the program's folder plays a
# game to its end and quits: the high score and the settings land in the player's data folder.
#   InstallTest.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
# The program's folder is made read-only below; writable again, so that it can be removed.
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A prefix relative to the folder the install runs in must still give full paths.
(cd "$work" && cmake --install "$build" --prefix prefix >/dev/null)
prefix=$work/prefix
folder=$prefix/lib/tavelin

[ -f "$folder/tavelin" ] && [ -x "$folder/tavelin" ] || fail "no executable $folder/tavelin"

# Every picture but the two masks comes also at twice its size, as <name>@2x.bmp.
layout=(Kopf Ecke_olinks Ecke_ulinks Fuss Links Minimize_1 Minimize_2 Maximize_1 Maximize_2
        Close_1 Close_2 Butt_normal Butt_markiert Butt_gedrückt)
for name in "${layout[@]}"; do
  for file in "$name.bmp" "$name@2x.bmp"; do
    [ -s "$folder/Layout/$file" ] || fail "missing Layout/$file"
  done
done
for name in Symb_Maske Butt_Mask; do
  [ -s "$folder/Layout/$name.bmp" ] || fail "missing Layout/$name.bmp"
done
[ "$(find "$folder/Layout" -type f | wc -l)" -eq 30 ] ||
  fail "Layout/ holds other files than the sixteen pictures and their fourteen doubles"

sets=0
for set in "$folder"/SET*/; do
  for number in $(seq 1 10); do
    [ -s "$set/Steine$number.bmp" ] || fail "missing $set/Steine$number.bmp"
  done
  sets=$((sets + 1))
done
[ "$sets" -ge 1 ] || fail "no stone set"

extra=$(cd "$folder" && ls -A | grep -v -x -e tavelin -e Layout -e 'SET.*' || true)
[ -z "$extra" ] || fail "unexpected in the program's folder: $extra"

[ "$(readlink -f "$prefix/bin/tavelin")" = "$(readlink -f "$folder/tavelin")" ] ||
  fail "bin/tavelin does not lead to the program"
# The command-line solver goes beside it and runs without a display.
"$prefix/bin/tavelin-loesen" --help | grep -q "^Aufruf: tavelin-loesen" || fail "bin/tavelin-loesen does not run"
[[ "$("$prefix/bin/tavelin-loesen" --farben 1 --zeit 0 9)" =~ ^9\ 59685\ [0-9]+,[0-9]+$ ]] ||
  fail "bin/tavelin-loesen does not solve"

id=example.tavelin.Tavelin
entry=$prefix/share/applications/$id.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
grep -qx "Exec=\"$folder/tavelin\"" "$entry" || fail "Exec does not start $folder/tavelin"
grep -qx "Icon=tavelin" "$entry" || fail "Icon is not tavelin"
grep -qx "Name\[de\]=Tavelin" "$entry" || fail "no German name in $entry"

metainfo=$prefix/share/metainfo/$id.metainfo.xml
appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $id.desktop"

for size in 16 22 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/tavelin.png
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$icon is not ${size} × ${size}"
done
# ImageMagick reads SVG through rsvg-convert (librsvg2-bin).
identify "$prefix/share/icons/hicolor/scalable/apps/tavelin.svg" >/dev/null || fail "the SVG icon is not a picture"

zcat "$prefix/share/man/man6/tavelin.6.gz" | grep -q '^\.TH TAVELIN 6' || fail "no manual page tavelin(6)"
zcat "$prefix/share/man/man6/tavelin-loesen.6.gz" | grep -q '^\.TH TAVELIN-LOESEN 6' || fail "no manual page tavelin-loesen(6)"
grep -q "GPL-3.0+" "$prefix/share/doc/tavelin/copyright" || fail "no copyright file"

# Everything installed, and nothing else, is in the manifest that uninstalling relies on.
(cd "$prefix" && find . -type f -o -type l | sed "s|^\.|$prefix|" | sort) > "$work/installed"
sort "$build/install_manifest.txt" > "$work/manifest"
diff "$work/installed" "$work/manifest" || fail "install_manifest.txt differs from the installed files"

# Help and version need no display and no second look at other games of the player.
export XDG_RUNTIME_DIR=$work/runtime && mkdir -m 700 "$XDG_RUNTIME_DIR"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/tavelin" --help) || fail "--help fails"
grep -q "^Aufruf: tavelin" <<<"$help" || fail "--help shows no usage: $help"
[ "$(env -u DISPLAY "$prefix/bin/tavelin" --version)" = "Tavelin $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")" ] ||
  fail "--version does not give the project's version"
status=0
QT_QPA_PLATFORM=offscreen "$prefix/bin/tavelin" --unbekannt 2>"$work/stderr" || status=$?
[ "$status" -eq 2 ] || fail "an unknown option ends with $status, not 2"
grep -q "unbekannt" "$work/stderr" || fail "an unknown option is not named: $(cat "$work/stderr")"

# A system-wide install: the player may not write the program's folder. As root, whom access()
# lets write anyway, the game runs as nobody. The display comes from scripts/xanzeige; every step
# waits for what it is about, a window or a change on the screen.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  source "$(dirname "$0")/../../scripts/xsitzung.sh"
  trap 'xsitzung_cleanup; chmod -R u+w "$work"; rm -rf "$work"' EXIT
  bilder=$work/bilder && mkdir "$bilder"
  chmod -R a-w "$folder"
  home=$work/home && mkdir -m 700 "$home" "$home/runtime"
  as_player=()
  if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$work"
    chown -R nobody:nogroup "$home"
    as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  anzeige_starten || fail "no virtual display"
  HOME=$home XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/runtime XDG_CONFIG_HOME=$home/config \
    XDG_CACHE_HOME=$home/cache "${as_player[@]}" "$prefix/bin/tavelin" &
  game=$!
  pids+=("$game")
  wait_for window Tavelin || fail "the installed game shows no window"
  window=$(window Tavelin)
  [ -d "$home/data/tavelin" ] || fail "no data folder $home/data/tavelin made at start"
  # One colour only, so that the first group is the whole board; removing it ends the game.
  shot a
  wait_for settled || fail "the game's window does not settle"
  xdotool windowfocus --sync "$window" type plomb1
  xdotool key ctrl+n
  wait_for changed || fail "ctrl+n dealt no new board"
  wait_for settled || fail "the new board does not settle"
  # The middle of the board: right of the side panel, below the title strip.
  read -r width height < <(xdotool getwindowgeometry "$window" |
    sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
  xdotool mousemove --window "$window" $(((width + 154) / 2)) $(((height + 100 - 27) / 2)) click 1
  wait_for changed || fail "the click highlighted nothing"
  xdotool click 1
  wait_for window Name || fail "the game did not end with the name entry"
  name=$(window Name)
  xdotool windowfocus --sync "$name" key --clearmodifiers ctrl+a type Testa
  xdotool key Return
  wait_for window "HighScore - Table" || fail "no high-score table after the name (an error box instead?)"
  xdotool windowfocus --sync "$(window "HighScore - Table")" key Escape
  wait_for gone "HighScore - Table" || fail "Escape did not close the high-score table"
  # The close symbol of the title strip, 14 pixels from the window's right edge.
  xdotool mousemove --window "$window" $((width - 14 + 6)) $((1 + 2 + 6)) click 1
  wait_for ended "$game" || fail "the game did not end"
  wait "$game" || fail "the game ended with status $?"
  [ "$(head -c 8 "$home/data/tavelin/morvanek.dat")" = MORVANEK ] || fail "no high score in $home/data/tavelin"
  [ "$(stat -c %s "$home/data/tavelin/morvanek.dat")" -eq 39 ] || fail "not one record in morvanek.dat"
  grep -q '^SetNr=' "$home/data/tavelin/tavelin.ini" || fail "no settings in $home/data/tavelin"
  extra=$(cd "$folder" && ls -A | grep -v -x -e tavelin -e Layout -e 'SET.*' || true)
  [ -z "$extra" ] || fail "the game wrote into its folder: $extra"
else
  echo "Xvfb or xdotool missing: the read-only install is not played"
fi
echo "installed and checked under a fresh prefix"
