/*
 * Holds the choice table and two scans that walk it up to the kSelItemEnd row. The keys are not in
 * numeric order, so a row is found by comparing from the top, and a row number is a position, not
 * a key: 0 is row 0, 700 is row 1, 205 is row 13.
 */
#include "TextStackContexts.h"

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/Cp1250Literal.h"

// The scans know no length, so the end row must stay last; a row put behind it would not be found.
// Moving a row changes the number that TextStackContextRow gives for it.
const SelItem TextStackContexts[] = {
    {0, "Globální popisy"_cp, nullptr, kSelItemNoImage},
    {700, "Místopis"_cp, nullptr, kSelItemNoImage},
    {701, "Popis přídatného spoluvlastnictví"_cp, nullptr, kSelItemNoImage},
    {702, "Analýza způsobů ocenění"_cp, nullptr, kSelItemNoImage},
    {703, "Přesná katastrální specifikace"_cp, nullptr, kSelItemNoImage},
    {704, "Celkový popis"_cp, nullptr, kSelItemNoImage},
    {705, "Právo stavby popis"_cp, nullptr, kSelItemNoImage},
    {710, "Popis rizik právo"_cp, nullptr, kSelItemNoImage},
    {711, "Popis rizik místo"_cp, nullptr, kSelItemNoImage},
    {712, "Popis rizik břemena"_cp, nullptr, kSelItemNoImage},
    {713, "Popis rizik stav"_cp, nullptr, kSelItemNoImage},
    {800, "Zdůvodnění a rozpočet"_cp, nullptr, kSelItemNoImage},
    {801, "Věcná hodnota"_cp, nullptr, kSelItemNoImage},
    {205, "Popis pozemků"_cp, nullptr, kSelItemNoImage},
    {202, "Porovnávací hodnota"_cp, nullptr, kSelItemNoImage},
    {204, "Výnosová hodnota"_cp, nullptr, kSelItemNoImage},
    {901, "Analýza"_cp, nullptr, kSelItemNoImage},
    {902, "Pozitiva a negativa"_cp, nullptr, kSelItemNoImage},
    {903, "Rekapitulace"_cp, nullptr, kSelItemNoImage},
    {910, "Metody ocenění"_cp, nullptr, kSelItemNoImage},
    {911, "Analýza trhu"_cp, nullptr, kSelItemNoImage},
    {904, "Supervize"_cp, nullptr, kSelItemNoImage},
    {kSelItemEnd, nullptr, nullptr, kSelItemNoImage},
};

int TextStackContextCount() {
  int count = 0;
  while (TextStackContexts[count].id != kSelItemEnd) ++count;
  return count;
}

int TextStackContextRow(std::uint32_t context) {
  // Row 0 is a real answer, the global context, so a miss has to be told by -1 and not by zero.
  for (int row = 0; TextStackContexts[row].id != kSelItemEnd; ++row)
    if (TextStackContexts[row].id == context) return row;
  return -1;
}
