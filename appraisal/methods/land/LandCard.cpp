/*
 * Fills the records offered to the comparables database and copies one back into a comparable.
 * Each fill first assigns the method or the comparable to the card and then overwrites chosen
 * items with data of the appraisal, so the assignment has to stay first. The valued land takes its
 * prices from the recapitulation, a comparable parcel from its own record.
 */
#include "appraisal/methods/land/LandCard.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/time/KXDateTime.h"
#include "appraisal/methods/comparison/sources/ComparableAppraisal.h"
#include "appraisal/methods/comparison/sources/ComparableSourceCodes.h"
#include "appraisal/methods/comparison/sources/DatabaseCards.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// A byte code of the findings widened, -1 (the card's empty code) for an empty one.
std::uint32_t LandCardCode(std::uint8_t code) { return code == kEmptyByte ? kEmptyDword : code; }

// The findings that describe land: surroundings, position, transport, utilities and the
// reconstruction flags in the database's order.
void LandCardFindings(TKXDataObject& card, TKXDataObject& data) {
  const std::uint8_t surroundings = data.GetByte("Nalez.Druh polohy");
  card.SetDword("Okoli nemovitosti", LandCardCode(surroundings));
  card.SetDword("Poloha v obci", data.GetDword("Nalez.Poloha v obci"));
  card.SetDword("Druh dopravy", data.GetByte("Nalez.Druh dopravy"));
  const std::uint32_t connections = data.GetDword("Nalez.Druh pripojky");
  // An empty code is replaced by 0 first, so that DpnConnections does not take the empty marker
  // for a set of connections.
  card.SetDword("Pripojky", DpnConnections(connections == kEmptyDword ? 0 : connections));
  card.SetDword("Rekonstrukce", DpnReconstruction(data.GetDword("Nalez.Rekonstrukce")));
}

void LandCardDeedArea(TKXDataObject& card, TKXDataObject* deeds) {
  // Without deeds the card keeps the area items it got from the assigned comparable.
  if (!deeds) return;
  card.SetByte("Region", deeds->GetByte("Kraj"));
  card.SetByte("Okres", deeds->GetByte("Okres"));
  card.SetDword("Obec", deeds->GetDword("Obec"));
  card.SetDword("KU", deeds->GetDword("KU code"));
  card.SetDword("Kód KU"_cp, deeds->GetDword("KU code"));
}

}  // namespace

void FillLandCard(TKXDataObject& card, const ComparableAppraisal& appraisal, TKXDataObject& method,
                  const TKXDateTime& today) {
  TKXDataObject& data = *appraisal.appraisal;
  card.Assign(&method);
  card.SetDword("Typ nemovitosti", DpnPropertyType(appraisal.group));
  card.SetDword("Zdroj ceny", 0);
  card.SetDword("Typ obchodu", 0);
  LandCardFindings(card, data);
  // CardLocation gets a reduced copy of the appraisal whose second and third members are null; the
  // property type, group and subject are passed on.
  CardLocation(card, ComparableAppraisal{appraisal.appraisal, nullptr, nullptr, appraisal.propertyType,
                                         appraisal.group, appraisal.subject});
  card.SetDouble("Kupni cena", data.GetDouble("Rekapitulace.Kupni cena"));
  card.SetDouble("Obvykla cena", data.GetDouble("Rekapitulace.Obvykla cena SS"));
  card.SetString("Datum zaznamu", today.DateToString(edfDot));
  CardPhotos(card, data);
  if (appraisal.lands) CardLand(card, *appraisal.lands);
  CardCopyRichText(card, "Popis", data, "Nalez.Celkovy popis TXT");
}

void FillComparableParcelCard(TKXDataObject& card, TKXDataObject& comparable, const ComparableAppraisal& appraisal,
                              const TKXDateTime& today) {
  TKXDataObject& data = *appraisal.appraisal;
  card.Assign(&comparable);
  // The type is fixed for a comparable parcel, whereas FillLandCard derives it from the
  // appraisal's group.
  card.SetDword("Typ nemovitosti", 4);
  card.SetDword("Zdroj ceny", 0);
  card.SetDword("Typ obchodu", 0);
  LandCardFindings(card, data);
  card.SetDword("Technicky stav", LandCardCode(data.GetByte("Nalez.Technicky stav")));
  // Replaces the value LandCardFindings stored, this time with an empty byte turned into the empty
  // dword, so it has to follow that call.
  card.SetDword("Druh dopravy", LandCardCode(data.GetByte("Nalez.Druh dopravy")));
  card.SetString("Rok dilci rekonstrukce", data.GetString("Nalez.Datum zmeny"));
  card.SetString("Rok rekonstrukce", data.GetString("Nalez.Datum rekonstrukce"));
  LandCardDeedArea(card, appraisal.Deeds());
  card.SetDouble("Vymera pozemku", comparable.GetDouble("Vymera"));
  // The one realised price of the comparable serves as both the usual and the purchase price.
  card.SetDouble("Obvykla cena", comparable.GetDouble("Realiz_cena"));
  card.SetDouble("Kupni cena", comparable.GetDouble("Realiz_cena"));
  card.SetString("Parcelni cislo", comparable.GetString("PC"));
  card.SetString("Datum zaznamu", today.DateToString(edfDot));
}

// The card began as a copy of the comparable, so items that were not changed on it come back with
// the same values.
void TakeBackComparableParcelCard(TKXDataObject& comparable, TKXDataObject& card) { comparable.Assign(&card); }
