#!/bin/sh
# Installs what the build needs and configures build/ with CMake and Ninja, once; later calls
# leave an existing configuration as it is. Extra arguments go to CMake's configure step.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DTAXARO_BUILD_BENCH=ON "$@"
fi
