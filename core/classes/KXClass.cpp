#include "core/classes/KXBasic.h"

#include "core/errors/KXException.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <cstring>

constinit std::vector<std::unique_ptr<_class_description>> TKXClass::class_registry;

namespace {

bool IsAncestorOrSelf(const _class_description* candidate, const _class_description* record) {
  for (const _class_description* r = record; r; r = r->parent)
    if (r == candidate) return true;
  return false;
}

// Links a record to its parent once the parent is registered. A link that would close a
// loop (a class named as its own ancestor) is never made, so every walk up a chain ends.
void LinkToParent(_class_description* record) {
  _class_description* parent = TKXClass::FindClass(record->parent_name);
  if (!parent || IsAncestorOrSelf(record, parent)) return;
  record->parent = parent;
  parent->children.push_back(record);
}

// Names from outside may be long or hold anything; a message shows only their beginning,
// with control bytes as "?".
TKXString QuotedName(const TKXString& name) {
  constexpr std::uint32_t kShown = 64;
  TKXString quoted("\"");
  for (std::uint32_t i = 0; i < std::min(name.Length(), kShown); ++i)
    quoted += static_cast<unsigned char>(name[i]) < 0x20 ? '?' : name[i];
  if (name.Length() > kShown) quoted += "...";
  quoted += "\"";
  return quoted;
}

[[noreturn]] void RaiseClassError(const char* text, const TKXString& name, const char* tail = "") {
  TKXString message(text);
  message += QuotedName(name);
  message += tail;
  throw EKXException(message);
}

// The registered record of exactly this name, compared without measuring the registered
// names; null for a name holding a 0 byte.
_class_description* RegisteredClassOfName(std::string_view name) {
  if (name.find('\0') != std::string_view::npos) return nullptr;
  for (const auto& r : TKXClass::class_registry)
    if (std::strncmp(r->name, name.data(), name.size()) == 0 && r->name[name.size()] == '\0') return r.get();
  return nullptr;
}

TKXString ClassNameText(std::string_view name) {
  TKXString text(std::uint32_t(name.size()), TKXString::kDefaultStep);
  if (!name.empty()) std::memcpy(text.Data(), name.data(), name.size());
  return text;
}

}  // namespace

_class_description* TKXClass::RegistryClass(const char* name, const char* parent_name, TKXCreateFunction create,
                                            TKXCopyFunction copy) {
  if (!name) return nullptr;
  if (_class_description* existing = FindClass(name)) return existing;
  class_registry.push_back(std::unique_ptr<_class_description>(
      new _class_description{name, parent_name, nullptr, {}, create, copy}));
  _class_description* record = class_registry.back().get();
  LinkToParent(record);
  for (const auto& r : class_registry)
    if (!r->parent) LinkToParent(r.get());
  return record;
}

_class_description* TKXClass::FindClass(const char* name) {
  if (!name) return nullptr;
  for (const auto& r : class_registry)
    if (std::strcmp(r->name, name) == 0) return r.get();
  return nullptr;
}

std::unique_ptr<TKXBasic> TKXClass::CreateChecked(const TKXString& name, const TKXClass& expected) {
  return CreateCheckedOfName(std::string_view(name.c_str(), name.Length()), expected);
}

// A name with a 0 byte inside is not the registered name its beginning spells. The text of the
// name is made only for a message.
std::unique_ptr<TKXBasic> TKXClass::CreateCheckedOfName(std::string_view name, const TKXClass& expected) {
  const TKXClass found(RegisteredClassOfName(name));
  if (found.IsNull()) RaiseClassError("Neznámá třída objektu "_cp, ClassNameText(name));
  if (found.desc_ != expected.desc_ && !found.IsParent(expected))
    RaiseClassError("Třída objektu "_cp, ClassNameText(name), " zde není přípustná"_cp);
  if (!found.desc_->create) RaiseClassError("Objekt třídy "_cp, ClassNameText(name), " nelze vytvořit"_cp);
  return std::unique_ptr<TKXBasic>(found.desc_->create());
}

TKXClass::TKXClass(const TKXBasic* object) : desc_(object ? object->_get_class_desc() : nullptr) {}

TKXClass::TKXClass(const char* name) : desc_(FindClass(name)) {}

TKXString TKXClass::GetName() const { return TKXString(desc_ ? desc_->name : ""); }

bool TKXClass::IsParent(const TKXClass& other) const {
  if (!desc_ || !other.desc_) return false;
  for (const _class_description* r = desc_->parent; r; r = r->parent)
    if (r == other.desc_) return true;
  return false;
}

bool TKXClass::IsChild(const TKXClass& other) const {
  if (!desc_ || !other.desc_) return false;
  std::vector<const _class_description*> pending(desc_->children.begin(), desc_->children.end());
  while (!pending.empty()) {
    const _class_description* r = pending.back();
    pending.pop_back();
    if (r == other.desc_) return true;
    pending.insert(pending.end(), r->children.begin(), r->children.end());
  }
  return false;
}

TKXBasic* TKXClass::CreateInstance() const { return desc_ && desc_->create ? desc_->create() : nullptr; }
