#!/usr/bin/env bash
# Runs the level tool again as make_levels.sh does and compares its output with the committed
# sections. Usage: regenerate_levels.sh <source folder> <build folder>
set -euo pipefail
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$1/games/shapes/tangram/cli/make_levels.sh" "$2" "$out" >/dev/null
for section in 1 2 3 4; do
  cmp "$out/tangram_$section.json" "$1/content/levels/tangram_$section.json"
done
echo "1 passed, 0 failed"
