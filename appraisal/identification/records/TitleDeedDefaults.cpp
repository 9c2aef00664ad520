/*
 * Gives new title-deed records their starting values and brings records stored under older class
 * versions up to date. The Init functions write items by key, with shared helpers for the
 * location, the in-use marks, whole shares and sub-objects. The Convert functions first copy the
 * stored record as it is and then overwrite the items whose form changed, so the copy must come
 * first.
 */
#include "appraisal/identification/records/TitleDeedDefaults.h"

#include "appraisal/identification/deeds/LexiconFill.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>
#include <initializer_list>

namespace {

// Fills the place by number, code and text, all for the same spot. The codes of the region and
// district are computed from the same 11 and 0 that are stored in "Kraj" and "Okres", and the
// texts are literals, so a different default place means changing all of them together.
void SetDefaultLocation(TKXDataObject* object) {
  object->SetByte("Kraj", 11);
  object->SetByte("Okres", 0);
  object->SetDword("Obec", 554782);
  object->SetDword("KU", titledeed::kPlaceholderCadastralArea);
  object->SetDword("KU code", titledeed::kPlaceholderCadastralArea);
  object->SetDword("Obec code", 110050);
  object->SetString("Okres code", OkresCode(11, 0));
  object->SetString("Kraj code", KrajCode(11));
  object->SetString("Kraj TXT", "Hl.m.Praha");
  object->SetString("Okres TXT", "Hl.m.Praha");
  object->SetString("Obec TXT", "Praha");
  object->SetString("KU TXT", "Běchovice"_cp);
  object->SetString("Stat", "ČR"_cp);
}

// An item that the cadastre registers and identifies, taken into the valuation.
void SetRegisteredItemInUse(TKXDataObject* object) {
  object->SetBool("IsUsed", true);
  object->SetByte("IsPomocnaIdent", 1);
}

// Writes 1/1 as 64-bit numbers, so the denominator of a new share is not zero. The named items
// must be 64-bit ones, the form that WidenShare also produces.
void SetWholeShare(TKXDataObject* object, const char* numerator, const char* denominator) {
  object->SetQword(numerator, 1);
  object->SetQword(denominator, 1);
}

// The index kNoIndex marks each name as a single sub-object and not as a position in a list.
void CreateSubObjects(TKXDataObject* object, std::initializer_list<const char*> items) {
  for (const char* item : items) object->CreateDataObject(item, TKXDataObject::kNoIndex);
}

// A share that the stored record holds as a 32-bit number becomes the 64-bit number of the same
// value; an empty 32-bit share stays 4294967295 rather than turning into the empty 64-bit value.
void WidenShare(TKXDataClassObject& stored, TKXDataObject* object, const char* item) {
  // The type is looked up in the class the record was stored with. If the item is missing there or
  // is not a 32-bit number, nothing is written and the value from Assign stands.
  const DataItem* row = stored.GetDataClass() ? stored.GetDataClass()->GetItem(item) : nullptr;
  if (row && row->type == dtDword) object->SetQword(item, stored.GetDword(item));
}

// The listed ownership kind starts as the kind the logic works with.
void CopyOwnershipKind(TKXDataClassObject& stored, TKXDataObject* object) {
  // A stored 2 gives a listed 2: the old record cannot tell spouses from code 7, which the logic
  // also holds as 2.
  const DataItem* row = stored.GetDataClass() ? stored.GetDataClass()->GetItem("TypVlastnictviCode") : nullptr;
  if (row && row->type == dtDword) object->SetDword("TypVlastnictviCodeEx", stored.GetDword("TypVlastnictviCode"));
}

}  // namespace

namespace titledeed {

void InitListyVlastnictvi(TKXDataObject* object) {
  object->SetDword("Id", 1);
  object->SetDword("Last LV ID", 0);
  object->SetDword("Last LV Index", 0);
  object->SetByte("Identifikace mode", 0);
  object->SetByte("LV mode", 2);
  object->SetByte("LV mode FOM", 0);
  object->SetByte("LV form type", 0);
  SetDefaultLocation(object);
  // Zero is a valid coordinate, so an unset position is stored as the empty value.
  object->SetDouble("GPS lat", KX_NaN);
  object->SetDouble("GPS lon", KX_NaN);
}

void InitLv(TKXDataObject* object) {
  object->SetDword("Id", 1);
  object->SetDouble("Koeficient K5", 1.0);
  object->SetByte("Index K5", 0);
  SetDefaultLocation(object);
  object->SetBool("IsFromXML", false);
}

// A new owner is a natural person with a 1/1 share. Both kind items must start alike, since the
// listed kind and the kind used by the logic differ only for code 7.
void InitLvVlastnik(TKXDataObject* object) {
  object->SetDword("TypVlastnictviCode", 0);
  object->SetDword("TypVlastnictviCodeEx", 0);
  SetWholeShare(object, "Podil 1", "Podil 2");
  object->SetBool("IsUsed", true);
  CreateSubObjects(object, {"Vlastnik", "Vlastnik 2", "Stavba", "Pozemek", "Jednotka", "Pravo stavby"});
}

void InitLvStavba(TKXDataObject* object) {
  object->SetDword("Idx", 0);
  object->SetDword("TypStavbyCode", 0);
  SetRegisteredItemInUse(object);
}

void InitLvPozemek(TKXDataObject* object) {
  object->SetDword("Vymera", 0);
  object->SetInt16("Uprava", 0);
  object->SetWord("Stari", 0);
  object->SetByte("Bonita", 1);
  object->SetByte("KindOfPart", 0);
  SetRegisteredItemInUse(object);
}

// A new unit has both shares at 1/1, so the two pairs agree while "SPodil dtto" is true.
void InitLvJednotka(TKXDataObject* object) {
  object->SetDword("TypStavbyCode", 0);
  object->SetDword("TypJednotkyCode", 0);
  object->SetDword("TypPodiluCode", 1);
  SetRegisteredItemInUse(object);
  SetWholeShare(object, "SPodil 1", "SPodil 2");
  SetWholeShare(object, "SPodil P1", "SPodil P2");
  object->SetBool("SPodil dtto", true);
}

void InitLvPravoStavby(TKXDataObject* object) { SetRegisteredItemInUse(object); }

void InitLvNeregistrovana(TKXDataObject* object) { SetRegisteredItemInUse(object); }

void InitLvJinaPrava(TKXDataObject* object) {
  CreateSubObjects(object, {"OpravnenyProOsobu", "OpravnenyProNemovitost", "PovinnyKOsobe", "PovinnyKNemovitosti"});
}

void InitLvNabyvaciTitul(TKXDataObject* object) { CreateSubObjects(object, {"Listina"}); }

// Converts a stored unit. For version 0 a share of 1/2, held as 32-bit 1 and 2, ends up as 64-bit
// 1 and 2; for later versions the plain copy is the result.
bool ConvertLvJednotka(TKXDataObject* stored, TKXDataObject* object) {
  object->Assign(stored);
  auto* record = dynamic_cast<TKXDataClassObject*>(stored);
  // Without a class object there is no version to ask for, so the copy alone counts as success.
  if (!record) return true;
  if (record->GetVersion() == 0)
    for (const char* item : {"SPodil 1", "SPodil 2", "SPodil P1", "SPodil P2"}) WidenShare(*record, object, item);
  return true;
}

// Converts a stored owner in cumulative steps: version 0 gets its shares widened and its listed
// kind filled, version 1 only the kind, and later versions neither. A further step should likewise
// test for every version below the one that introduces it.
bool ConvertLvVlastnik(TKXDataObject* stored, TKXDataObject* object) {
  object->Assign(stored);
  auto* record = dynamic_cast<TKXDataClassObject*>(stored);
  if (!record) return true;
  const std::uint16_t version = record->GetVersion();
  if (version == 0)
    for (const char* item : {"Podil 1", "Podil 2"}) WidenShare(*record, object, item);
  if (version <= 1) CopyOwnershipKind(*record, object);
  return true;
}

}  // namespace titledeed
