#!/bin/sh
# Sets up a fresh Debian 12 machine, builds Taxaro and starts it with the given arguments.
set -eu
cd "$(dirname "$0")"
sh scripts/build.sh
exec build/program/taxaro "$@"
