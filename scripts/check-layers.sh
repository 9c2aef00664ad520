#!/bin/sh
# Checks that includes and links point down the layers (docs/layout.md). A unit is a folder whose
# CMakeLists.txt builds a library or a program; a source belongs to the unit of its longest
# folder. A unit may include or link a unit of a layer below it, or one of its own top-level folder
# written before it in the order below; no two units include or link each other; WebDesk and
# FileRelay take nothing from the program but the platform layer; and a library is named taxaro_
# and its folder's path, "/" read as "_", so that a link names the folder it reaches. Prints each
# finding and fails when there is one.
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
# The units of each top-level folder, bottom up: a unit takes only units written before it.
order='
platform/rtl platform/wp platform/lexicon platform/secrets platform/crypto platform/net
platform/mail platform/speller platform/zip platform/workbook platform/image platform/image/pdf
platform/scan platform/webdesk platform/browser
core
framework/document framework/controls framework/controls/image framework/editor/dialogs
framework/editor
report/engine report/functions report/data report/texts report/photos report/attachments
report/contexts report/profiles report/forms/texts report/forms/photos report/forms/attachments
report/forms/contexts report/forms/profiles
appraisal/document appraisal/identification appraisal/review appraisal/methods/cost
appraisal/sections appraisal/methods/comparison appraisal/methods/land
appraisal/methods/cost/forms appraisal/sections/forms appraisal/methods/comparison/forms
appraisal/identification/forms appraisal/methods/land/forms
services/cadastre services/cadastre/forms services/maps services/maps/forms services/market
services/market/forms services/market/valuo services/market/valuo/forms services/xmlexport
services/xmlexport/forms services/banks services/banks/forms services/protocols
services/protocols/forms
program/startup program/startup/forms program/calculator program/calculatorform
program/editormenu program/editormenuform program/mail program/mail/forms program/reportoutput
program/reportoutput/forms program/userdata program/userdata/forms program/options program
program/mainwindow program/modules program/main
webdesk webdesk/forms webdesk/convert webdesk/convert/forms webdesk/cadastre
webdesk/cadastre/forms webdesk/listings webdesk/listings/forms webdesk/lookups
webdesk/lookups/forms webdesk/library
filerelay filerelay/forms
'
# Folders of their own that take nothing from the program but the platform layer.
deliverables='webdesk filerelay'
# Folders outside the program's layers: each may include any layer.
unlayered='tests fuzz bench tools pch scripts data docs'

report=${TMPDIR:-/tmp}/check-layers.$$
trap 'rm -f "$report"' EXIT

folders=$(find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' | sed 's|^\./||' | tr '\n' ' ')
makefiles=$(find . -path ./.git -prune -o -type d -name 'build*' -prune -o -type f -name CMakeLists.txt -print |
  sed 's|^\./||' | grep / | sort)
sources=$(find . -path ./.git -prune -o -type d -name 'build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print |
  sed 's|^\./||' | sort)

# Each CMakeLists.txt gives its folder, the targets it builds ("build <folder> <kind> <name>")
# and what each target_link_libraries names ("link <folder> <target> <name>..."); each include of a
# source gives "include <file> <path>".
{
  printf '%s\n' "$makefiles" | xargs awk '
    FNR == 1 { folder = FILENAME; sub(/\/CMakeLists\.txt$/, "", folder); linking = "" }
    { sub(/#.*/, "") }
    match($0, /add_(library|executable)\([A-Za-z0-9_]+/) {
      call = substr($0, RSTART + 4, RLENGTH - 4); kind = call; sub(/\(.*/, "", kind); sub(/.*\(/, "", call)
      print "build", folder, kind, call
    }
    /target_link_libraries\(/ { linking = "link " folder; sub(/.*target_link_libraries\(/, "") }
    linking != "" {
      done = sub(/\).*/, "")
      linking = linking " " $0
      if (done) { print linking; linking = "" }
    }'
  printf '%s\n' "$sources" | xargs grep -H '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/[^"]*"' 2>/dev/null |
    sed 's|^\([^:]*\):[^"]*"\([^"]*\)".*|include \1 \2|'
} | awk -v layers="$layers" -v order="$order" -v folders="$folders" -v deliverables="$deliverables" \
        -v unlayered="$unlayered" '
  BEGIN {
    n = split(layers, rows, "\n")
    for (i = 1; i <= n; ++i) if (split(rows[i], f, " ") == 2) rank[f[1]] = f[2]
    n = split(order, written, /[ \n]+/)
    for (i = 1; i <= n; ++i) if (written[i] != "") place[written[i]] = i
    split(deliverables, d, " "); for (i in d) own[d[i]] = 1
    split(unlayered, u, " "); for (i in u) free[u[i]] = 1
    split(folders, t, " "); for (i in t) folder[t[i]] = 1
  }
  function top(path) { sub(/\/.*/, "", path); return path }
  function layered(path) { path = top(path); return (path in folder) && !(path in free) }
  # The rank of the longest layer prefix of the path; -1 when none names it.
  function layer(path,   prefix, best, length_) {
    best = -1; length_ = 0
    for (prefix in rank)
      if ((path == prefix || index(path, prefix "/") == 1) && length(prefix) > length_) {
        best = rank[prefix]; length_ = length(prefix)
      }
    return best
  }
  # The unit of a path: its longest folder that builds something, else its top-level folder.
  function unit_of(path,   folder_) {
    folder_ = path
    while (sub(/\/[^\/]*$/, "", folder_)) if (folder_ in unit) return folder_
    return (path in unit) ? path : top(path)
  }
  function finding(text) { findings[++count] = text }
  # One include or link from unit to unit, "what" naming it in a finding.
  function reach(from, to, what,   key) {
    if (from == to || top(from) in free || !(top(to) in folder)) return
    key = (top(from) == top(to)) ? from SUBSEP to : top(from) SUBSEP top(to)
    if (!(key in example)) example[key] = what
    if (top(to) in free) finding(what ", which belongs to no layer")
    else if (top(from) in own) {
      if (top(to) != "platform" && top(to) != top(from)) finding(what ": " top(from) " takes only the platform layer")
    } else if (top(to) in own) finding(what ": " top(to) " is a library of its own")
    else if (!(top(from) in rank)) stray[top(from)] = from
    else if (!(top(to) in rank)) stray[top(to)] = to
    else if (layer(to) > layer(from)) upward[++upwards] = what ", a layer above it"
    if (top(from) == top(to) && (from in place) && (to in place) && place[to] > place[from])
      against[++againsts] = what ", written after it in the order of " top(from) "/"
  }
  $1 == "build" { unit[$2] = 1; if ($3 == "library") library[$4] = $2; next }
  $1 == "link" { links[++linked] = $0; next }
  $1 == "include" { includes[++included] = $2 " " $3 }
  END {
    for (name in unit) { id = "taxaro_" name; gsub(/\//, "_", id); owner[id] = name }
    for (name in library)
      if (layered(library[name]) && !(name in owner && owner[name] == library[name]))
        finding(library[name] "/CMakeLists.txt builds " name ", not named after its folder")
    for (name in unit)
      if (layered(name) && !(name in place))
        finding(name "/ builds a target but has no place in the order of " top(name) "/")
    for (name in place)
      if (!(name in unit)) finding("the order names " name "/, which builds nothing")
    for (i = 1; i <= included; ++i) {
      split(includes[i], f, " ")
      reach(unit_of(f[1]), unit_of(f[2]), f[1] " includes " f[2])
    }
    for (i = 1; i <= linked; ++i) {
      n = split(links[i], f, " ")
      if (!layered(f[2])) continue
      for (j = 4; j <= n; ++j) {
        if (f[j] !~ /^taxaro_[A-Za-z0-9_]+$/) continue
        if ((f[2] SUBSEP f[3] SUBSEP f[j]) in twice)
          finding(f[2] "/CMakeLists.txt links " f[j] " to " f[3] " twice")
        twice[f[2], f[3], f[j]] = 1
        what = f[2] "/CMakeLists.txt links " f[j]
        if (f[j] in owner) reach(f[2], owner[f[j]], what)
        else if (f[j] in library) {
          finding(what ", which names no folder (" library[f[j]] "/ builds it)")
          reach(f[2], library[f[j]], what)
        } else finding(what ", which names no folder")
      }
    }
    # Pairs that include or link each other come first: they are what knots the layers.
    for (pair in example) {
      split(pair, p, SUBSEP)
      if (p[1] < p[2] && ((p[2] SUBSEP p[1]) in example))
        print "layering: " p[1] " and " p[2] " include or link each other (" example[p[1], p[2]] "; " example[p[2], p[1]] ")"
    }
    for (i = 1; i <= upwards; ++i) print "layering: " upward[i]
    for (i = 1; i <= againsts; ++i) print "layering: " against[i]
    for (i = 1; i <= count; ++i) print "layering: " findings[i]
    for (name in stray) print "layering: " name "/ is in no layer (" stray[name] ")"
  }' >"$report"

if [ -s "$report" ]; then
  cat "$report"
  exit 1
fi
echo "layering: every include and link points down the layers"
