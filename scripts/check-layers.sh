#!/bin/sh
# Checks that includes and links point down the layers (docs/layout.md). A unit is a folder whose
# CMakeLists.txt builds a library or a program; a source belongs to the unit of its longest
# folder. A unit may include or link a unit of a layer below it, or one of its own top-level folder
# written before it in the order below; no two units include or link each other; WebDesk and
# FileRelay take nothing from the program but the platform layer; and a library is named taxaro_
# and its folder's path, "/" read as "_", so that a link names the folder it reaches. Inside a
# unit, no two of its sub-folders include each other, directly or through others. An include is
# read as the compiler finds it: "x.h" beside the including file first ("../x.h", "sub/x.h"), then
# from the checkout's root, as <x.h> is. Prints each finding and fails when there is one.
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
platform/scan platform/webdesk platform/browser platform/vcl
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
# Units whose sub-folders included one another before the check read sub-folders: theirs are
# not checked until they are untangled, and a unit listed here whose sub-folders no longer
# include one another is a finding, so that the list only shrinks.
knotted='
platform/rtl core framework/controls appraisal/document appraisal/identification
program/mainwindow
'

report=${TMPDIR:-/tmp}/check-layers.$$
trap 'rm -f "$report"' EXIT

folders=$(find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' | sed 's|^\./||' | tr '\n' ' ')
makefiles=$(find . -path ./.git -prune -o -type d -name 'build*' -prune -o -type f -name CMakeLists.txt -print |
  sed 's|^\./||' | grep / | sort)
sources=$(find . -path ./.git -prune -o -type d -name 'build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print |
  sed 's|^\./||' | sort)

# Each CMakeLists.txt gives its folder, the targets it builds ("build <folder> <kind> <name>")
# and what each target_link_libraries names ("link <folder> <target> <name>..."); each source
# gives "source <file>", and each of its includes "include <file> <path> q" for "path" and
# "include <file> <path> a" for <path>.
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
  printf '%s\n' "$sources" | sed 's|^|source |'
  printf '%s\n' "$sources" | xargs grep -H '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' 2>/dev/null |
    sed -n 's|^\([^:]*\):[^"<]*"\([^"]*\)".*|include \1 \2 q|p; s|^\([^:]*\):[^"<]*<\([^>]*\)>.*|include \1 \2 a|p'
} | awk -v layers="$layers" -v order="$order" -v folders="$folders" -v deliverables="$deliverables" \
        -v unlayered="$unlayered" -v knotted="$knotted" '
  BEGIN {
    n = split(layers, rows, "\n")
    for (i = 1; i <= n; ++i) if (split(rows[i], f, " ") == 2) rank[f[1]] = f[2]
    n = split(order, written, /[ \n]+/)
    for (i = 1; i <= n; ++i) if (written[i] != "") place[written[i]] = i
    split(deliverables, d, " "); for (i in d) own[d[i]] = 1
    split(unlayered, u, " "); for (i in u) free[u[i]] = 1
    split(folders, t, " "); for (i in t) folder[t[i]] = 1
    split(knotted, k, /[ \n]+/); for (i in k) if (k[i] != "") knot_listed[k[i]] = 1
  }
  function top(path) { sub(/\/.*/, "", path); return path }
  function folder_of(path) { return sub(/\/[^\/]*$/, "", path) ? path : "" }
  # The path with its "." and ".." steps taken; "" when it climbs out of the checkout.
  function normal(path,   n, step, kept, i, out) {
    n = split(path, step, "/"); kept = 0
    for (i = 1; i <= n; ++i) {
      if (step[i] == "" || step[i] == ".") continue
      if (step[i] != "..") { step[++kept] = step[i]; continue }
      if (kept == 0) return ""
      --kept
    }
    out = ""
    for (i = 1; i <= kept; ++i) out = out (i > 1 ? "/" : "") step[i]
    return out
  }
  # The file an include names as the compiler finds it: "path" beside the including file first,
  # then from the root, where <path> is looked for too; "" when it is not in the checkout.
  function resolve(file, path, form,   beside, rooted) {
    if (form == "q") {
      beside = folder_of(file)
      beside = normal(beside == "" ? path : beside "/" path)
      if (beside in source) return beside
    }
    rooted = normal(path)
    if (rooted in source || (index(rooted, "/") && top(rooted) in folder)) return rooted
    return ""
  }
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
  # One include between two sub-folders of one unit (the folder of the unit itself is none).
  function within(from, to, what,   home) {
    home = unit_of(from "/x")
    if (from == to || from == home || to == home || unit_of(to "/x") != home || !layered(home)) return
    if ((from SUBSEP to) in inside) return
    inside[from, to] = what
    if (!((home SUBSEP from) in member)) { member[home, from] = 1; members[home] = members[home] " " from }
    if (!((home SUBSEP to) in member)) { member[home, to] = 1; members[home] = members[home] " " to }
    next_[from] = next_[from] " " to
  }
  # Marks in seen[] every sub-folder reached from start; path[] keeps the step into each.
  function walk(start,   queue, head, tail, n, step, i, v) {
    delete seen; delete path
    queue[tail = 1] = start; head = 0
    while (head < tail) {
      v = queue[++head]
      n = split(next_[v], step, " ")
      for (i = 1; i <= n; ++i)
        if (!(step[i] in seen)) { seen[step[i]] = 1; path[step[i]] = v; queue[++tail] = step[i] }
    }
  }
  # The sub-folders of each unit that include one another, each knot once with one cycle through
  # its first sub-folder.
  function knots(   home, n, list, i, j, a, b, knot, size, cycle, v, depth, stack) {
    for (home in members) {
      n = split(members[home], list, " ")
      for (i = 1; i <= n; ++i) {
        walk(list[i])
        for (j = 1; j <= n; ++j) reaches[list[i], list[j]] = (list[j] in seen)
      }
      delete placed
      for (i = 1; i <= n; ++i) {
        a = list[i]
        if (a in placed || !reaches[a, a]) continue
        knot = ""; size = 0
        for (j = 1; j <= n; ++j) {
          b = list[j]
          if (reaches[a, b] && reaches[b, a]) { placed[b] = 1; knot = knot (size++ ? ", " : "") b "/" }
        }
        if (home in knot_listed) { knot_found[home] = 1; continue }
        walk(a)
        depth = 0; v = a
        do { stack[++depth] = " -> " v "/ (" inside[path[v], v] ")"; v = path[v] } while (v != a)
        cycle = a "/"
        while (depth > 0) cycle = cycle stack[depth--]
        print "layering: the sub-folders " knot " of " home "/ include one another: " cycle
      }
    }
  }
  $1 == "build" { unit[$2] = 1; if ($3 == "library") library[$4] = $2; next }
  $1 == "link" { links[++linked] = $0; next }
  $1 == "source" { source[$2] = 1; next }
  $1 == "include" { includes[++included] = $2 " " $3 " " $4 }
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
      target = resolve(f[1], f[2], f[3])
      if (target == "") continue
      what = f[1] " includes " (f[3] == "a" ? "<" f[2] ">" : f[2])
      reach(unit_of(f[1]), unit_of(target), what)
      within(folder_of(f[1]), folder_of(target), what)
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
    knots()
    for (name in knot_listed)
      if (!(name in knot_found)) print "layering: " name "/ is listed as knotted, but its sub-folders include one another no longer"
  }' >"$report"

if [ -s "$report" ]; then
  cat "$report"
  exit 1
fi
echo "layering: every include and link points down the layers"
