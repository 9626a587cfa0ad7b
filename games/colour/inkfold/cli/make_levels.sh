#!/usr/bin/env bash
# Writes the four committed colour-flood sections from their fixed seeds.
# Usage: make_levels.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../../../.."
build=${1:-build}
for section in 1 2 3 4; do
  "$build/games/colour/inkfold/cli/inkfold_levelgen" --section "$section" --out "content/levels/inkfold_$section.json"
done
