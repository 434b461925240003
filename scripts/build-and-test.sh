#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then builds the core
# again under AddressSanitizer and UndefinedBehaviorSanitizer and runs the core tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"

# Line tables only and light optimisation keep the sanitizer build quick; asserts stay on.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="-O1 -g1" \
      -DLAPIDARA_SANITIZE=ON -DLAPIDARA_WITH_UI=OFF -DLAPIDARA_BENCHMARKS=OFF
cmake --build build-sanitize -j "$jobs"

echo "== core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# The libFuzzer targets of tests/fuzz, built with clang: a short run of each over its seed
# corpus and the inputs that once failed.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_CXX_FLAGS="-O1 -g0" -DLAPIDARA_FUZZ=ON -DLAPIDARA_WITH_UI=OFF -DLAPIDARA_BENCHMARKS=OFF
cmake --build build-fuzz -j "$jobs"

echo "== fuzz smoke run"
ctest --test-dir build-fuzz --output-on-failure -j "$jobs"

echo "== all tests"
ctest --test-dir build --output-on-failure -j "$jobs"
