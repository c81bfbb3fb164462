#!/usr/bin/env bash
# Installs the dependencies, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target hinge-heroes
exec ./build/hinge-heroes "$@"
