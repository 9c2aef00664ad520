/*
 * Looks up objects, method records and parts by walking the document's lists from the front and
 * stopping at the first match. FindMethodData and FindMethodResults build on FindObject and take
 * the first method of what it finds, while FindActiveMethodData walks the objects itself because
 * it also weighs use, activity and part. A miss gives null, or a fixed text for part names. The
 * records handed out are the document's own, not copies, so changes to them change the appraisal.
 */
#include "appraisal/review/model/Posudek.h"

#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/PosudekPart.h"

#include <cstring>

namespace {

bool InSection(TKXObject& object, const char* sectionCode) {
  // An object without section and a null code match nothing, so strcmp is not reached with either.
  return object.GetSection() && sectionCode && std::strcmp(object.GetSection()->code, sectionCode) == 0;
}

bool BelongsToPart(TKXObject& object, std::uint32_t partId) {
  // Both special ids switch the filter off when asked for. An object that itself carries kAllParts
  // is found through them, but not through a single part's id such as 3.
  return partId == kNoPart || partId == kAllParts || object.GetData().GetDword("Part index") == partId;
}

}  // namespace

TKXObject* TKXReview::FindObject(const char* sectionCode, bool future) {
  // "Is used" and "Is active" play no role here, so an object left out of the computation can be
  // the one found.
  TKXList* objects = Objects(future);
  for (std::uint16_t i = 0; objects && i < objects->GetCount(); ++i)
    if (auto* object = static_cast<TKXObject*>(objects->GetItem(i)); InSection(*object, sectionCode)) return object;
  return nullptr;
}

TKXDataObject* TKXReview::FindMethodData(const char* sectionCode, bool future) {
  TKXObject* object = FindObject(sectionCode, future);
  TKXMethod* method = object ? object->GetMethod(0) : nullptr;
  return method ? &method->GetData() : nullptr;
}

TKXDataObject* TKXReview::FindMethodResults(const char* sectionCode, bool future) {
  TKXObject* object = FindObject(sectionCode, future);
  TKXMethod* method = object ? object->GetMethod(0) : nullptr;
  return method ? &method->GetResultData() : nullptr;
}

// The search ends at the first object that qualifies, with or without methods.
TKXDataObject* TKXReview::FindActiveMethodData(const char* sectionCode, std::uint32_t partId, bool future) {
  TKXList* objects = Objects(future);
  for (std::uint16_t i = 0; objects && i < objects->GetCount(); ++i) {
    auto* object = static_cast<TKXObject*>(objects->GetItem(i));
    TKXDataClassObject& data = object->GetData();
    if (!data.GetBool("Is used") || !data.GetBool("Is active")) continue;
    if (!BelongsToPart(*object, partId) || !InSection(*object, sectionCode)) continue;
    TKXMethod* method = object->GetMethod(0);
    return method ? &method->GetData() : nullptr;
  }
  return nullptr;
}

TKXPart* TKXReview::FindPart(std::uint32_t partId) {
  for (std::uint16_t i = 0; i < parts_.GetCount(); ++i)
    if (auto* part = static_cast<TKXPart*>(parts_.GetItem(i)); part->GetId() == partId) return part;
  return nullptr;
}

bool TKXReview::HasPartDivision() { return rootData_.GetByte("Titulni strana.Druh casti") != 0; }

// The names come from the title page's list of parts, not from the part records.
TKXString TKXReview::PartName(std::uint32_t partId) {
  if (partId == kAllParts) return "pro všechny části"_cp;
  TKXList* names = rootData_.GetList("Titulni strana.Casti");
  for (std::uint16_t i = 0; names && i < names->GetCount(); ++i) {
    auto* entry = static_cast<TKXDataObject*>(names->GetItem(i)->GetInternalData());
    if (entry && entry->GetDword("Id casti") == partId) return entry->GetString("Nazev casti");
  }
  return "nezařazeno"_cp;
}
