#!/bin/bash
# The cost of a clean build and test run on a small machine: clones the committed checkout into a
# temporary folder, then configures, builds and runs every test there as ./test.sh does, pinned
# to two cores, with two jobs and ccache disabled. Prints wall and CPU time (user + system) of
# each step, the slowest compilations and links, and the lines of sources.
#
#   scripts/build-cost.sh [cores]     cores: the CPUs to pin to, "0,1" unless told
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cores=${1:-0,1}
sh "$root/scripts/install-deps.sh"

work=$(mktemp -d /tmp/taxaro-build-cost.XXXXXX)
# The build's job log and the whole output stay behind for a closer look at where the time went.
keep() {
  cp "$work/taxaro/build/.ninja_log" /tmp/taxaro-build-cost.ninja_log 2>/dev/null || true
  cp "$work/log" /tmp/taxaro-build-cost.log 2>/dev/null || true
  rm -rf "$work"
}
trap keep EXIT
git clone -q "$root" "$work/taxaro"
cd "$work/taxaro"
export CCACHE_DISABLE=1

TIMEFORMAT='%R %U %S'
declare -A wall cpu
failed=""
# Runs one step pinned to the cores, its output kept in the log, and keeps its times. A failed
# configure or build ends the measurement; failed tests are reported after the figures.
step() {
  local name=$1; shift
  local times status=0
  times=$( { time taskset -c "$cores" "$@" >>"$work/log" 2>&1; } 2>&1 ) || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$name failed (its whole output: /tmp/taxaro-build-cost.log); the end of it:" >&2
    tail -n 40 "$work/log" >&2
    [ "$name" = test ] || exit 1
    failed=$name
    times=$(tail -n 1 <<<"$times")
  fi
  read -r real user sys <<<"$times"
  wall[$name]=$real
  cpu[$name]=$(awk "BEGIN { print $user + $sys }")
}

step configure sh scripts/configure.sh
step build cmake --build build -j2
step test sh scripts/run-tests.sh 2

minutes() { awk "BEGIN { printf \"%.1f\", $1 / 60 }"; }
echo "step       wall min  CPU min"
total_wall=0; total_cpu=0
for s in configure build test; do
  printf '%-10s %8s %8s\n' "$s" "$(minutes "${wall[$s]}")" "$(minutes "${cpu[$s]}")"
  total_wall=$(awk "BEGIN { print $total_wall + ${wall[$s]} }")
  total_cpu=$(awk "BEGIN { print $total_cpu + ${cpu[$s]} }")
done
printf '%-10s %8s %8s\n' total "$(minutes "$total_wall")" "$(minutes "$total_cpu")"
echo
grep -aE 'tests passed|tests failed' "$work/log"
echo
# The jobs' own times, summed by the folder of what they make: two jobs on two cores, so the
# sums come close to the CPU time of each part of the build. A job that makes several files
# has a line for each, with the same times and hash: it counts once.
echo "build by part (job minutes):"
awk -F'\t' 'NR > 1 && !seen[$1 FS $2 FS $5]++ {
    made = $4
    sub(/^\/.*\/build\//, "", made)
    part = "libraries and program"
    if (made ~ /^tests\//) part = "test programs"
    else if (made ~ /^fuzz\//) part = "fuzz replays"
    else if (made ~ /^bench\//) part = "benchmarks"
    n = split(made, path, "/")
    kind = "other"
    if (made ~ /\.(o|gch|pch)$/) kind = "compile"
    else if (path[n] !~ /\./ || path[n] ~ /\.(a|so)$/) kind = "link"
    seconds[part] += ($2 - $1) / 1000
    kind_seconds[part "\t" kind] += ($2 - $1) / 1000
  }
  END {
    for (p in seconds)
      printf "  %-24s %6.1f  (compile %.1f, link %.1f)\n", p, seconds[p] / 60,
             kind_seconds[p "\tcompile"] / 60, kind_seconds[p "\tlink"] / 60
  }' build/.ninja_log | sort
echo
echo "test run by part (test minutes):"
# The log holds the tests' output too, some of it binary: -a keeps grep reading it as text.
grep -aE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$work/log" |
  awk '{ t = $(NF - 1); if ($4 ~ /^fuzz\./) f += t; else u += t }
       END { printf "  %-24s %6.1f\n  %-24s %6.1f\n", "unit tests", u / 60, "fuzz replays", f / 60 }'
echo
echo "slowest tests (s; a suite runs in one process, the scanner's tests each in their own):"
# sed, unlike head, reads to the end, so that sort never stops on a closed pipe (pipefail).
grep -aE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$work/log" | awk '{ printf "%8.2f  %s\n", $(NF - 1), $4 }' |
  sort -rn | sed -n 1,15p
echo
echo "slowest compilations and links (s):"
awk -F'\t' 'NR > 1 { printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' build/.ninja_log | sort -rn | sed -n 1,15p
echo
find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 cat | wc -l |
  xargs printf 'lines of sources: %s\n'
[ -z "$failed" ]
