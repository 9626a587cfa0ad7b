#!/usr/bin/env bash
# Writes the four rolling-ball sections under content/levels/ with unrollball_levelgen and fixed
# seeds, so a run gives the committed files again. Each section grows from its first level to its
# last: board size, track length, filler, hand locks and the fewest slides a level needs.
# Usage: games/gridlogic/unrollball/cli/make_levels.sh [build folder] [output folder]
# (the output folder is content/levels by default; the tests write elsewhere and compare).
set -euo pipefail
cd "$(dirname "$0")/../../../.."
gen=${1:-build}/games/gridlogic/unrollball/cli/unrollball_levelgen
out=${2:-content/levels}
"$gen" --seed 1 --count 30 --boards 60000 --size 4 --size-to 5 --blanks 2 --path 5 --path-to 10 --fillers 1 --fillers-to 3 --locks 0 --min-slides 2 --min-slides-to 8 --out "$out/unrollball_1.json"
"$gen" --seed 2 --count 30 --boards 60000 --size 5 --size-to 6 --blanks 2 --path 8 --path-to 14 --fillers 2 --fillers-to 4 --locks 0 --locks-to 2 --min-slides 5 --min-slides-to 10 --out "$out/unrollball_2.json"
"$gen" --seed 3 --count 30 --boards 60000 --size 6 --size-to 7 --blanks 2 --path 12 --path-to 20 --fillers 3 --fillers-to 5 --locks 2 --locks-to 6 --min-slides 7 --min-slides-to 12 --out "$out/unrollball_3.json"
"$gen" --seed 4 --count 30 --boards 60000 --size 7 --size-to 8 --blanks 2 --path 16 --path-to 28 --fillers 4 --fillers-to 6 --locks 6 --locks-to 14 --min-slides 8 --min-slides-to 14 --out "$out/unrollball_4.json"
