#!/bin/sh
# Checks that no test, fuzzing harness or benchmark names a path in the machine's temporary
# folder: each writes into a folder of its own made under $TMPDIR (TempDir, QTemporaryDir, the
# test program's own folder), removed after it, and takes its pictures for a look through
# tests/support/Shots.h. A path a test only hands around (a file name offered by a stand-in
# dialog) names a user's folder instead. The fuzzing corpus, its seeds and the tests' fixtures
# are inputs handed to the readers as bytes, and are not looked at. The SFTP tests' server runs
# as another user, who cannot enter a test's own folder closed to others: it alone may make its
# folder in the machine's shared temporary folders, and removes it. Prints each finding and
# fails when there is one.
#
# Usage: scripts/check-temporary-paths.sh [source folder]   (the checkout's root by default)
set -eu
root=${1:-"$(dirname "$0")/.."}
cd "$root"
found=$(grep -rnE '/tmp([^A-Za-z0-9_.-]|$)' tests fuzz bench \
  --exclude-dir=corpus --exclude-dir=seeds --exclude-dir=fixtures --exclude=SshTestServer.cpp || true)
if [ -n "$found" ]; then
  printf '%s\n' "$found"
  echo "the lines above name the machine's temporary folder; write into a folder of the test's own" >&2
  exit 1
fi
