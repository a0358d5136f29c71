#!/usr/bin/env bash
# Writes a synthetic game folder for the benchmarks: DIR/game.exe (211,100
# seeded bytes with the version text of variant 1), DIR/data/bench.vlm (a
# season file of 2,920 seeded bytes) and DIR/names.dat (1,484 seeded bytes).
# No real game file is needed or used.
set -euo pipefail
dir=${1:?usage: make_synthetic_game.sh DIR}
mkdir -p "$dir/data"
seeded() { { openssl enc -aes-128-ctr -pass pass:"$2" -nosalt -pbkdf2 </dev/zero 2>/dev/null || true; } | head -c "$1"; }
seeded 211100 game >"$dir/game.exe"
printf 'Version 1.05' | dd of="$dir/game.exe" bs=1 seek=$((0x33841)) conv=notrunc status=none
seeded 2920 season >"$dir/data/bench.vlm"
seeded 1484 names >"$dir/names.dat"
