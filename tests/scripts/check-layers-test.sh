#!/bin/sh
# The layering check on a small tree of its own: includes written "../x.h", "sub/x.h" and <x.h>
# are followed to the file the compiler takes, sub-folders of one library that include one
# another through a third are found, and a library listed as knotted that is no longer fails.
# Usage: tests/scripts/check-layers-test.sh <checkout root>
set -u
check=$1/scripts/check-layers.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() { mkdir -p "$tree/$(dirname "$1")" && printf '%s\n' "$2" >"$tree/$1"; }
put core/CMakeLists.txt 'add_library(taxaro_core data/K.cpp)'
put services/banks/CMakeLists.txt 'add_library(taxaro_services_banks Bank.cpp)'
put services/banks/Bank.h '#pragma once'
put services/banks/Bank.cpp '#include "four/D.h"'
put services/banks/one/A.h '#include "../two/B.h"'
put services/banks/two/B.h '#include <services/banks/three/C.h>'
put services/banks/three/C.h '#include "services/banks/one/A.h"'
put services/banks/four/D.h '#include "sub/E.h"
#include "services/banks/Bank.h"'
put services/banks/four/sub/E.h '#include "../../Bank.h"'
put core/data/K.h '#include <services/banks/Bank.h>'
put core/text/T.h '#include "../data/K.h"'

found=$(sh "$check" "$tree")
status=$?
failed=0
expect() {
  case $found in
    *"$1"*) ;;
    *) echo "missing: $1"; failed=1 ;;
  esac
}
expect 'services/banks/one/ -> services/banks/two/ (services/banks/one/A.h includes ../two/B.h) -> services/banks/three/ (services/banks/two/B.h includes <services/banks/three/C.h>) -> services/banks/one/ (services/banks/three/C.h includes services/banks/one/A.h)'
expect 'layering: core/data/K.h includes <services/banks/Bank.h>, a layer above it'
expect 'layering: core/ is listed as knotted, but its sub-folders include one another no longer'
case $found in
  *services/banks/four*) echo "a sub-folder's own sub-folder and the library's folder are no knot:"; failed=1 ;;
esac
[ "$status" -ne 0 ] || { echo "the check passed a tree with findings"; failed=1; }
[ "$failed" -eq 0 ] || { printf '%s\n' "$found"; exit 1; }
echo "the layering check finds what the small tree holds"
