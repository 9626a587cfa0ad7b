#!/usr/bin/env bash
# Writes the four flow sections under content/levels/ with flow_levelgen and fixed seeds, so a
# run gives the committed files again. Usage: games/linelink/flow/cli/make_levels.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../../../.."
gen=${1:-build}/games/linelink/flow/cli/flow_levelgen
# section: "size:pairs" rows, six levels each, from 5x5 to 9x9. More pairs on the same board
# make shorter lines, which is easier to see through.
declare -A rows=(
  [1]="5:5 6:5 7:6 8:6 9:6"
  [2]="5:4 6:5 7:5 8:6 9:6"
  [3]="5:4 6:4 7:5 8:5 9:5"
  [4]="5:4 6:4 7:4 8:4 9:4"
)
for section in 1 2 3 4; do
  out=content/levels/flow_$section.txt
  : > "$out"
  for row in ${rows[$section]}; do
    size=${row%%:*}
    pairs=${row##*:}
    "$gen" --size "$size" --pairs "$pairs" --seed $((section * 100 + size)) --count 6 --out "$out" --level-order --quiet
  done
done
