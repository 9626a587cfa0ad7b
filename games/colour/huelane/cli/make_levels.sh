#!/usr/bin/env bash
# Writes the four colour-gradient sections under content/levels/ with huelane_levelgen and each
# section's own seed, so a run gives the committed files again.
# Usage: games/colour/huelane/cli/make_levels.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../../../.."
gen=${1:-build}/games/colour/huelane/cli/huelane_levelgen
for section in 1 2 3 4; do
  "$gen" --section "$section" --out "content/levels/huelane_$section.txt"
done
