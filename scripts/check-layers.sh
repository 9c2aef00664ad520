#!/bin/sh
# Checks that includes point down the layers (docs/layout.md): no two top-level folders include
# each other, no folder includes one of a layer above it, and WebDesk and FileRelay take nothing
# from the program but the platform layer. Prints each finding and fails when there is one.
#
# Usage: scripts/check-layers.sh [source folder]   (the checkout's root by default)
set -eu
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# The layers, bottom up: a folder's layer is that of the longest prefix named here. The report
# engine reads no appraisal, while the report's functions and data read it, so the report's
# folder holds two layers.
layers='
platform 0
core 1
framework 2
report/engine 3
appraisal 4
report 5
services 6
program 7
'
# Folders of their own that take nothing from the program but the platform layer.
deliverables='webdesk filerelay'
# Folders outside the program's layers: each may include any layer.
unlayered='tests fuzz bench tools pch scripts data docs'

sources=$(find . -path ./.git -prune -o -type d -name 'build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print |
  sed 's|^\./||' | sort)

folders=$(find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' | sed 's|^\./||' | tr '\n' ' ')

printf '%s\n' "$sources" | xargs grep -H '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/[^"]*"' 2>/dev/null |
  awk -v layers="$layers" -v folders="$folders" -v deliverables="$deliverables" -v unlayered="$unlayered" '
  BEGIN {
    n = split(layers, rows, "\n")
    for (i = 1; i <= n; ++i) if (split(rows[i], f, " ") == 2) rank[f[1]] = f[2]
    split(deliverables, d, " "); for (i in d) own[d[i]] = 1
    split(unlayered, u, " "); for (i in u) free[u[i]] = 1
    split(folders, t, " "); for (i in t) folder[t[i]] = 1
  }
  function top(path) { sub(/\/.*/, "", path); return path }
  # The rank of the longest layer prefix of the path; -1 when none names it.
  function layer(path,   prefix, best, length_) {
    best = -1; length_ = 0
    for (prefix in rank)
      if ((path == prefix || index(path, prefix "/") == 1) && length(prefix) > length_) {
        best = rank[prefix]; length_ = length(prefix)
      }
    return best
  }
  {
    file = $0; sub(/:.*/, "", file)
    target = $0; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
    from = top(file); to = top(target)
    if (from in free || from == to || !(to in folder)) next
    if (!((from SUBSEP to) in example)) example[from, to] = file " -> " target
    if (to in free) findings[++count] = file " includes " target ", which belongs to no layer"
    else if (from in own) {
      if (to != "platform") findings[++count] = file " includes " target ": " from " takes only the platform layer"
    } else if (to in own) findings[++count] = file " includes " target ": " to " is a library of its own"
    else if (!(from in rank)) stray[from] = file
    else if (!(to in rank)) stray[to] = target
    else if (layer(target) > layer(file)) upward[++upwards] = file " includes " target ", a layer above it"
  }
  END {
    # Pairs of folders that include each other come first: they are what knots the layers.
    for (pair in example) {
      split(pair, p, SUBSEP)
      if (p[1] < p[2] && ((p[2] SUBSEP p[1]) in example))
        print "layering: " p[1] " and " p[2] " include each other (" example[p[1], p[2]] "; " example[p[2], p[1]] ")"
    }
    for (i = 1; i <= upwards; ++i) print "layering: " upward[i]
    for (i = 1; i <= count; ++i) print "layering: " findings[i]
    for (name in stray) print "layering: " name "/ is in no layer (" stray[name] ")"
  }' >"${TMPDIR:-/tmp}/check-layers.$$"

if [ -s "${TMPDIR:-/tmp}/check-layers.$$" ]; then
  cat "${TMPDIR:-/tmp}/check-layers.$$"
  rm -f "${TMPDIR:-/tmp}/check-layers.$$"
  exit 1
fi
rm -f "${TMPDIR:-/tmp}/check-layers.$$"
echo "layering: every include points down the layers"
