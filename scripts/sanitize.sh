#!/bin/sh
# Builds the program and every test under AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize/ and runs all the tests there, the replays of the fuzzing corpora included,
# with LeakSanitizer's check at each test's end.
#
#   scripts/sanitize.sh [mainwindow] [cmake arguments]
#
# "mainwindow" builds only the main window's tests (among them the walk through every command
# and page, ProgramWalkTest, and the windows and controls that go while the main window points
# at them, GoneControlsTest) and runs only those. Further arguments go to CMake's configure
# step. JOBS sets the number of build and test jobs (2 unless given).
set -eu
cd "$(dirname "$0")/.."
only=""
if [ "${1:-}" = "mainwindow" ]; then
  only="mainwindow"
  shift
fi
jobs="${JOBS:-2}"
# The sanitizers' run-time libraries, and the symbolizer that names the lines of a finding.
sh scripts/install-deps.sh libclang-rt-16-dev llvm-16
if [ ! -f build-sanitize/build.ninja ]; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAXARO_SANITIZE=ON "$@"
fi
if [ -n "$only" ]; then
  cmake --build build-sanitize -j "$jobs" --target taxaro_program_mainwindow_tests
else
  cmake --build build-sanitize -j "$jobs"
fi
cd build-sanitize
# The browser engine deletes some of its own objects through a base of another size, wholly
# inside its library; the check of that is left to the engine's makers, as nothing of ours can
# mend it and it would stop every test that shows a web page.
export ASAN_OPTIONS="detect_leaks=1:new_delete_type_mismatch=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$(pwd)/../scripts/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer
export QT_QPA_PLATFORM=offscreen
if [ -n "$only" ]; then
  ctest --output-on-failure -j "$jobs" -L mainwindow
  exit
fi
# The crash handler's tests commit faults on purpose (a store through a null pointer, a
# division by zero) to see the handler report them; the sanitizers stop those faults first, as
# they should, so these tests are left out here.
ctest --output-on-failure -j "$jobs" \
  -E 'FaultHandlerDeath.*/(NullWrite|NullRead|IntegerDivide)|CrashReport\.FaultIsReported'
