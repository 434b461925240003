#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on the sample project.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target lapidara
exec build/src/app/lapidara "${1:-$PWD/examples/casa-due-piani.mur}"
