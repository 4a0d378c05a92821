#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: a plain build and one under
# AddressSanitizer and UndefinedBehaviorSanitizer. Here a compiler warning fails the build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
for variant in release asan; do
  dir=build-test-$variant
  flags=(-DVELMORA_WERROR=ON -DVELMORA_TESTS=ON)
  if [ "$variant" = asan ]; then
    flags+=(-DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_BENCH=OFF)
  else
    flags+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  fi
  cmake -S . -B "$dir" -G Ninja "${flags[@]}" > /dev/null
  cmake --build "$dir" -j "$jobs"
  echo "== tests ($variant) =="
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" -j "$jobs" --output-on-failure
done
