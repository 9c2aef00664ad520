/*
 * Maps the number of a transfer kind to its dialog texts, its direction and its store, and a store
 * to its file names and archive name. The arithmetic on kinds relies on two kinds per store,
 * import before export, in the order of TUserDataStore. The table of texts must keep that order
 * too.
 */
#include "UserDataKinds.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <array>

namespace {

// Indexed by kind: entries 2 and 3, for example, are the journal's import and export.
constexpr std::array<TExpImpKindTexts, kExpImpKindCount> kKinds = {{
    {"Import dat Editoru vybavení:"_cp, "Adresář pro import dat:"_cp, "Importovat data", true},
    {"Export dat Editoru vybavení:"_cp, "Adresář pro export dat:"_cp, "Exportovat data", false},
    {"Import dat Znaleckého deníku:"_cp, "Adresář pro import dat:"_cp, "Importovat data", true},
    {"Export dat Znaleckého deníku:"_cp, "Adresář pro export dat:"_cp, "Exportovat data", false},
    {"Import dat Zásobníku textů:"_cp, "Importovaný soubor:"_cp, "Importovat data", false},
    {"Export dat Zásobníku textů:"_cp, "Adresář pro export dat:"_cp, "Exportovat data", false},
    {"Import dat Databáze porovnatelných nemovitostí:"_cp, "Adresář pro import dat:"_cp, "Importovat data", false},
    {"Export dat Databáze porovnatelných nemovitostí:"_cp, "Adresář pro export dat:"_cp, "Exportovat data", false},
}};

constexpr TExpImpKindTexts kDesignTexts = {"FExpImp", "Importovaný soubor:"_cp, "Import data", true};

}  // namespace

// Kinds 0 to 7 come from the table; 8 and above get the design texts instead of reading past its
// end.
TExpImpKindTexts ExpImpKindTexts(std::uint8_t kind) { return kind < kKinds.size() ? kKinds[kind] : kDesignTexts; }

bool IsExportKind(std::uint8_t kind) { return kind % 2 == 1; }

// Kind 5 gives 5 / 2 = 2, the text stack. The remainder keeps larger kinds within the four stores:
// 9 becomes 1 and gives store 0.
TUserDataStore StoreOfKind(std::uint8_t kind) { return static_cast<TUserDataStore>((kind % kExpImpKindCount) / 2); }

// The lists are static, so the returned reference stays valid. They also serve as the names an
// import accepts, so a file missing here is neither exported nor let in.
const std::vector<AnsiString>& StoreFileNames(TUserDataStore store) {
  static const std::vector<AnsiString> equipment{"EVYB_USR.DAT"};
  static const std::vector<AnsiString> journal{"denik.dat", "objednatele.dat"};
  static const std::vector<AnsiString> textStack{"zasobnik.dat"};
  static const std::vector<AnsiString> comparables{"PorovDB.dat"};
  switch (store) {
    case TUserDataStore::Equipment: return equipment;
    case TUserDataStore::Journal: return journal;
    case TUserDataStore::TextStack: return textStack;
    // Leaves the switch for the return below, which gives the function a result for every value.
    case TUserDataStore::Comparables: break;
  }
  return comparables;
}

AnsiString StoreArchiveName(TUserDataStore store) {
  switch (store) {
    case TUserDataStore::Equipment: return "Taxaro-EditorVybaveni.zip";
    case TUserDataStore::Journal: return "Taxaro-ZnaleckyDenik.zip";
    case TUserDataStore::TextStack: return "Taxaro-ZasobnikTextu.zip";
    case TUserDataStore::Comparables: break;
  }
  return "Taxaro-DatabazePorovnatelnych.zip";
}
