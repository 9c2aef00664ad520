#!/bin/sh
# Configures (once) and builds into build/ with Ninja. Extra arguments go to CMake's configure step.
set -eu
cd "$(dirname "$0")/.."
sh scripts/configure.sh "$@"
cmake --build build
