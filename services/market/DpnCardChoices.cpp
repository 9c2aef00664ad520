/*
 * Supplies the coded choices of the card as tables of id and text, finds a text by its id, and
 * decides whether a card may be stored. The tables are constants that are walked up to their end
 * row. The form makes its combo boxes and check boxes from them, and the card keeps the id or the
 * mask, not the text, so changing an id changes the meaning of cards already stored. The refusal
 * rule reads the card object, so a form must write its fields there before asking.
 */
#include "services/market/DpnCardChoices.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>

// Ids start at 1 because DpnCardRefusal takes 0 as no type. The id of "Pozemek" must stay equal to
// kDpnParcelType, which hides the building tab.
const SelItem DpnPropertyTypeItems[] = {
    PlainSelItem(1, "Rodinný dům"_cp),
    PlainSelItem(2, "Byt"),
    PlainSelItem(3, "Nebytový prostor"_cp),
    PlainSelItem(4, "Pozemek"),
    PlainSelItem(5, "Bytový dům"_cp),
    PlainSelItem(6, "Objekt pro individuální rekreaci"_cp),
    PlainSelItem(7, "Jednoduchá stavba"_cp),
    PlainSelItem(8, "Jiný"_cp),
    PlainSelItem(9, "Polyfunkční objekt"_cp),
    kSelItemEndRow,
};

const SelItem DpnConstructionItems[] = {
    PlainSelItem(0, "zděná"_cp),    PlainSelItem(1, "betonová"_cp), PlainSelItem(2, "montovaná"_cp),
    PlainSelItem(3, "kovová"_cp),   PlainSelItem(4, "dřevěná"_cp),  PlainSelItem(5, "jiná"_cp),
    kSelItemEndRow,
};

const SelItem DpnStateItems[] = {
    PlainSelItem(0, "novostavba (do 5 let stáří)"_cp),
    PlainSelItem(1, "výborně udržovaná"_cp),
    PlainSelItem(2, "dobře udržovaná"_cp),
    PlainSelItem(3, "neudržovaná - k částečné rekonstrukci"_cp),
    PlainSelItem(4, "k celkové rekonstrukci"_cp),
    kSelItemEndRow,
};

const SelItem DpnHeatingItems[] = {
    PlainSelItem(0, "dálkové (zdroj mimo budovu)"_cp),
    PlainSelItem(1, "ústřední / etážové - plyn"_cp),
    PlainSelItem(2, "ústřední / etážové - elektřina"_cp),
    PlainSelItem(3, "ústřední / etážové - tuhá paliva"_cp),
    PlainSelItem(4, "lokální - plyn"_cp),
    PlainSelItem(5, "lokální - elektřina"_cp),
    PlainSelItem(6, "lokální - tuhá paliva"_cp),
    kSelItemEndRow,
};

const SelItem DpnPriceSourceItems[] = {
    PlainSelItem(0, "vlastní ocenění"_cp),
    PlainSelItem(1, "inzerce"),
    PlainSelItem(2, "kupní smlouva"_cp),
    kSelItemEndRow,
};

const SelItem DpnDealItems[] = {
    PlainSelItem(0, "prodej"),
    PlainSelItem(1, "pronájem"_cp),
    kSelItemEndRow,
};

// Each id is a single bit, so several rows can hold at once: "voda" and "elektro" give 0x01 | 0x08
// = 9.
const SelItem DpnConnectionBits[] = {
    PlainSelItem(0x01, "voda"),
    PlainSelItem(0x02, "kanalizace"),
    PlainSelItem(0x04, "plyn"),
    PlainSelItem(0x08, "elektro"),
    PlainSelItem(0x10, "telefon / dat. síť"_cp),
    PlainSelItem(0x20, "zpevněný příjezd"_cp),
    kSelItemEndRow,
};

// The ids begin at 0x04; no row uses 0x01 or 0x02.
const SelItem DpnSurroundingBits[] = {
    PlainSelItem(0x04, "bytová zóna"_cp),
    PlainSelItem(0x08, "průmyslová zóna"_cp),
    PlainSelItem(0x10, "nákupní zóna"_cp),
    PlainSelItem(0x20, "ostatní"_cp),
    kSelItemEndRow,
};

const SelItem DpnTransportBits[] = {
    PlainSelItem(0x01, "MHD"),
    PlainSelItem(0x02, "železnice"_cp),
    PlainSelItem(0x04, "autobus"),
    PlainSelItem(0x08, "dálnice/silnice I. tř"_cp),
    PlainSelItem(0x10, "silnice II., III. tř."_cp),
    kSelItemEndRow,
};

// The loop stops at the end row alone, so a table without one would be read past its end.
const char* DpnChoiceText(const SelItem* table, std::uint32_t id) {
  for (; table->id != kSelItemEnd; ++table)
    if (table->id == id) return table->text;
  return nullptr;
}

AnsiString DpnCardRefusal(TKXDataObject& card) {
  const std::uint32_t type = card.GetDword("Typ nemovitosti");
  // An empty price is NaN and does not count, and neither does 0.5; 1 is enough.
  const auto priced = [&](const char* item) {
    const double price = card.GetDouble(item);
    return !std::isnan(price) && price >= 1;
  };
  // A missing type can be 0 or the empty dword. One price will do: an empty "Kupni cena" with an
  // "Obvykla cena" of 2500000 passes.
  if (type == 0 || type == kEmptyDword || (!priced("Kupni cena") && !priced("Obvykla cena")))
    return "Vyplňte typ nemovitosti a kupní nebo obvyklou cenu."_cp;
  return {};
}
