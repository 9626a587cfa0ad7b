#!/usr/bin/env bash
# Writes the four sudoku sections under content/levels/ with sudoku_levelgen and fixed seeds,
# so a run gives the committed files again: many givens in section 1 (its first puzzle, the
# guide's, has ten empty cells) to the fewest the digger reaches in section 4.
# Usage: make_levels.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../../../.."
gen=${1:-build}/games/gridlogic/sudoku/cli/sudoku_levelgen
pids=()
run() { "$gen" "$@" > /dev/null & pids+=($!); }
run --empty 10 --to 38 --count 30 --seed 101 --out content/levels/sudoku_1.txt
run --empty 40 --to 47 --count 30 --seed 202 --out content/levels/sudoku_2.txt
run --empty 48 --to 54 --count 30 --seed 303 --out content/levels/sudoku_3.txt
run --empty 55 --to 56 --count 30 --seed 404 --out content/levels/sudoku_4.txt
for pid in "${pids[@]}"; do wait "$pid"; done
