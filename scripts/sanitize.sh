#!/bin/sh
# Builds the program and every test under AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize/ and runs all the tests there, the replays of the fuzzing corpora included.
# Extra arguments go to CMake's configure step.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
if [ ! -f build-sanitize/build.ninja ]; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAXARO_SANITIZE=ON "$@"
fi
cmake --build build-sanitize -j4
cd build-sanitize
# The crash handler's tests commit faults on purpose (a store through a null pointer, a
# division by zero) to see the handler report them; the sanitizers stop those faults first, as
# they should, so these tests are left out here.
UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j4 \
  -E 'FaultHandlerDeath.*/(NullWrite|NullRead|IntegerDivide)|CrashReport\.FaultIsReported'
