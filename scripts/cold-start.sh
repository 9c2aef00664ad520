#!/bin/sh
# The program's cold start to its usable main window against a bare Qt 6 main window on the
# same machine: each is started ten times (RUNS) on a virtual X display of its own, pinned to
# one core (CORE, default 2), and a start counts from the launch to the moment its main window
# has painted with the event loop running and no question open, which each marks itself
# before it ends as after a logout (bench/UsableWindowProbe.h: the program as main() starts it,
# taxaro_cold_start_probe, and the bare window with "--exit-when-usable"). Prints every start,
# each median and their ratio, which is what a machine of any speed compares.
#
#   scripts/cold-start.sh [build folder]
#
# The build folder (default build/) needs both, configured with -DTAXARO_BUILD_BENCH=ON:
#   ninja -C build taxaro_cold_start_probe taxaro_bare_main_window
# The program starts with a home folder of its own, made once before the first counted start.
# The same probe under callgrind counts the start's instructions up to the usable window, in the
# dump that the mark writes (callgrind.out.<pid>.1):
#   xvfb-run -a valgrind --tool=callgrind --dump-before=TaxaroReachedUsableWindow build/program/taxaro_cold_start_probe
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${RUNS:-10}
core=${CORE:-2}

if [ -z "${COLD_START_INNER:-}" ]; then
  for program in "$build/program/taxaro_cold_start_probe" "$build/bench/taxaro_bare_main_window"; do
    [ -x "$program" ] || { echo "missing $program (ninja -C $build taxaro_cold_start_probe taxaro_bare_main_window)" >&2; exit 1; }
  done
  export COLD_START_INNER=1
  exec xvfb-run -a -s '-screen 0 1600x1000x24' sh "$0" "$build"
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Starts the program, waits for it and prints the milliseconds from the launch to its usable
# window; a start that never got there stops the script.
start_once() {
  begin=$(now_ms)
  HOME=$home timeout 60 taskset -c "$core" "$@" >"$home/probe.out" 2>/dev/null || true
  usable=$(awk '$1 == "usable-at-ms" { print $2 }' "$home/probe.out")
  if [ -z "$usable" ]; then
    echo "$* did not reach its usable window" >&2
    exit 1
  fi
  echo $((usable - begin))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The program's first start in a new home folder sets the folder up; it is not counted.
start_once "$build/program/taxaro_cold_start_probe" >/dev/null

program_times=""
bare_times=""
i=0
while [ "$i" -lt "$runs" ]; do
  program_times="$program_times $(start_once "$build/program/taxaro_cold_start_probe")"
  bare_times="$bare_times $(start_once "$build/bench/taxaro_bare_main_window" --exit-when-usable)"
  i=$((i + 1))
done

program_median=$(echo "$program_times" | tr ' ' '\n' | grep . | median)
bare_median=$(echo "$bare_times" | tr ' ' '\n' | grep . | median)
echo "taxaro (ms):              $program_times"
echo "bare Qt main window (ms): $bare_times"
echo "median taxaro: $program_median ms, median bare Qt main window: $bare_median ms"
awk -v p="$program_median" -v b="$bare_median" 'BEGIN { printf "ratio: %.2f (budget 1.2)\n", p / b }'
