/*
 * Collects the objects that describe methodologies and finds them again by text. Each constructor
 * appends its object to the registry that is current at that moment, and the static lookups scan
 * that same registry from the front. Installing another registry redirects both but moves no
 * entries, so objects made earlier are not found until their registry is current again. Clear
 * likewise empties the current one alone.
 */
#include "appraisal/document/methodology/MethodologyRegistry.h"

#include "core/data/KXDataClassObject.h"

#include <cstring>
#include <utility>

namespace {

// Null means the program's own registry. The constant initialiser is in place before any
// constructor of a static object runs, so Current can read it that early.
TKXRegReviewHierarchy* installed = nullptr;

// An entry registered without a text never matches; strcmp must not be given a null pointer.
bool SameCode(const char* registered, const char* wanted) {
  return registered && std::strcmp(registered, wanted) == 0;
}

// The first entry whose text, as the member gives it, equals the wanted one.
template <class T, class Member>
T* FindFirst(const std::vector<T*>& entries, Member member, const char* wanted) {
  if (!wanted) return nullptr;
  for (T* entry : entries)
    if (SameCode(entry->*member, wanted)) return entry;
  return nullptr;
}

// The swap empties the registry's array before the first delete, so a destructor that searched it
// would find no half-deleted entries.
template <class T>
void DeleteAll(std::vector<T*>& entries) {
  std::vector<T*> taken;
  taken.swap(entries);
  for (T* entry : taken) delete entry;
}

}  // namespace

TKXRegReviewHierarchy& TKXRegReviewHierarchy::Current() {
  static TKXRegReviewHierarchy program;
  return installed ? *installed : program;
}

TKXRegReviewHierarchy* TKXRegReviewHierarchy::Install(TKXRegReviewHierarchy* registry) {
  return std::exchange(installed, registry);
}

TKXMReview* TKXRegReviewHierarchy::FindMethodology(const char* code) {
  return FindFirst(Current().methodologies_, &TKXMReview::code, code);
}

TKXMSection* TKXRegReviewHierarchy::FindSection(const char* name) {
  return FindFirst(Current().sections_, &TKXMSection::name, name);
}

TKXMethodDesc* TKXRegReviewHierarchy::FindMethodDesc(const char* code) {
  return FindFirst(Current().methodDescs_, &TKXMethodDesc::code, code);
}

TKXMVariant* TKXRegReviewHierarchy::FindVariant(const char* code) {
  return FindFirst(Current().variants_, &TKXMVariant::code, code);
}

// Variants whose owned flag is clear are records of their modules and stay valid.
void TKXRegReviewHierarchy::Clear() {
  TKXRegReviewHierarchy& registry = Current();
  DeleteAll(registry.methodologies_);
  DeleteAll(registry.sections_);
  DeleteAll(registry.methodDescs_);
  DeleteAll(registry.methods_);
  // Variants cannot go through DeleteAll, since those with a clear owned flag must only be dropped
  // from the array.
  std::vector<TKXMVariant*> variants;
  variants.swap(registry.variants_);
  for (TKXMVariant* variant : variants)
    if (variant->owned) delete variant;
}

TKXMVariant::TKXMVariant(const char* code, std::uint16_t firstId, std::uint16_t secondId, const char* caption,
                         const char* description, const char* groupCaption, std::uint8_t variantIndex,
                         TKXDataClass* dataClass, TKXDataClass* resultDataClass, TKXVariantCheckRoutine check,
                         TKXVariantFrameRoutine frame, TKXVariantComputeRoutine compute, bool owned,
                         TKXVariantChangeRoutine change)
    : code(code),
      caption(caption),
      description(description),
      groupCaption(groupCaption),
      firstId(firstId),
      secondId(secondId),
      variantIndex(variantIndex),
      owned(owned),
      dataClass(dataClass),
      resultDataClass(resultDataClass),
      check(check),
      frame(frame),
      compute(compute),
      change(change) {
  // The registry keeps the bare address and no destructor takes it out again, so the object must
  // outlive its entry. A variant passed as owned has to come from new, because Clear deletes it.
  TKXRegReviewHierarchy::Current().variants_.push_back(this);
}

TKXMMethod::TKXMMethod(const char* caption, std::uint16_t id, const char* description)
    : caption(caption), description(description), id(id) {
  TKXRegReviewHierarchy::Current().methods_.push_back(this);
}

TKXMethodDesc::TKXMethodDesc(const char* code, const char* caption, const SelItem* variantItems)
    : variantItems(variantItems), code(code), caption(caption) {
  TKXRegReviewHierarchy::Current().methodDescs_.push_back(this);
}

// The three arrays run in parallel: index i gives a variant and the texts shown for it in this
// slot. Append to them together; the variant's own caption stays as it is.
void TKXMethodDesc::AddVariant(TKXMVariant* variant, const char* caption, const char* description) {
  variants.push_back(variant);
  captions.push_back(caption);
  descriptions.push_back(description);
}

TKXMSection::TKXMSection(const char* name, const char* code, const char* caption, const char* caption2)
    : name(name), caption(caption), caption2(caption2), code(code) {
  TKXRegReviewHierarchy::Current().sections_.push_back(this);
}

TKXMReview::TKXMReview(std::int32_t id, const char* code, const char* name, const char* description,
                       TKXPrepareDataRoutine prepareData)
    : id(id), code(code), name(name), description(description), prepareData(prepareData) {
  TKXRegReviewHierarchy::Current().methodologies_.push_back(this);
}

// Defined here because the prototypes' unique_ptr members need the complete TKXDataClassObject,
// which the header only declares.
TKXMReview::~TKXMReview() = default;

TKXMSection* TKXMReview::FindSection(const char* code) const {
  return FindFirst(sections, &TKXMSection::code, code);
}

TKXMSection* TKXMReview::FindSectionByName(const char* name) const {
  return FindFirst(sections, &TKXMSection::name, name);
}

// Calling this again replaces both prototypes and deletes the earlier ones, so pointers taken from
// them become invalid. The classes themselves are only referenced, not owned.
void TKXMReview::SetDataClasses(TKXDataClass* rootClass, TKXDataClass* staticClass) {
  rootDataClass = rootClass;
  rootPrototype.reset(rootClass ? new TKXDataClassObject(rootClass) : nullptr);
  staticDataClass = staticClass;
  staticPrototype.reset(staticClass ? new TKXDataClassObject(staticClass) : nullptr);
}
