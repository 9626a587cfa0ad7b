#!/usr/bin/env bash
# Puzzles per second at 30, 45, 55 and 60 empty cells (51, 36, 26 and 21 clues), side by side:
# our level tool, and the sudoku generator Debian packages as `qqwing` (installed for this
# comparison only; nothing of it is in the program). qqwing makes puzzles of its own clue
# count; a puzzle with fewer clues than asked can be given clues from its solution back, so
# its rate at a count is the rate of its puzzles with at most that many clues.
# Usage: compare_qqwing.sh [build folder] [seconds per run]
set -euo pipefail
build=${1:-build}
seconds=${2:-10}
gen=$build/games/gridlogic/sudoku/cli/sudoku_levelgen
command -v qqwing > /dev/null || { echo "qqwing is not installed (apt-get install qqwing)"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# qqwing: as many puzzles as it makes in the time given, one line each, '.' for an empty cell.
start=$(date +%s.%N)
timeout "$seconds" qqwing --generate 1000000 --one-line --symmetry none > "$tmp/qq.txt" || true
qqtime=$(echo "$(date +%s.%N) - $start" | bc)

printf "%6s %6s %14s %14s\n" empty clues ours/s qqwing/s
for empty in 30 45 55 60; do
  clues=$((81 - empty))
  count=20
  [ "$empty" -ge 55 ] && count=5
  start=$(date +%s.%N)
  if "$gen" --empty "$empty" --count "$count" --seed 1 --attempts 200000 --out "$tmp/ours.txt" > /dev/null 2>&1; then
    ours=$(echo "scale=1; $count / ($(date +%s.%N) - $start)" | bc)
  else
    ours="not reached"
  fi
  made=$(awk -v c="$clues" '{ n = gsub(/[1-9]/, "&"); if (n <= c) k++ } END { print k + 0 }' "$tmp/qq.txt")
  theirs=$(echo "scale=1; $made / $qqtime" | bc)
  printf "%6d %6d %14s %14s\n" "$empty" "$clues" "$ours" "$theirs"
done
