#!/usr/bin/env bash
# Writes the flow benchmark's corpus, corpus.txt beside this script: ten levels of each size
# from 5x5 to 14x14 with few and with many pairs, made by flow_levelgen from fixed seeds, so a
# run gives the committed file again. Usage: bench/games/linelink/flow/make_corpus.sh [build folder]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/../../../.."
gen=${1:-build}/games/linelink/flow/cli/flow_levelgen
out=$here/corpus.txt
tmp=$out.tmp
: > "$tmp"
# The pruned search gets four times the generator's steps per try (2000), so the corpus is not
# only boards it settles at once. size:few:many
for row in 5:3:5 6:3:6 7:4:7 8:4:8 9:4:8 10:5:8 11:5:9 12:6:9 13:6:10 14:7:10; do
  IFS=: read -r size few many <<< "$row"
  for pairs in $few $many; do
    "$gen" --size "$size" --pairs "$pairs" --seed $((size * 100 + pairs)) --count 10 --prune-steps 2000 --out "$tmp" --quiet
  done
done
mv "$tmp" "$out"
