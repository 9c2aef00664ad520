/*
 * Maps the numbers of the law buttons and help images to the text files they open and, for help
 * images, to a caption. Law files sit in an array indexed by the button number, while help texts
 * are searched by number because their numbering has gaps. The lookups return pointers into
 * constant tables, which the caller must not free, and null for a number they do not know.
 */
#include "appraisal/sections/risks/RiskLawTexts.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <iterator>

namespace {

// The position is the button number, so the null at 0 keeps button 1 at index 1 and the last entry
// at 28. Inserting or removing an entry would shift every later button to another law. Buttons may
// share a file, as 3 and 4 do.
constexpr const char* kRiskLawFiles[] = {
    nullptr,        "NOZ1084.rtf", "NOZ506.rtf",  "NOZ985.rtf",  "NOZ985.rtf",  "NOZ1087.rtf", "KZ16.rtf",
    "NOZ1223.rtf",  "NOZ2132.rtf", "NOZ2135.rtf", "NOZ2139.rtf", "NOZ2150.rtf", "NOZ2152.rtf", "NOZ2926.rtf",
    "NOZ2315.rtf",  "NOZ506.rtf",  "NOZ508.rtf",  "NOZ1761.rtf", "NOZ1761.rtf", "NOZ2707.rtf", "KZ62.rtf",
    "NOZ1029.rtf",  "NOZ1240.rtf", "NOZ2040.rtf", "NOZ509.rtf",  "KZ22.rtf",    "NOZ1309.rtf", "NOZ2140.rtf",
    "Zaplava.rtf",
};

struct RiskHelpRow {
  int number;
  RiskHelpText text;
};

// Numbers 12 and 13 have no row, so a position cannot stand for the number. The file name cannot
// be computed from it either: 36 opens Help040.rtf.
const RiskHelpRow kRiskHelpRows[] = {
    {5, {"Help005.rtf", "Stavba na cizím pozemku"_cp}},
    {6, {"Help006.rtf", "Dočasná stavba"_cp}},
    {7, {"Help007.rtf", "Spornost zápisu"_cp}},
    {8, {"Help008.rtf", "Probíhající obnova operátu"_cp}},
    {9, {"Help009.rtf", "Přestavek"_cp}},
    {10, {"Help010.rtf", "Plomba"}},
    {11, {"Help011.rtf", "Přídatné spoluvlastnictví"_cp}},
    {14, {"Help014.rtf", "Záplavová zóna"_cp}},
    {15, {"Help015.rtf", "Předkupní právo"_cp}},
    {16, {"Help016.rtf", "Zástavní a podzástavní právo"_cp}},
    {17, {"Help017.rtf", "Poznámka k osobě a k nemovité věci - exekuce, konkurz"_cp}},
    {18, {"Help018.rtf", "Riziko spojené s napojením na inženýrské sítě a energetické zdroje"_cp}},
    {19, {"Help019.rtf", "Zajišťovací převod práva"_cp}},
    {20, {"Help020.rtf", "Právo stavby"_cp}},
    {21, {"Help021.rtf", "Nezbytná cesta"_cp}},
    {22, {"Help022.rtf", "Historická zástavní práva převzatá do KN"_cp}},
    {23, {"Help023.rtf", "Výměnek/Budoucí výměnek"_cp}},
    {24, {"Help024.rtf", "Reální břemena nebo služebnosti ovlivňující NHZP (VB doživotního užívání)"_cp}},
    {25, {"Help025.rtf", "Výhrada vlastnického práva"_cp}},
    {26, {"Help026.rtf", "Výhrada zpětné koupě"_cp}},
    {27, {"Help027.rtf", "Výhrada zpětného prodeje"_cp}},
    {28, {"Help028.rtf", "Koupě na zkoušku"_cp}},
    {29, {"Help029.rtf", "Výhrada lepšího kupce"_cp}},
    {30, {"Help030.rtf", "Vzdání se náhrady škody na pozemku"_cp}},
    {31, {"Help031.rtf", "Zákaznická základna"_cp}},
    {32, {"Help032.rtf", "Podzemní stavba se samostatným účelovým určením"_cp}},
    {33, {"Help033.rtf", "Výhrada, že upevněný stroj není součástí nemovité věci"_cp}},
    {34, {"Help034.rtf", "Omezení při hospodaření a nakládání s nemovitými věcmi"_cp}},
    {35, {"Help035.rtf", "Zákaz zcizení nebo zatížení"_cp}},
    {36, {"Help040.rtf", "Označení enviromentálních rizik"_cp}},
};

}  // namespace

// The range is checked before indexing, as any int may come in; 0 passes the check and gives the
// null stored at its place.
const char* RiskLawTextFile(int number) {
  if (number < 0 || number >= int(std::size(kRiskLawFiles))) return nullptr;
  return kRiskLawFiles[number];
}

// The result points into the static table and so stays valid for the whole run.
const RiskHelpText* RiskHelpTextOf(int number) {
  for (const RiskHelpRow& row : kRiskHelpRows)
    if (row.number == number) return &row.text;
  return nullptr;
}

const char* FloodZoneLawCaption() { return "Záplavové zóny"_cp; }
