#!/usr/bin/env bash
# The solver's figures with five colours: the average points over the seeds 1 to 20 for the
# search of 10 s per board, and for play by the hint alone (200 ms per hint) with the time per
# hint (the whole run's time over its moves). Each board runs on one core, one after another.
# Uses the release build.
#   bench/loesen.sh [first last [search-ms]]     (default 1 20 10000)
set -euo pipefail
cd "$(dirname "$0")/.."

first=${1:-1}
last=${2:-20}
zeit=${3:-10000}
program=build/release/bin/tavelin-loesen
[ -x "$program" ] || { echo "build the release first: $program is missing" >&2; exit 1; }
seeds=$(seq "$first" "$last")

average() { awk '{ sum += $2 } END { printf "%.0f", sum / NR }'; }

# shellcheck disable=SC2086  # one argument per seed
searched=$("$program" --zeit "$zeit" $seeds)
start=$(date +%s%N)
# shellcheck disable=SC2086
hinted=$("$program" --tipp $seeds)
end=$(date +%s%N)
moves=$(awk '{ moves += NF - 2 } END { print moves }' <<<"$hinted")

echo "$searched" | sed 's/^/search: /' | cut -c1-60 >&2
echo "$hinted" | sed 's/^/hints:  /' | cut -c1-60 >&2
echo "search $((zeit / 1000)) s per board: $(average <<<"$searched") points on average, seeds $first-$last"
echo "hints only: $(average <<<"$hinted") points on average, $(((end - start) / 1000000 / moves)) ms per hint"
