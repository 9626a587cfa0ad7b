#!/usr/bin/env bash
# Writes the four block-fitting sections with blocks_levelgen and fixed seeds, so a run gives the
# committed files again. Each section walks through the eleven board shapes three times while
# its piece count grows. Usage: make_levels.sh [output folder, content/levels by default];
# BLOCKS_LEVELGEN names the tool when it is not in ./build.
set -euo pipefail
cd "$(dirname "$0")/../../../.."
gen=${BLOCKS_LEVELGEN:-build/games/shapes/blocks/cli/blocks_levelgen}
out=${1:-content/levels}
pieces=(3-5 5-8 8-11 11-15)
for section in 1 2 3 4; do
  "$gen" --shape all --pieces "${pieces[section - 1]}" --seed $((section * 7919)) --count 33 \
    --chapter "$section" --out "$out/blocks_$section.json"
done
