#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on a copy of the sample project in
# build/esempio/, so that a run of it writes its results there and the checkout stays as it is.
# The copy is made once and kept with the user's changes; remove build/esempio/ for a fresh one.
# A project named on the command line opens in place. Building the program builds every file
# `cmake --install build` copies as well.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target lapidara

if [ $# -gt 0 ]; then
  exec build/src/app/lapidara "$1"
fi
copia=$PWD/build/esempio
if [ ! -e "$copia/casa-due-piani.mur" ]; then
  mkdir -p "$copia"
  cp examples/casa-due-piani.* "$copia/"
fi
exec build/src/app/lapidara "$copia/casa-due-piani.mur"
