/*
 * Maps a transfer kind to the dialog's texts by using it as an index into a fixed table.
 */
#include "UserDataKinds.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <array>

namespace {

// The position of a row is its kind, and ExpImpForm.cpp names kinds 2 and 4 by number, so
// reordering rows would change what the dialog does.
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

// Kinds 0 to 7 read the table; 8 and above get the design texts instead of reading past its end.
TExpImpKindTexts ExpImpKindTexts(std::uint8_t kind) { return kind < kKinds.size() ? kKinds[kind] : kDesignTexts; }
