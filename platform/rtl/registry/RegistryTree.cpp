/*
 * Provides the in-memory key tree: name comparison, name checks, time stamps, and lookup,
 * insertion and removal. Sub-keys are kept sorted by CompareNames, and both lookup and insertion
 * search by halving, so they depend on that order and on names being unique without regard to
 * case. Values stay in their own order and are searched one by one. Lookups return pointers into
 * the tree's lists, which adding or removing entries there can invalidate.
 */
#include "platform/rtl/registry/RegistryTree.h"

#include "platform/rtl/text/Cp1250.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

namespace reg {

namespace {

// Each code page 1250 byte folded as Unicode folds its character. A character whose folded
// form the code page lacks stays as it is.
std::array<unsigned char, 256> BuildFoldTable() {
  std::array<unsigned char, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    const char16_t folded = QChar(cp1250::ToUnicode(byte)).toCaseFolded().unicode();
    const char back = cp1250::FromUnicode(folded);
    // A replacement byte is a real answer only when the folded character is itself "?". Otherwise
    // the code page has no such character and the byte keeps its own value.
    const bool representable = back != cp1250::kReplacement || folded == u'?';
    table[byte] = static_cast<unsigned char>(representable ? back : char(byte));
  }
  return table;
}

unsigned char Fold(char c) {
  static const std::array<unsigned char, 256> table = BuildFoldTable();
  // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
  return table[static_cast<unsigned char>(c)];
}

// Seconds between 1601-01-01 and 1970-01-01.
constexpr std::uint64_t kEpochDifference = 11644473600ull;

template <typename Key>
auto FindIn(Key& key, std::string_view keyName) -> decltype(&key.subkeys[0]) {
  // The search stops at the first name not less than the wanted one, which may be a different
  // name: looking for "Beta" among "Alpha" and "Gamma" stops at "Gamma". Hence the SameName check.
  const auto it = std::lower_bound(
      key.subkeys.begin(), key.subkeys.end(), keyName,
      [](const TRegKey& k, std::string_view name) { return CompareNames(k.name, name) < 0; });
  return it != key.subkeys.end() && SameName(it->name, keyName) ? &*it : nullptr;
}

}  // namespace

// Orders by folded byte values, not by a language's alphabet. When one name begins the other, the
// shorter comes first: "Soft" before "Software". Sorting, lookup and insertion must all use this
// one order, or sub-keys could no longer be found.
int CompareNames(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const unsigned char x = Fold(a[i]);
    const unsigned char y = Fold(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareNames(a, b) == 0;
}

// The registry calls take names as 0-terminated texts: a name holding a 0 byte could never be
// named again.
bool IsValidKeyName(std::string_view name) {
  // A backslash would be split as a path separator. The explicit length 2 keeps the 0 byte in the
  // searched set, where it would otherwise end the text.
  return !name.empty() && name.size() <= kMaxKeyNameLength &&
         name.find_first_of(std::string_view("\\\0", 2)) == std::string_view::npos;
}

bool IsValidValueName(std::string_view name) {
  // An empty name passes, unlike for keys: it is the key's default value on the platform.
  return name.size() <= kMaxValueNameLength && name.find('\0') == std::string_view::npos;
}

std::uint64_t FileTimeNow() {
  const auto since1970 = std::chrono::duration_cast<std::chrono::nanoseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  // Counts steps of 100 nanoseconds since 1601. One second after the start of 1970 gives 10000000
  // steps plus the offset 116444736000000000, so 116444736010000000.
  return std::uint64_t(since1970.count()) / 100 + kEpochDifference * 10000000ull;
}

TRegValue* TRegKey::FindValue(std::string_view valueName) {
  return const_cast<TRegValue*>(std::as_const(*this).FindValue(valueName));
}

const TRegValue* TRegKey::FindValue(std::string_view valueName) const {
  const auto it = std::find_if(values.begin(), values.end(),
                               [&](const TRegValue& v) { return SameName(v.name, valueName); });
  return it != values.end() ? &*it : nullptr;
}

TRegKey* TRegKey::FindSubkey(std::string_view keyName) { return FindIn(*this, keyName); }

const TRegKey* TRegKey::FindSubkey(std::string_view keyName) const {
  return FindIn(*this, keyName);
}

TRegKey* TRegKey::Find(const std::vector<AnsiString>& path) {
  return const_cast<TRegKey*>(std::as_const(*this).Find(path));
}

const TRegKey* TRegKey::Find(const std::vector<AnsiString>& path) const {
  const TRegKey* key = this;
  // An empty path leaves the loop unused and returns this key itself.
  for (const AnsiString& name : path) {
    key = key->FindSubkey(name);
    if (!key) return nullptr;
  }
  return key;
}

TRegKey& TRegKey::AddSubkey(std::string_view keyName, std::uint64_t time) {
  const auto it = std::lower_bound(
      subkeys.begin(), subkeys.end(), keyName,
      [](const TRegKey& k, std::string_view name) { return CompareNames(k.name, name) < 0; });
  // No check is made for an existing name, so the caller must have looked first; DecodeTree would
  // refuse a saved file with a duplicate. The returned reference holds until this list of sub-keys
  // changes again.
  return *subkeys.insert(it, TRegKey{AnsiString(keyName), time, {}, {}});
}

bool TRegKey::RemoveSubkey(std::string_view keyName) {
  const TRegKey* found = FindSubkey(keyName);
  if (!found) return false;
  // Subtracting the start of the list turns the found pointer into an index for erase. The
  // remaining keys keep their order, so no new sort is needed.
  subkeys.erase(subkeys.begin() + (found - subkeys.data()));
  return true;
}

bool TRegKey::RemoveValue(std::string_view valueName) {
  const TRegValue* found = FindValue(valueName);
  if (!found) return false;
  values.erase(values.begin() + (found - values.data()));
  return true;
}

}  // namespace reg
