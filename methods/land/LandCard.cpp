/*
 * Fills the caller's land card in one pass. The method's items are assigned first, and the type,
 * findings, location, prices, date, photos, land and description follow, so an appraisal value
 * replaces what the method left under the same name. The findings go through a helper that
 * converts empty markers and codes to the card's form.
 */
#include "methods/land/LandCard.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/time/KXDateTime.h"
#include "methods/comparison/sources/ComparableAppraisal.h"
#include "methods/comparison/sources/ComparableSourceCodes.h"
#include "methods/comparison/sources/DatabaseCards.h"

namespace {

// The findings that describe land: surroundings, position, transport, utilities and the
// reconstruction flags in the database's order.
void LandCardFindings(TKXDataObject& card, TKXDataObject& data) {
  // Widened as it is, the byte's empty marker would become an ordinary dword number, so it is
  // swapped for kEmptyDword.
  const std::uint8_t surroundings = data.GetByte("Nalez.Druh polohy");
  card.SetDword("Okoli nemovitosti", surroundings == kEmptyByte ? kEmptyDword : surroundings);
  card.SetDword("Poloha v obci", data.GetDword("Nalez.Poloha v obci"));
  card.SetDword("Druh dopravy", data.GetByte("Nalez.Druh dopravy"));
  // An empty field goes into DpnConnections as 0, not as the marker's bit pattern.
  const std::uint32_t connections = data.GetDword("Nalez.Druh pripojky");
  card.SetDword("Pripojky", DpnConnections(connections == kEmptyDword ? 0 : connections));
  card.SetDword("Rekonstrukce", DpnReconstruction(data.GetDword("Nalez.Rekonstrukce")));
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
  // CardLocation gets a temporary whose second and third members are null; the other members carry
  // over.
  CardLocation(card, ComparableAppraisal{appraisal.appraisal, nullptr, nullptr, appraisal.propertyType,
                                         appraisal.group, appraisal.subject});
  card.SetDouble("Kupni cena", data.GetDouble("Rekapitulace.Kupni cena"));
  card.SetDouble("Obvykla cena", data.GetDouble("Rekapitulace.Obvykla cena SS"));
  card.SetString("Datum zaznamu", today.DateToString(edfDot));
  CardPhotos(card, data);
  if (appraisal.lands) CardLand(card, *appraisal.lands);
  CardCopyRichText(card, "Popis", data, "Nalez.Celkovy popis TXT");
}
