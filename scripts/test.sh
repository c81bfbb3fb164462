#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs the test suite. Arguments go to the
# CMake configure step (CI passes -DHH_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
