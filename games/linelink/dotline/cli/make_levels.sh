#!/usr/bin/env bash
# Writes the four dot-line sections under content/levels/ with dotline_levelgen and fixed seeds,
# so a run gives the committed files again. Usage: games/linelink/dotline/cli/make_levels.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../../../.."
gen=${1:-build}/games/linelink/dotline/cli/dotline_levelgen
for section in 1 2 3 4; do
  "$gen" --section "$section" --count 30 --seed $((section * 1009)) --out content/levels/dotline_$section.json
done
