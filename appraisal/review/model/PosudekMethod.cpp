/*
 * Carries out one valuation method of an object: its input record, the slot it fills and the
 * variant, which decides the class of the record and the check, change and compute routines.
 * Choosing a slot picks a variant, and a new variant retypes the record, carries the values over
 * and then calls the change routine. Reading restores slot and variant by their codes before the
 * record itself, and computing writes to a separate result record.
 */
#include "appraisal/review/model/PosudekMethod.h"

#include "core/data/KXConsistList.h"
#include "core/data/KXList.h"
#include "core/data/KXStreamIO.h"
#include "core/errors/KXException.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/MethodEntry.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/PosudekPart.h"

#include <algorithm>
#include <cstring>

_class_description* TKXMethod::class_desc = nullptr;

namespace {

// On an appraisal divided into parts every method's object must name one of the parts; a part
// that no longer exists is forgotten, while "all parts" stays as the user chose it.
void CheckObjectPart(TKXReview& document, TKXObject& object, TKXConsistList& list) {
  if (document.GetParts().GetCount() == 0)
    list.AddError("chybí vyplnit seznam části v identifikaci posudku"_cp, "Part index");
  // A reference into the object's record, so the reset below changes the stored index.
  std::uint32_t& part = object.GetData().GetDword("Part index");
  if (document.FindPart(part)) return;
  // Index 7 without a part 7 becomes kNoPart, so this check can change data.
  if (part != kAllParts) part = kNoPart;
  list.AddWarning("není určena část posudku"_cp, "Part index");
}

}  // namespace

void TKXMethod::RegisterClass() { class_desc = TKXClass::RegistryClass("TKXMethod", "TKXBasic", CreateObj, CopyObj); }

TKXBasic* TKXMethod::CreateObj() { return new TKXMethod; }

TKXBasic* TKXMethod::CopyObj(const TKXBasic* source) {
  const auto* method = dynamic_cast<const TKXMethod*>(source);
  return method ? new TKXMethod(*method) : nullptr;
}

TKXMethod::TKXMethod() = default;

TKXMethod::TKXMethod(TKXObject* object) : object_(object), document_(object ? object->GetDocument() : nullptr) {}

// The copy still names the source's object and document, and does not take over the results, which
// belong to Compute.
TKXMethod::TKXMethod(const TKXMethod& other)
    : TKXBasic(other),
      takesPart_(other.takesPart_),
      object_(other.object_),
      document_(other.document_),
      data_(other.data_),
      variant_(other.variant_),
      descriptor_(other.descriptor_) {}

TKXMethod::~TKXMethod() = default;

_class_description* TKXMethod::_get_class_desc() const { return class_desc; }

bool TKXMethod::IsConsistent(TKXConsistList& list) {
  if (document_ && object_ && document_->GetRootData().GetByte("Titulni strana.Druh casti") == 2)
    CheckObjectPart(*document_, *object_, list);
  // The answer comes from the variant's check alone; what was found about the part shows only in
  // the list.
  return variant_ && variant_->check && variant_->check(this, list) != 0;
}

void TKXMethod::Write(TStream* stream) {
  ::Write(stream, std::uint8_t(2));
  ::Write(stream, takesPart_);
  ::Write(stream, descriptor_ ? descriptor_->code : nullptr, 0xFFFFFFFF);
  ::Write(stream, variant_ ? variant_->code : nullptr, 0xFFFFFFFF);
  data_.Write(stream);
}

void TKXMethod::Read(TStream* stream) {
  std::uint8_t version = 0;
  ::Read(stream, version);
  if (version > 2) throw EKXException("chybná verze třídy TKXMethod"_cp);
  // Streams of version 0 hold no flag, and their methods count as taking part.
  bool takesPart = true;
  if (version >= 1) ::Read(stream, takesPart);
  TKXString code;
  ::Read(stream, code);
  TKXMethodDesc* descriptor = TKXRegReviewHierarchy::FindMethodDesc(code.c_str());
  if (!descriptor) throw EKXException(TKXString("neexistující identifikátor descriptoru metody"_cp) + " [" + code + "]");
  ::Read(stream, code);
  TKXMVariant* variant = TKXRegReviewHierarchy::FindVariant(code.c_str());
  if (!variant) throw EKXException(TKXString("neexistující identifikátor varianty metody"_cp) + " [" + code + "]");
  // Members change only from here on, after both codes were found, so an unknown code leaves the
  // method as it was.
  takesPart_ = takesPart;
  descriptor_ = descriptor;
  if (variant->change || !data_.IsEmpty()) {
    // A method read from a stream has no earlier variant for the change routine to see.
    variant_ = nullptr;
    // With variant_ null this cannot return early, even for the variant the method had before; the
    // change routine runs before the stored values are read.
    SetVariant(variant);
    data_.Read(stream);
    return;
  }
  // Without a change routine the variant's fresh record would only be replaced by the one read
  // next, so it is made only when the stream gives none (an error record, an unknown class).
  variant_ = variant;
  try {
    data_.Read(stream);
  } catch (...) {
    // The exception goes on to the caller, but the method is left with a record of its variant's
    // class.
    if (data_.IsEmpty()) data_.SetDataClass(variant->dataClass);
    throw;
  }
  if (data_.IsEmpty()) data_.SetDataClass(variant->dataClass);
}

void TKXMethod::BasicAssign(TKXBasic* source) {
  auto* other = dynamic_cast<TKXMethod*>(source);
  if (!other || other == this) return;
  // A record that already has a class keeps it and receives only values.
  if (!data_.GetDataClass()) data_.SetDataClass(other->data_.GetDataClass());
  data_.Assign(&other->data_);
  takesPart_ = other->takesPart_;
  // Set directly and not through SetVariant, so no change routine runs.
  variant_ = other->variant_;
  descriptor_ = other->descriptor_;
}

void* TKXMethod::GetInternalData() { return static_cast<TKXDataObject*>(&data_); }

std::uint32_t TKXMethod::WriteGetSize() {
  // The size must stay in step with Write: a field added there has to be counted here too.
  const auto length = [](const char* code) { return std::uint32_t(code ? std::strlen(code) : 0); };
  return data_.WriteGetSize() + length(descriptor_ ? descriptor_->code : nullptr) +
         length(variant_ ? variant_->code : nullptr) + 10;
}

void TKXMethod::SetDescriptor(TKXMethodDesc* descriptor) {
  if (descriptor == descriptor_) return;
  // Set before the choice, because the helpers below judge variants by descriptor_.
  descriptor_ = descriptor;
  TKXMVariant* chosen = nullptr;
  // The present variant stays if the new slot offers it enabled; otherwise its counterpart by
  // firstId is tried, then the first enabled one.
  if (variant_) chosen = IsVariantAllowed(variant_) ? variant_ : MatchVariant(variant_);
  if (!chosen) chosen = FirstAllowedVariant();
  // Reached only when the slot is null or offers no variants, since FirstAllowedVariant falls back
  // on a disabled one.
  if (!chosen) throw EKXException("nelze provést nastavení descriptoru, protože nexistuje žádná varianta"_cp);
  SetVariant(chosen);
}

void TKXMethod::SetVariant(TKXMVariant* variant) {
  if (variant == variant_) return;
  TKXMVariant* previous = variant_;
  variant_ = variant;
  // The values must be saved before the record changes its class, and are assigned back
  // afterwards.
  const TKXDataClassObject kept(&data_);
  data_.SetDataClass(variant ? variant->dataClass : nullptr);
  if (!kept.IsEmpty()) data_.Assign(const_cast<TKXDataClassObject*>(&kept));
  // Runs last, so that the routine finds the new variant and the carried-over values in place.
  if (variant && variant->change) variant->change(this, previous);
}

void TKXMethod::AdoptValues(const TKXList* methods) {
  if (!methods) return;
  // Methods of other entries give their values during the walk, the match only after it, so its
  // values go on top. With the list X (other entry), A (same entry, other variant), B (same entry
  // and variant), Y, the values of X and then B are taken; the walk ends at B.
  TKXMethod* match = nullptr;
  for (std::uint16_t i = 0; i < methods->GetCount(); ++i) {
    auto* other = dynamic_cast<TKXMethod*>(methods->GetItem(i));
    if (!other || other == this) continue;
    if (!IsSameEntry(*other)) {
      TakeValuesOf(*other);
      continue;
    }
    match = other;
    if (other->variant_ == variant_) break;
  }
  if (match) TakeValuesOf(*match);
}

bool TKXMethod::IsVariantAllowed(const TKXMVariant* variant) const {
  if (!variant || !descriptor_ || IsDisabledHere(variant)) return false;
  const auto& offered = descriptor_->variants;
  return std::find(offered.begin(), offered.end(), variant) != offered.end();
}

TKXMVariant* TKXMethod::MatchVariant(const TKXMVariant* variant) const {
  if (!variant || !descriptor_) return nullptr;
  // For firstId 4 and a slot offering firstIds 2, 4, 4, the first enabled 4 is taken.
  for (TKXMVariant* candidate : descriptor_->variants)
    if (candidate->firstId == variant->firstId && !IsDisabledHere(candidate)) return candidate;
  return nullptr;
}

double TKXMethod::Compute(TKXDataObject* detail) {
  // Comes before the test for a routine, so a variant without one still leaves a result record of
  // its class beside the value 0.
  resultData_.SetDataClass(variant_ ? variant_->resultDataClass : nullptr);
  if (!variant_ || !variant_->compute) return 0.0;
  return variant_->compute(this, detail, &resultData_);
}

bool TKXMethod::IsSameEntry(const TKXMethod& other) const {
  return IsSameMethodEntry(descriptor_, other.descriptor_);
}

void TKXMethod::TakeValuesOf(TKXMethod& other) {
  data_.Assign(&other.data_);
  // The routine is told the variant the values came from, though this method's own variant has not
  // changed.
  if (variant_ && variant_->change) variant_->change(this, other.variant_);
}

bool TKXMethod::IsDisabledHere(const TKXMVariant* variant) const {
  // Without document or slot nothing counts as disabled.
  return document_ && descriptor_ && document_->IsVariantDisabled(variant, descriptor_->method);
}

TKXMVariant* TKXMethod::FirstAllowedVariant() const {
  if (!descriptor_ || descriptor_->variants.empty()) return nullptr;
  for (TKXMVariant* candidate : descriptor_->variants)
    if (!IsDisabledHere(candidate)) return candidate;
  // With all variants switched off the last one offered is taken, so a slot with variants never
  // leaves the method without one.
  return descriptor_->variants.back();
}
