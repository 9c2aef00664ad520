/*
 * Builds cards of the comparables database, one from the appraised property and one from a
 * comparable of the market comparison. Both fillers first assign a whole source record to the card
 * and then overwrite single items, so the order of the calls decides which value stays. The
 * appraised property's card is put together from findings, location, photos, object and land, the
 * last two only when the appraisal has them. The comparable's card branches on whether it carries
 * a Valuo offer, whose items have other names. A missing file or a code without a text is passed
 * over, leaving the card's item as it was.
 */
#include "appraisal/methods/comparison/sources/DatabaseCards.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/FlatLayouts.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/methods/comparison/sources/ComparableAppraisal.h"
#include "appraisal/methods/comparison/sources/ComparableSourceCodes.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "platform/wp/RtfStorage.h"

#include <string>

namespace {

// Counts only the numbered slots "Foto 1" to "Foto 6"; "Main foto" comes on top of them, so a card
// takes up to seven pictures.
constexpr int kCardPhotoSlots = 6;

// A byte code of the appraisal, -1 (the empty value of the card's codes) when empty.
std::uint32_t CardByteCode(std::uint8_t code) { return code == kEmptyByte ? kEmptyDword : code; }
// A 16-bit count widened, its emptiness kept.
std::uint32_t CardCount(std::uint16_t count) { return count == kEmptyWord ? kEmptyDword : count; }
// A year as its decimal text; the empty year as the empty text.
AnsiString CardYear(std::uint16_t year) { return year == kEmptyWord ? AnsiString() : AnsiString(std::to_string(year)); }

// Does nothing when the card has no such slot or the source has no file object. An existing but
// empty source file is still assigned over the slot.
void CardCopyFile(TKXDataObject& card, const char* slot, const TKXFile* file) {
  if (TKXFile* target = card.GetFile(slot); target && file) *target = *file;
}

// The item keeps its earlier value when there is no table, when the code is not in it, or when the
// entry found has no text.
void CardText(TKXDataObject& card, const char* item, const SelItem* table, std::uint32_t code) {
  if (const SelItem* entry = table ? FindSelItem(code, table) : nullptr; entry && entry->text)
    card.SetString(item, entry->text);
}

// Takes the findings that belong to the whole appraisal rather than to its object, so it needs no
// object and runs even when the appraisal has none.
void CardFindings(TKXDataObject& card, const ComparableAppraisal& appraisal) {
  TKXDataObject& data = *appraisal.appraisal;
  card.SetDword("Technicky stav", CardByteCode(data.GetByte("Nalez.Technicky stav")));
  card.SetDword("Technicky stav jednotky", CardByteCode(data.GetByte("Nalez.Technicky stav J")));
  card.SetDword("Okoli nemovitosti", CardByteCode(data.GetByte("Nalez.Druh polohy")));
  card.SetDword("Poloha v obci", data.GetDword("Nalez.Poloha v obci"));
  card.SetDword("Druh dopravy", data.GetByte("Nalez.Druh dopravy"));
  // The empty value has all its bits set and would read as every connection being present, so it
  // becomes 0, no flags, before the translation.
  const std::uint32_t connections = data.GetDword("Nalez.Druh pripojky");
  card.SetDword("Pripojky", DpnConnections(connections == kEmptyDword ? 0 : connections));
  card.SetDword("Rekonstrukce", DpnReconstruction(data.GetDword("Nalez.Rekonstrukce")));
  // For flats the reconstruction years below come from the unit's own items, those ending in J;
  // for the other groups they come from the building's. The card has one pair of year items for
  // both.
  const bool flats = appraisal.group == 2 || appraisal.group == 3;
  if (flats) card.SetDword("Rekonstrukce J", DpnUnitReconstruction(data.GetDword("Nalez.Rekonstrukce J")));
  card.SetString("Rok dilci rekonstrukce",
                 CardYear(data.GetWord(flats ? "Nalez.Rok dilci rekonstrukce J" : "Nalez.Rok dilci rekonstrukce")));
  card.SetString("Rok rekonstrukce",
                 CardYear(data.GetWord(flats ? "Nalez.Rok celkove rekonstrukce J" : "Nalez.Rok celkove rekonstrukce")));
}

// The type is the database's code from DpnPropertyType, while the group inside the appraisal is
// the appraisal's own code; both are consulted here and must not be exchanged. Items of the branch
// not taken keep what the card already held.
void CardObject(TKXDataObject& card, const ComparableAppraisal& appraisal, std::uint32_t type,
                const SelItem* floorItems) {
  TKXDataObject& object = *appraisal.objects;
  TKXDataObject& data = *appraisal.appraisal;
  card.SetDword("Konstrukce", object.GetDword("Konstrukcni charakteristika"));
  card.SetDword("Vytapeni", object.GetDword("Vytapeni"));
  card.SetDouble("Zapocitatelna plocha", object.GetDouble("Zapocitatelna plocha"));
  card.SetDouble("Opotrebeni", object.GetDouble("Opotrebeni.Opotrebeni"));
  card.SetDouble("PP bytova", object.GetDouble("PP obytna"));
  card.SetDouble("PP nebytova", object.GetDouble("PP nebytova"));
  if (type == 2 || type == 3) {
    card.SetDouble("Podlahova plocha", object.GetDouble("Podlahova plocha"));
    CardText(card, "Podlazi", floorItems, object.GetDword("Podlazi bytu"));
    CardText(card, "Dispozice", FlatLayoutItems(), object.GetDword("Typ bytu"));
    // For a flat the storey counts come from the findings of the appraisal; in the other branch
    // the object itself supplies them.
    card.SetDword("Pocet PP", CardCount(data.GetWord("Nalez.Pocet PP")));
    card.SetDword("Pocet NP", CardCount(data.GetWord("Nalez.Pocet NP")));
    card.SetDword("Pocet garazi", CardCount(object.GetWord("Pocet stani")));
  } else {
    card.SetDouble("OP", object.GetDouble("Obestaveny prostor"));
    card.SetDouble("Zastavena plocha", object.GetDouble("Zastavena plocha"));
    card.SetString("Dispozice", FormatFlatLayouts(&object));
    card.SetDword("Pocet bytu",
                  object.GetDword(appraisal.group == 1 ? "Pocet bytovych jednotek RD" : "Pocet bytovych jednotek"));
    card.SetDword("Pocet nebytu", object.GetDword("Pocet nebytovych jednotek"));
    card.SetDword("Pocet PP", CardCount(object.GetWord("Pocet PP")));
    card.SetDword("Pocet NP", CardCount(object.GetWord("Pocet NP")));
    // The flag has three states: set, 0 and empty. Only a set flag lets the number of parking
    // places through; 0 and empty both give a count of 0 rather than an empty one, even if a
    // number was left in "Pocet stani".
    const std::uint8_t garage = object.GetByte("IsGaraz");
    card.SetDword("Pocet garazi", garage != 0 && garage != kEmptyByte ? CardCount(object.GetWord("Pocet stani")) : 0);
  }
  // The year is kept as text in the object. "1985" is stored as 1985, while a text that is no
  // number leaves the card's year alone. The upper bound keeps the 16-bit cast from wrapping and
  // from producing the empty value.
  int year = 0;
  if (TryStrToInt(object.GetString("Opotrebeni.Rok"), year) && year >= 0 && year < kEmptyWord)
    card.SetWord("Rok vystavby", std::uint16_t(year));
}

// Translates the item names of a Valuo offer into those of the card. The codes are passed on
// unchanged, with price source 1 marking where they come from; the other cards carry 0 there.
void CardValuoItems(TKXDataObject& card, TKXDataObject& offer) {
  card.SetDword("Zdroj ceny", 1);
  card.SetDword("Druh nemovitosti", offer.GetDword("Druh objektu"));
  card.SetDouble("GPSLat", offer.GetDouble("GPS lat"));
  card.SetDouble("GPSLon", offer.GetDouble("GPS lon"));
  card.SetDouble("Kupni cena", offer.GetDouble("Cena"));
  card.SetDouble("Plocha zahrady", offer.GetDouble("Plocha zahrada"));
  card.SetDword("Konstrukce", offer.GetDword("Konstrukce"));
  card.SetDword("Technicky stav", offer.GetDword("Technicky stav"));
  card.SetDouble("Vymera pozemku", offer.GetDouble("Plocha pozemku"));
  card.SetDouble("Zastavena plocha", offer.GetDouble("Zastavena plocha"));
  // An offer has a single usable area, which stands in for three areas the card keeps apart.
  const double usable = offer.GetDouble("Uzitna plocha");
  for (const char* item : {"Zapocitatelna plocha", "PP bytova", "Podlahova plocha"}) card.SetDouble(item, usable);
  card.SetDword("Pocet garazi", offer.GetDword("Pocet garazi"));
  card.SetDword("Pocet NP", offer.GetDword("Pocet podlazi"));
  // The offer has one state only, so the unit gets the same code as the building above.
  card.SetDword("Technicky stav jednotky", offer.GetDword("Technicky stav"));
  card.SetString("Nazev", offer.GetString("Adresa"));
  TKXList* pictures = offer.GetList("Fotografie");
  // The bound is inclusive because picture 0 goes to "Main foto" and pictures 1 to 6 to the
  // numbered slots. The slot follows the position in the list: if picture 2 is empty, "Foto 2" is
  // left alone and picture 3 still goes to "Foto 3".
  for (std::uint16_t i = 0; pictures && i < pictures->GetCount() && i <= kCardPhotoSlots; ++i) {
    auto* picture = dynamic_cast<TKXDataObject*>(pictures->GetItem(i));
    const TKXFile* image = picture ? picture->GetFile("Image") : nullptr;
    if (!image || image->IsEmpty()) continue;
    const std::string slot = i == 0 ? std::string("Main foto") : "Foto " + std::to_string(i);
    CardCopyFile(card, slot.c_str(), image);
  }
  card.SetString("Datum zaznamu", offer.GetString("Datum"));
}

}  // namespace

// Copies between the text objects inside the two storages, and does nothing when either record
// lacks the item.
void CardCopyRichText(TKXDataObject& card, const char* item, TKXDataObject& source, const char* sourceItem) {
  TWPRtfStorage* from = source.GetRichText(sourceItem);
  TWPRtfStorage* to = card.GetRichText(item);
  if (from && to) to->GetRtfText()->Assign(from->GetRtfText());
}

void CardLocation(TKXDataObject& card, const ComparableAppraisal& appraisal) {
  TKXDataObject* deeds = appraisal.Deeds();
  // Without title deeds the items of this block keep what the card already held; only the house
  // number further down is written regardless.
  if (deeds) {
    card.SetByte("Region", deeds->GetByte("Kraj"));
    card.SetByte("Okres", deeds->GetByte("Okres"));
    card.SetDword("Obec", deeds->GetDword("Obec"));
    card.SetDword("KU", deeds->GetDword("KU code"));
    card.SetDword("Kód KU"_cp, deeds->GetDword("KU code"));
    card.SetString("Nemovitost.Ulice", deeds->GetString("Ulice"));
    card.SetString("Nemovitost.CO", deeds->GetString("Cislo orientacni"));
  }
  AnsiString houseNumber;
  if (appraisal.objects && deeds) {
    // The same index item points to a unit or to a building, depending on the kind of appraisal.
    // The finders' message is dropped: an index that finds nothing just gives an empty house
    // number.
    const std::uint32_t index = appraisal.objects->GetDword("IdxStavbaLV");
    AnsiString message;
    if (appraisal.IsUnit()) {
      if (TKXDataObject* unit = FindUnitByIndex(deeds, index, message)) houseNumber = unit->GetString("CisloStavby");
    } else if (TKXDataObject* building = FindBuildingByIndex(deeds, index, message)) {
      houseNumber = building->GetString("CPAll");
    }
  }
  // Written even when nothing was found, so that no number from the record assigned earlier
  // remains in the card.
  card.SetString("Nemovitost.CP", houseNumber);
}

// The photos of the photo-documentation attachments, page by page, into the free slots.
void CardPhotos(TKXDataObject& card, TKXDataObject& data) {
  CardCopyFile(card, "Main foto", data.GetFile("Titulni strana.Titulni obrazek 1"));
  TKXList* attachments = data.GetList("Podklady.Podklady");
  // Runs on across pages and attachments, and all three loops stop once it reaches six. Two pages
  // of kind 5 give three files each and fill "Foto 1" to "Foto 6"; a third page is not read.
  int slot = 0;
  for (std::uint16_t a = 0; attachments && a < attachments->GetCount() && slot < kCardPhotoSlots; ++a) {
    auto* attachment = dynamic_cast<TKXDataObject*>(attachments->GetItem(a));
    if (!attachment || !attachment->GetBool("IsFotodokumentace")) continue;
    TKXList* pages = attachment->GetList("Soubory");
    for (std::uint16_t p = 0; pages && p < pages->GetCount() && slot < kCardPhotoSlots; ++p) {
      auto* page = dynamic_cast<TKXDataObject*>(pages->GetItem(p));
      if (!page) continue;
      const int files = PhotoPageFileCount(page->GetByte("Druh podkladu"));
      for (int f = 1; f <= files && slot < kCardPhotoSlots; ++f) {
        // File numbers on a page start again at 1, while the slot number goes on. A slot is used
        // up for each file number tried, whether or not the page has that file.
        const std::string from = "Soubor" + std::to_string(f);
        const std::string to = "Foto " + std::to_string(++slot);
        CardCopyFile(card, to.c_str(), page->GetFile(from.c_str()));
      }
    }
  }
}

// Needs no parcel list: without one, or with built-up parcels only, the area written is 0, not
// empty.
void CardLand(TKXDataObject& card, TKXDataObject& land) {
  double area = 0;
  TKXList* parcels = land.GetList("Pozemky");
  for (std::uint16_t i = 0; parcels && i < parcels->GetCount(); ++i) {
    auto* parcel = dynamic_cast<TKXDataObject*>(parcels->GetItem(i));
    if (!parcel || parcel->GetBool("Zastaveno")) continue;
    const double rozloha = parcel->GetDouble("Rozloha");
    // An empty area is a NaN, and adding a single one would turn the whole sum into NaN.
    if (!is_NaN(rozloha)) area += rozloha;
  }
  card.SetDouble("Vymera pozemku", area);
}

// Kinds not listed, 4 and the empty byte among them, fall to six files, the most a page is read
// for.
int PhotoPageFileCount(std::uint8_t kind) {
  switch (kind) {
    case 1: return 1;
    case 2: return 2;
    case 3:
    case 5: return 3;
    case 6: return 4;
    default: return 6;
  }
}

// The appraisal's main record must be present, as it is used without a check; objects and lands
// may be null, and their parts of the card are then skipped.
void FillAppraisedPropertyCard(TKXDataObject& card, const ComparableAppraisal& appraisal, TKXDataObject& method,
                               const SelItem* floorItems, const TKXDateTime& today) {
  TKXDataObject& data = *appraisal.appraisal;
  // Has to come first: the items set below are meant to win over those of the same name from the
  // method's data.
  card.Assign(&method);
  const std::uint32_t type = DpnPropertyType(appraisal.group);
  card.SetDword("Typ nemovitosti", type);
  card.SetDword("Zdroj ceny", 0);
  card.SetDword("Typ obchodu", 0);
  CardFindings(card, appraisal);
  CardLocation(card, appraisal);
  card.SetDouble("Kupni cena", data.GetDouble("Rekapitulace.Kupni cena"));
  card.SetDouble("Obvykla cena", data.GetDouble("Rekapitulace.Obvykla cena SS"));
  card.SetString("Datum zaznamu", today.DateToString(edfDot));
  CardPhotos(card, data);
  if (appraisal.objects) CardObject(card, appraisal, type, floorItems);
  if (appraisal.lands) CardLand(card, *appraisal.lands);
  CardCopyRichText(card, "Popis", data, "Nalez.Celkovy popis TXT");
}

// The appraisal's main record is read only for a comparable without an offer, where it supplies
// the date.
void FillComparableCard(TKXDataObject& card, TKXDataObject& comparable, const ComparableAppraisal& appraisal) {
  card.Assign(&comparable);
  card.SetDword("Typ nemovitosti", DpnPropertyType(appraisal.group));
  card.SetDword("Typ obchodu", 0);
  // Both the flag and the nested record are needed. A comparable marked as Valuo but without its
  // "DataValuo" is treated like an ordinary one.
  TKXDataObject* offer = comparable.GetBool("IsValuo") ? comparable.GetDataObject("DataValuo") : nullptr;
  if (offer) {
    CardValuoItems(card, *offer);
  } else {
    card.SetDword("Zdroj ceny", 0);
    CardCopyFile(card, "Main foto", comparable.GetFile("Main foto"));
    card.SetString("Nazev", comparable.GetString("Nazev"));
    card.SetString("Dispozice", comparable.GetString("Dispozice"));
    // An ordinary comparable knows one area, which serves as both the living area and the
    // countable one.
    card.SetDouble("PP bytova", comparable.GetDouble("Plocha"));
    card.SetDouble("Zapocitatelna plocha", comparable.GetDouble("Plocha"));
    card.SetDouble("Vymera pozemku", comparable.GetDouble("Vymera"));
    card.SetString("Datum zaznamu", appraisal.appraisal->GetString("Titulni strana.Datum zapocteni"));
  }
  // Set after the branches for both kinds, from the comparable's own price. For a Valuo comparable
  // "Kupni cena" holds the offer's price, so the two can differ if the comparable's was changed.
  card.SetDouble("Obvykla cena", comparable.GetDouble("Cena"));
  CardCopyRichText(card, "Popis", comparable, "Popis");
}
