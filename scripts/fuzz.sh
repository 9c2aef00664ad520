#!/bin/sh
# Builds the fuzzing harnesses of fuzz/ with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/, then fuzzes one reader, or every reader, for the
# given seconds each (60 unless told), at most `jobs` fuzzers side by side (1 unless told).
#
#   scripts/fuzz.sh [reader|all] [seconds] [jobs]
#
# Readers are the folders of fuzz/corpus/. Each fuzzer starts from its kept corpus and adds
# what it finds new to build-fuzz/corpus/<reader>/; an input that finds a fault is written to
# build-fuzz/findings/<reader>/ and stops that fuzzer. Keep it as fuzz/corpus/<reader>/
# regression-<what> once the fault is mended, so that every build replays it.
set -eu
cd "$(dirname "$0")/.."
reader=${1:-all}
seconds=${2:-60}
jobs=${3:-1}

# libFuzzer and the sanitizers' run-time libraries, and the symbolizer that names the lines of a
# finding.
sh scripts/install-deps.sh libclang-rt-16-dev llvm-16

if [ "$reader" = all ]; then
  readers=$(ls fuzz/corpus)
else
  [ -d "fuzz/corpus/$reader" ] || { echo "no such reader: $reader (see fuzz/corpus/)" >&2; exit 2; }
  readers=$reader
fi

# A build tree configured with another compiler is configured anew; what it fuzzed is kept.
if ! grep -qx 'CMAKE_CXX_COMPILER:[A-Z]*=/usr/bin/clang++-16' build-fuzz/CMakeCache.txt 2>/dev/null; then
  rm -rf build-fuzz/CMakeCache.txt build-fuzz/CMakeFiles build-fuzz/build.ninja
  CC=clang-16 CXX=clang++-16 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAXARO_FUZZ=ON -DTAXARO_BUILD_TESTS=OFF
fi
targets=""
for r in $readers; do targets="$targets taxaro_fuzz_$r"; done
cmake --build build-fuzz -j3 --target $targets

export UBSAN_OPTIONS=print_stacktrace=1
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer
mkdir -p build-fuzz/logs

# Runs one fuzzer; its output goes to build-fuzz/logs/<reader>.log.
fuzz() {
  mkdir -p "build-fuzz/corpus/$1" "build-fuzz/findings/$1"
  dict=""
  [ -f "fuzz/dict/$1.dict" ] && dict="-dict=fuzz/dict/$1.dict"
  nice "build-fuzz/fuzz/taxaro_fuzz_$1" "build-fuzz/corpus/$1" "fuzz/corpus/$1" $dict \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$1/" >"build-fuzz/logs/$1.log" 2>&1
}

# One line per reader: its executions, and whether it found a fault.
summarize() {
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/logs/$1.log" | tail -n 1)
  if [ "$2" -eq 0 ]; then
    echo "$1: ${runs:-0} executions, no finding"
  else
    echo "$1: ${runs:-0} executions, FINDING (see build-fuzz/logs/$1.log and build-fuzz/findings/$1/)"
  fi
}

failed=0
set -- $readers
while [ $# -gt 0 ]; do
  batch=""
  while [ $# -gt 0 ] && [ "$(echo $batch | wc -w)" -lt "$jobs" ]; do
    fuzz "$1" &
    batch="$batch $1:$!"
    shift
  done
  for entry in $batch; do
    status=0
    wait "${entry#*:}" || status=$?
    summarize "${entry%%:*}" "$status"
    [ "$status" -eq 0 ] || failed=1
  done
done
exit $failed
