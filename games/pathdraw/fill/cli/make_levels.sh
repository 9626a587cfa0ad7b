#!/usr/bin/env bash
# Writes the four fill sections under content/levels/ with fill_levelgen and fixed seeds, so a
# run gives the committed files again. Usage: games/pathdraw/fill/cli/make_levels.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../../../.."
gen=${1:-build}/games/pathdraw/fill/cli/fill_levelgen
for section in 1 2 3 4; do
  "$gen" --section "$section" --count 30 --seed $((section * 7919)) --out content/levels/fill_$section.txt
done
