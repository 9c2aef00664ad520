#!/bin/sh
# Sets up a fresh Debian 12 machine, builds Taxaro and runs every test.
set -eu
cd "$(dirname "$0")"
sh scripts/build.sh
sh scripts/run-tests.sh
