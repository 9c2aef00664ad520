#!/bin/sh
# Sets up a fresh Debian 12 machine, builds Taxaro and runs every test.
set -eu
cd "$(dirname "$0")"
sh scripts/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
