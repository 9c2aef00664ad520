#!/bin/sh
# The check of Czech literals on a small tree of its own: a literal joined with "+", kept in a table
# of pointers, assigned to a string or held by a macro used outside a "…"_cp is found; one through
# "…"_cp (also a run of joined literals, and a macro joined into one), a wide one, one handed to Qt
# across lines and one listed as UTF-8 is not; and the tests' own sources are not looked at.
# Usage: tests/scripts/check-cp1250-literals-test.sh <checkout root>
set -u
check=$1/scripts/check-cp1250-literals.pl
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() { mkdir -p "$tree/$(dirname "$1")" && printf '%s\n' "$2" >"$tree/$1"; }
put core/Wrong.cpp '#include "core/Wrong.h"
// A comment may say "dohlídka" as it likes.
void Throw(const AnsiString& name) { throw Exception("prvek " + name + " nemá omezení"); }
const char* const kNames[] = {"Zpráva o stavu výstavby"_cp, "Protokol o stavu výstavby"};
AnsiString heading = "Stav ke dni dohlídky";
#define SAVING "Uložte tabulku."
const char* kShown = SAVING;'
put core/Right.cpp '#include "core/Right.h"
const char* kJoined = "Vyplněnou tabulku " /* joined */ "uložte "
                      "a načtěte."_cp;
#define SAVING_CP "Uložte tabulku."
const char* kSaving = "Návod. " SAVING_CP ""_cp;
QString shown = QString::fromUtf8(
    "Koeficienty vyjadřující cenový vztah");
QString title = tr("Přehled"), label = QStringLiteral("Výměra"), quoted = QString("„%1“");
const char16_t* wide = u"Plocha [m²]";
char separator = '\x95'; int million = 1'\''000'\''000; const char* raw = R"(žádný "x" )"_cp;'
put core/Listed.cpp 'const char* kGlyph = "✂"; const char* kOther = "≡";'
put core/Table.cpp 'const char* kLabel = "Číslo odhadce";'
put scripts/utf8-literals.txt '# the small tree'"'"'s UTF-8 literals
core/Table.cpp
core/Listed.cpp: "✂"'
put tests/core/WrongTest.cpp 'const char* kInput = "Nájemce";'

found=$(perl "$check" "$tree" 2>/dev/null)
status=$?
expected='core/Listed.cpp:1: "≡"
core/Wrong.cpp:3: " nemá omezení"
core/Wrong.cpp:4: "Protokol o stavu výstavby"
core/Wrong.cpp:5: "Stav ke dni dohlídky"
core/Wrong.cpp:6: the macro SAVING holds a Czech literal that is not joined into a "..."_cp'
failed=0
[ "$found" = "$expected" ] || { printf 'found:\n%s\nexpected:\n%s\n' "$found" "$expected"; failed=1; }
[ "$status" -ne 0 ] || { echo "the check passed a tree with findings"; failed=1; }
[ "$failed" -eq 0 ] || exit 1
echo "the check of Czech literals finds what the small tree holds"
