#!/bin/sh
# Configures (once) and builds into build/ with Ninja. Extra arguments go to CMake's configure step.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DTAXARO_BUILD_BENCH=ON "$@"
fi
cmake --build build
