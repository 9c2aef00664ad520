#include "appraisal/review/model/PosudekObject.h"

#include "core/data/KXItemKey.h"
#include "core/data/KXList.h"
#include "core/data/KXStreamIO.h"
#include "core/errors/KXException.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/records/ObjectPartRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/MethodEntry.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/ValuationPass.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

_class_description* TKXObject::class_desc = nullptr;

namespace {

// The methods of a record read from outside: every element must be a method.
void RequireMethods(TKXList& methods) {
  for (std::uint16_t i = 0; i < methods.GetCount(); ++i)
    if (!dynamic_cast<TKXMethod*>(methods.GetItem(i)))
      throw EKXException(TKXString("seznam metod objektu obsahuje objekt třídy ["_cp) + methods.GetItem(i)->GetName() +
                         "]");
}

// The variant of the method's descriptor with the code of the method's variant, or null.
const TKXMVariant* DescriptorVariantLike(const TKXMethod& method) {
  if (!method.GetDescriptor() || !method.GetVariant()) return nullptr;
  for (const TKXMVariant* candidate : method.GetDescriptor()->variants)
    if (std::strcmp(candidate->code, method.GetVariant()->code) == 0) return candidate;
  return nullptr;
}

// The first descriptor of the section that fills a slot of the method's entry, or null.
TKXMethodDesc* SectionDescriptorLike(const TKXMSection* section, const TKXMethod& method) {
  if (!section) return nullptr;
  for (TKXMethodDesc* descriptor : section->methodDescs)
    if (IsSameMethodEntry(descriptor, method.GetDescriptor())) return descriptor;
  return nullptr;
}

void Append(TKXList& list, std::unique_ptr<TKXMethod> method) {
  list.Insert(method.get());
  method.release();
}

}  // namespace

void TKXObject::RegisterClass() { class_desc = TKXClass::RegistryClass("TKXObject", "TKXBasic", CreateObj, CopyObj); }

TKXBasic* TKXObject::CreateObj() { return new TKXObject; }

TKXBasic* TKXObject::CopyObj(const TKXBasic* source) {
  const auto* object = dynamic_cast<const TKXObject*>(source);
  return object ? new TKXObject(*object) : nullptr;
}

TKXObject::TKXObject() : data_(&DC_OBJECT) {}

TKXObject::TKXObject(TKXReview* document, TKXMSection* section) : document_(document), data_(&DC_OBJECT) {
  RebuildMethods(section);
}

TKXObject::TKXObject(const TKXObject& other)
    : TKXBasic(other),
      document_(other.document_),
      section_(other.section_),
      data_(other.data_),
      storedByte_(other.storedByte_) {
  AdoptMethods();
}

TKXObject::~TKXObject() = default;

_class_description* TKXObject::_get_class_desc() const { return class_desc; }

bool TKXObject::IsConsistent(TKXConsistList& list) {
  bool result = false;
  for (std::uint16_t i = 0; i < MethodCount(); ++i)
    if (TKXMethod* method = GetMethod(i); method->TakesPart()) result = method->IsConsistent(list);
  return result;
}

void TKXObject::Write(TStream* stream) {
  ::Write(stream, std::uint8_t(0));
  ::Write(stream, storedByte_);
  data_.Write(stream);
}

void TKXObject::Read(TStream* stream) {
  std::uint8_t version = 0;
  ::Read(stream, version);
  if (version != 0) throw EKXException("chybná verze třídy TKXObject"_cp);
  ::Read(stream, storedByte_);
  data_.Read(stream);
  // Everything below relies on the record being a valued object's with its bundle of methods.
  if (data_.GetDataClass() != &DC_OBJECT) {
    data_.SetDataClass(&DC_OBJECT);
    throw EKXException("chybná verze třídy TKXObject"_cp);
  }
  RequireMethods(Methods());
  for (std::uint16_t i = 0; i < MethodCount(); ++i) GetMethod(i)->SetObject(this);
  if (MethodCount() == 0) return;
  if (const TKXMVariant* variant = DescriptorVariantLike(*GetMethod(0)))
    data_.SetWord("Variant index", variant->variantIndex);
}

// The section of the same code in the document's methodology; without one (or without
// document) the other's section, and an unbound other's methods are kept as copied.
void TKXObject::BasicAssign(TKXBasic* source) {
  auto* other = dynamic_cast<TKXObject*>(source);
  if (!other || other == this) return;
  document_ = other->document_;
  TKXMSection* section = other->section_;
  if (section && document_ && document_->GetMethodology())
    if (TKXMSection* same = document_->GetMethodology()->FindSection(section->code)) section = same;
  for (std::uint16_t i = 0; i < other->MethodCount(); ++i)
    Append(Methods(), std::unique_ptr<TKXMethod>(static_cast<TKXMethod*>(other->GetMethod(i)->Duplicate())));
  AdoptMethods();
  if (section) RebuildMethods(section);
  AssignData(other);
}

void* TKXObject::GetInternalData() { return static_cast<TKXDataObject*>(&data_); }

std::uint32_t TKXObject::WriteGetSize() { return data_.WriteGetSize() + 2; }

void TKXObject::SetReview(TKXReview* document) {
  document_ = document;
  const TKXString& name = data_.GetString("Section id");
  TKXMReview* methodology = document ? document->GetMethodology() : nullptr;
  TKXMSection* section = methodology ? methodology->FindSectionByName(name.c_str()) : nullptr;
  if (!section)
    throw EKXException(TKXString("objekt posudku \""_cp) + data_.GetString("Name") + TKXString("\" patří do sekce ["_cp) + name +
                       TKXString("], kterou metodika posudku nemá."_cp));
  RebuildReadMethods(section);
  SetDocument(document);
}

// Should a slot fail (a descriptor without variants), the object keeps its old methods.
void TKXObject::RebuildMethods(TKXMSection* section) {
  TKXList old;
  old.ExtractFrom(&Methods(), false);
  try {
    if (section)
      for (TKXMethodDesc* descriptor : section->methodDescs) Append(Methods(), MakeMethod(descriptor, old));
  } catch (...) {
    Methods().ExtractFrom(&old, true);
    throw;
  }
  section_ = section;
  data_.SetString("Section id", section ? section->name : "");
}

// A read method whose slot's new method would be its copy over its variant's defaults stays
// as it is: making each method a second time cost as much as reading it. Every slot is decided
// before a method moves, since the slots made anew take values from all old methods.
void TKXObject::RebuildReadMethods(TKXMSection* section) {
  TKXList old;
  old.ExtractFrom(&Methods(), false);
  std::vector<std::unique_ptr<TKXMethod>> made;
  std::vector<TKXMethod*> kept;
  try {
    for (TKXMethodDesc* descriptor : section->methodDescs) {
      TKXMethod* same = MethodKeptForSlot(descriptor, old);
      if (same && std::find(kept.begin(), kept.end(), same) != kept.end()) same = nullptr;
      kept.push_back(same);
      made.push_back(same ? nullptr : MakeMethod(descriptor, old));
    }
  } catch (...) {
    Methods().ExtractFrom(&old, true);
    throw;
  }
  for (std::size_t slot = 0; slot < kept.size(); ++slot) {
    if (!kept[slot]) {
      Append(Methods(), std::move(made[slot]));
      continue;
    }
    old.Extract(kept[slot]);
    KeepMethodForSlot(*kept[slot], section->methodDescs[slot]);
    Append(Methods(), std::unique_ptr<TKXMethod>(kept[slot]));
  }
  section_ = section;
  data_.SetString("Section id", section->name);
}

TKXMethod* TKXObject::MethodKeptForSlot(TKXMethodDesc* descriptor, const TKXList& old) {
  TKXMethod* first = nullptr;
  std::uint16_t at = 0;
  for (; at < old.GetCount() && !first; ++at) {
    auto* previous = static_cast<TKXMethod*>(old.GetItem(at));
    if (IsSameMethodEntry(descriptor, previous->GetDescriptor())) first = previous;
  }
  // The slot's method will be owned by the object.
  if (!first || old.IsReference(std::uint16_t(at - 1))) return nullptr;
  TKXMethod slot(this);
  slot.descriptor_ = descriptor;
  TKXMVariant* variant = first->GetVariant();
  if (!slot.IsVariantAllowed(variant) || variant->change || !variant->dataClass) return nullptr;
  // A new method starts with the first variant the slot allows, whose change routine would run.
  const TKXMVariant* start = slot.FirstAllowedVariant();
  if (!start || start->change) return nullptr;
  const TKXDataClassObject& record = first->GetData();
  return record.GetDataClass() == variant->dataClass && record.IsAssignedWhole() ? first : nullptr;
}

void TKXObject::KeepMethodForSlot(TKXMethod& method, TKXMethodDesc* descriptor) {
  method.descriptor_ = descriptor;
  method.takesPart_ = method.takesPart_ || descriptor->alwaysTakesPart;
  method.matched_ = false;
  method.object_ = this;
  method.document_ = document_;
  method.resultData_.SetDataClass(nullptr);
}

void TKXObject::AssignData(TKXObject* other) {
  if (!other || other == this) return;
  data_.Assign(&other->data_);
  AdoptMethods();
  for (std::uint16_t i = 0; i < MethodCount(); ++i) GetMethod(i)->AdoptValues(&other->Methods());
}

void TKXObject::CopyContentFrom(TKXObject* other) {
  if (!other || other == this) return;
  data_.SetString("Name", other->data_.GetString("Name"));
  data_.SetRichString("Description", other->data_.GetRichString("Description"));
  for (std::uint16_t i = 0; i < MethodCount(); ++i) GetMethod(i)->matched_ = false;
  for (std::uint16_t i = 0; i < other->MethodCount(); ++i) CopyMethodContent(*other->GetMethod(i));
  for (std::uint16_t i = 0; i < MethodCount(); ++i) {
    TKXMethod* own = GetMethod(i);
    if (own->matched_) continue;
    for (std::uint16_t j = 0; j < other->MethodCount(); ++j) own->data_.Assign(&other->GetMethod(j)->data_);
  }
}

double TKXObject::TotalValue() {
  // In a valuation pass the appraisal stays as it is: an object computed once keeps its value.
  TValuationPass* pass = TValuationPass::Of(document_);
  if (pass)
    if (const std::optional<double> known = pass->ObjectValue(this)) return *known;
  double sum = 0.0;
  for (std::uint16_t i = 0; i < MethodCount(); ++i) {
    TKXMethod* method = GetMethod(i);
    if (!method->TakesPart()) continue;
    // Only the value counts here: the method's detail figures are left out.
    sum += method->Compute(nullptr);
  }
  const double value = RoundHalfUp(sum);
  if (pass) pass->RememberObjectValue(this, value);
  return value;
}

TKXList& TKXObject::Methods() { return *ItemKey<"Methods">().GetBundle(data_); }

std::uint16_t TKXObject::MethodCount() { return Methods().GetCount(); }

TKXMethod* TKXObject::GetMethod(std::uint16_t index) {
  TKXList& methods = Methods();
  return index < methods.GetCount() ? static_cast<TKXMethod*>(methods.GetItem(index)) : nullptr;
}

void TKXObject::SetDocument(TKXReview* document) {
  document_ = document;
  for (std::uint16_t i = 0; i < MethodCount(); ++i) GetMethod(i)->SetDocument(document);
}

void TKXObject::AdoptMethods() {
  for (std::uint16_t i = 0; i < MethodCount(); ++i) {
    TKXMethod* method = GetMethod(i);
    method->SetObject(this);
    method->SetDocument(document_);
  }
}

// The variant of the old method of the slot's entry that the new method allows, or one that
// may replace it; a later old method of the entry may still replace a choice that was not
// allowed.
std::unique_ptr<TKXMethod> TKXObject::MakeMethod(TKXMethodDesc* descriptor, const TKXList& old) {
  auto method = std::make_unique<TKXMethod>(this);
  method->SetDescriptor(descriptor);
  TKXMVariant* chosen = nullptr;
  bool takesPart = false;
  for (std::uint16_t i = 0; i < old.GetCount(); ++i) {
    auto* previous = static_cast<TKXMethod*>(old.GetItem(i));
    if (!method->IsSameEntry(*previous)) continue;
    chosen = previous->GetVariant();
    takesPart = previous->TakesPart();
    if (method->IsVariantAllowed(chosen)) break;
    chosen = method->MatchVariant(chosen);
  }
  if (!chosen) chosen = method->FirstAllowedVariant();
  method->SetVariant(chosen);
  method->SetTakesPart(takesPart || descriptor->alwaysTakesPart);
  method->AdoptValues(&old);
  return method;
}

void TKXObject::CopyMethodContent(TKXMethod& source) {
  TKXMethodDesc* descriptor = SectionDescriptorLike(section_, source);
  if (!descriptor) return;
  TKXMethod* own = FindMethodOfEntry(source);
  if (!own) {
    auto made = std::make_unique<TKXMethod>(this);
    made->SetDescriptor(descriptor);
    own = made.get();
    Append(Methods(), std::move(made));
  }
  if (TKXMVariant* variant = own->MatchVariant(source.GetVariant())) own->SetVariant(variant);
  own->data_.Assign(&source.data_);
  own->matched_ = true;
}

TKXMethod* TKXObject::FindMethodOfEntry(const TKXMethod& like) {
  for (std::uint16_t i = 0; i < MethodCount(); ++i)
    if (GetMethod(i)->IsSameEntry(like)) return GetMethod(i);
  return nullptr;
}
