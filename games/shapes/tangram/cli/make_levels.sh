#!/usr/bin/env bash
# Writes the four tangram sections with tangram_levelgen and fixed seeds, so a run gives the
# committed files again.
#   games/shapes/tangram/cli/make_levels.sh [build folder] [output folder, default content/levels]
set -euo pipefail
cd "$(dirname "$0")/../../../.."
gen=${1:-build}/games/shapes/tangram/cli/tangram_levelgen
out=${2:-content/levels}
"$gen" --chapter 1 --pieces 3 --max-pieces 6 --count 50 --seed 1009 --out "$out/tangram_1.json"
"$gen" --chapter 2 --pieces 5 --max-pieces 9 --count 50 --seed 2018 --out "$out/tangram_2.json"
"$gen" --chapter 3 --pieces 7 --max-pieces 12 --obstacles 1 --count 50 --seed 3027 --out "$out/tangram_3.json"
"$gen" --chapter 4 --pieces 10 --max-pieces 16 --obstacles 1 --max-obstacles 2 --count 50 --seed 4036 --out "$out/tangram_4.json"
