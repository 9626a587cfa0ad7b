#!/usr/bin/env bash
# Writes the four sliding-block sections under content/levels/ with glidebar_levelgen and fixed
# seeds, so a run gives the committed files again. Usage: make_levels.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../../../.."
gen=${1:-build}/games/gridlogic/glidebar/cli/glidebar_levelgen
pids=()
for section in 1 2 3 4; do
  "$gen" --section "$section" --count 30 --seed $((section * 1009)) --out content/levels/escape_$section.txt &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
