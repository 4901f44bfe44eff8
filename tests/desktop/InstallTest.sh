#!/usr/bin/env bash
# Installs the build tree into a fresh prefix and checks the result: the program's folder holds
# the executable, the sixteen skin bitmaps and complete stone sets and nothing else; bin/tavelin
# leads to the program and bin/tavelin-loesen solves a board; the desktop entry is valid and
# starts the installed program; the icons have their sizes.
#   InstallTest.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A prefix relative to the folder the install runs in must still give full paths.
(cd "$work" && cmake --install "$build" --prefix prefix >/dev/null)
prefix=$work/prefix
folder=$prefix/lib/tavelin

[ -f "$folder/tavelin" ] && [ -x "$folder/tavelin" ] || fail "no executable $folder/tavelin"

layout=(Kopf Ecke_olinks Ecke_ulinks Fuss Links Minimize_1 Minimize_2 Maximize_1 Maximize_2
        Close_1 Close_2 Symb_Maske Butt_normal Butt_markiert Butt_gedrückt Butt_Mask)
for name in "${layout[@]}"; do
  [ -s "$folder/Layout/$name.bmp" ] || fail "missing Layout/$name.bmp"
done
[ "$(find "$folder/Layout" -type f | wc -l)" -eq 16 ] || fail "Layout/ holds other files than the sixteen"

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

entry=$prefix/share/applications/tavelin.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
grep -qx "Exec=\"$folder/tavelin\"" "$entry" || fail "Exec does not start $folder/tavelin"
grep -qx "Icon=tavelin" "$entry" || fail "Icon is not tavelin"

for size in 32 128; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/tavelin.png
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$icon is not ${size} × ${size}"
done
echo "installed and checked under a fresh prefix"
