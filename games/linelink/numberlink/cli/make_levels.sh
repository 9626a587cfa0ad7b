#!/usr/bin/env bash
# Writes the four number-link sections under content/levels/ with numberlink_levelgen and fixed
# seeds, so a run gives the committed files again. Usage: games/linelink/numberlink/cli/make_levels.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../../../.."
gen=${1:-build}/games/linelink/numberlink/cli/numberlink_levelgen
# section: "size:numbers" rows, five levels each, from 5x5 to 10x10. More numbers on the same
# board make a longer chain of reasoning.
declare -A rows=(
  [1]="5:4 6:5 7:6 8:7 9:8 10:9"
  [2]="5:5 6:6 7:8 8:9 9:11 10:12"
  [3]="5:6 6:7 7:10 8:11 9:14 10:15"
  [4]="5:8 6:8 7:13 8:14 9:18 10:20"
)
for section in 1 2 3 4; do
  out=content/levels/numberlink_$section.json
  rm -f "$out"
  for row in ${rows[$section]}; do
    size=${row%%:*}
    points=${row##*:}
    "$gen" --size "$size" --points "$points" --seed $((section * 100 + size)) --count 5 --tries 2000 --out "$out" --quiet
  done
done
