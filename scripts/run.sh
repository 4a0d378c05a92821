#!/usr/bin/env bash
# Installs what is missing, builds the program and starts its window. The program loads its parameter
# files from the current directory and saves them into its own folder, so it starts in that folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF > /dev/null
cmake --build build -j "$(nproc)" --target velmora
cd build && exec ./velmora
