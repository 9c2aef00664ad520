#!/bin/sh
# Runs every test of build/ with the given number of jobs (else CTEST_PARALLEL_LEVEL's, else all
# cores).
#
# The scanner tests drive SANE's test device, which now and then deadlocks its reader thread
# when a scan is cancelled: they stop after 20 seconds (a scan takes well under one) and run again, five
# times at most.
# Every other test runs once, and any test that still fails fails the run.
set -eu
cd "$(dirname "$0")/../build"
jobs=${1:-${CTEST_PARALLEL_LEVEL:-$(nproc)}}
export QT_QPA_PLATFORM=offscreen
# The tests get a temporary folder and a state folder of their own: what a program run by hand
# left in the machine's or the user's (a recovery copy, say) would otherwise reach the tests
# that look there, and the tests' would reach the user's next start.
TMPDIR=$(mktemp -d)
XDG_STATE_HOME=$TMPDIR/state
export TMPDIR XDG_STATE_HOME
trap 'rm -rf "$TMPDIR"' EXIT
ctest --output-on-failure -j "$jobs" -LE sane
ctest --output-on-failure -j "$jobs" -L sane --repeat until-pass:5
