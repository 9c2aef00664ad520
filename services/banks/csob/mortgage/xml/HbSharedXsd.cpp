/*
 * Describes the energy certificate and the floor-area rows as schema tables, where a row ties an
 * XML name to a record field, a value kind, an occurrence and a message text. The tables end with
 * kEndRecord, and hbFloorAreaRows wraps hbFloorArea in its element. LimitHbSharedTree afterwards
 * attaches value limits and a code book to rows named by their XML name, so a renamed element has
 * to be changed in both places.
 */
#include "services/banks/csob/mortgage/xml/HbSharedXsd.h"
#include "services/banks/csob/mortgage/xml/HbXsdRows.h"

#include "core/export/xsd/Prototypes.h"
#include "platform/rtl/text/Cp1250Literal.h"

using XSD::occOptional;
using XSD::occRequired;

// Seven field rows and the terminator fill the declared size of 8, so a new row also means a new
// size here and in the header. The reference value of primary energy is the one optional row.
XSD::Element hbEnergyCertificate[8] = {
    hbxsd::Text("od:EnergetickaNarocnost", "EnergetickaNarocnost", occRequired,
                "Musí být vyplněna položka Energetická náročnost|"_cp),
    hbxsd::Value("od:DatumPENB", XSD::ekDate, "DatumPENB", dtString, occRequired,
                 "Musí být vyplněna položka Datum PENB|"_cp),
    hbxsd::Decimal("od:PrimEnergieZNeobZdroju", "Primarni energie", occRequired,
                   "Musí být vyplněna položka Primární energie z neobnovitelných zdrojů|"_cp),
    hbxsd::Decimal("od:PrimEnergieZNeobZdrojuRefHodnota", "Referencni energie", occOptional,
                   "Musí být vyplněna položka Referenční primární energie z neobnovitelných zdrojů|"_cp),
    hbxsd::Decimal("od:CelkovaDodanaEnergie", "Merna spotreba energie", occRequired,
                   "Musí být vyplněna položka Celková dodaná energie|"_cp),
    hbxsd::Text("od:EvCisloPrukazu", "Evidencni cislo prukazu PENB", occRequired,
                "Musí být vyplněna položka Evidenční číslo průkazu|"_cp),
    hbxsd::Decimal("od:CelkovaEnergetickyVztaznaPlocha", "Energeticky vztazna plocha", occRequired,
                   "Musí být vyplněna položka Celková energeticky vztažná plocha|"_cp),
    XSD::kEndRecord,
};

namespace {

XSD::Element hbFloorArea[] = {
    hbxsd::Text("od:Nazev", "Nazev", occOptional, "Název místnosti|Jednotka"_cp),
    hbxsd::Code("od:Typ", "TypVymeryCode", occRequired, nullptr),
    hbxsd::Decimal("od:Plocha", "Plocha numeric", occRequired, "Započitatelná plocha|Jednotka"_cp),
    XSD::kEndRecord,
};

}  // namespace

XSD::Element hbFloorAreaRows[2] = {
    hbxsd::Group("od:PodlahovaPlocha", hbFloorArea, occRequired, "Podlahová plocha jednotky|Jednotka"_cp),
    XSD::kEndRecord,
};

void LimitHbSharedTree() {
  using hbxsd::Limit;
  // The span covers the whole array, terminator included, and serves both the Limit calls and the
  // closing pass.
  const std::span<XSD::Element> energy(hbEnergyCertificate);
  Limit(energy, "od:PrimEnergieZNeobZdroju", hbxsd::PriceLimits());
  Limit(energy, "od:PrimEnergieZNeobZdrojuRefHodnota", hbxsd::PriceLimits());
  Limit(energy, "od:CelkovaDodanaEnergie", hbxsd::PriceLimits());
  Limit(energy, "od:CelkovaEnergetickyVztaznaPlocha", hbxsd::PriceLimits());
  Limit(hbFloorArea, "od:Nazev", XSD::maxLen(80));
  Limit(hbFloorArea, "od:Plocha", hbxsd::AreaLimits());
  hbxsd::UseBook(hbFloorArea, "od:Typ", "BC_zapoc_plochy.dat");
  // The closing pass comes after the limits and the book are set. A table added to this file
  // belongs in this list as well.
  const std::span<XSD::Element> arrays[] = {energy, hbFloorArea, hbFloorAreaRows};
  hbxsd::LimitNothingElse(arrays);
}
