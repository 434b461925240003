#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then builds the core again
# with clang under AddressSanitizer and UndefinedBehaviorSanitizer and runs the core tests and
# the fuzz targets' smoke run there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"

# One clang build of the core and its tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# with the coverage the libFuzzer targets of tests/fuzz need: the core tests run there, and a
# short run of each fuzz target over its seed corpus and the inputs that once failed. Line tables
# only and light optimisation keep it quick; asserts stay on.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_CXX_FLAGS="-O1 -g1" -DLAPIDARA_FUZZ=ON -DLAPIDARA_WITH_UI=OFF -DLAPIDARA_BENCHMARKS=OFF
cmake --build build-sanitize -j "$jobs"

echo "== core tests and fuzz smoke run under AddressSanitizer and UndefinedBehaviorSanitizer"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

echo "== all tests"
ctest --test-dir build --output-on-failure -j "$jobs"
