/*
 * Turns a key tree into one byte string and back. Encoding appends numbers, byte strings and
 * sub-keys to a growing string, calling itself for each level. Decoding walks the same layout with
 * a reader that drops bytes from its front as it goes, so both sides must keep the same field
 * order. A false result from a step ends the decoding at once and may leave the tree half filled,
 * so the caller must discard it.
 */
#include "platform/rtl/registry/RegistryFormat.h"

#include <algorithm>
#include <vector>

namespace reg {

namespace {

constexpr char kMagic[8] = {'T', 'a', 'x', 'a', 'r', 'o', 'R', 'g'};
constexpr std::uint32_t kVersion = 1;
// The smallest encodings, to bound a count by what remains. Records are still added one by
// one as they are read, so a claimed count never allocates ahead of the bytes.
constexpr std::size_t kMinValueSize = 4 + 4 + 4;
// Name length, one name byte because an empty key name is refused, write time and the two counts:
// 21 bytes.
constexpr std::size_t kMinSubkeySize = 4 + 1 + 8 + 4 + 4;

void PutU32(std::string& out, std::uint32_t value) {
  // Shifting makes the bytes independent of the host's own order: 0x01020304 is written as 04 03
  // 02 01.
  for (int i = 0; i < 4; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

void PutU64(std::string& out, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

void PutBytes(std::string& out, std::string_view bytes) {
  PutU32(out, std::uint32_t(bytes.size()));
  out.append(bytes);
}

void PutKey(std::string& out, const TRegKey& key) {
  PutU64(out, key.lastWrite);
  PutU32(out, std::uint32_t(key.values.size()));
  for (const TRegValue& value : key.values) {
    PutBytes(out, value.name);
    PutU32(out, value.type);
    PutBytes(out, value.data);
  }
  PutU32(out, std::uint32_t(key.subkeys.size()));
  for (const TRegKey& subkey : key.subkeys) {
    PutBytes(out, subkey.name);
    PutKey(out, subkey);
  }
}

class TReader {
 public:
  explicit TReader(std::string_view bytes) : rest_(bytes) {}

  bool AtEnd() const { return rest_.empty(); }
  std::size_t Remaining() const { return rest_.size(); }

  bool Skip(std::string_view expected) {
    // substr shortens itself to what is left, so input shorter than the expected text compares
    // unequal instead of throwing.
    if (rest_.substr(0, expected.size()) != expected) return false;
    rest_.remove_prefix(expected.size());
    return true;
  }

  bool U32(std::uint32_t& value) {
    std::uint64_t wide = 0;
    if (!Number(4, wide)) return false;
    value = std::uint32_t(wide);
    return true;
  }

  bool U64(std::uint64_t& value) { return Number(8, value); }

  // A length-prefixed byte string of at most `limit` bytes.
  bool Bytes(std::size_t limit, std::string& out) {
    std::uint32_t length = 0;
    // The length is checked against the remaining bytes before anything is copied. On failure its
    // own four bytes are already consumed, so the reader cannot be used to try again.
    if (!U32(length) || length > limit || length > rest_.size()) return false;
    out.assign(rest_.data(), length);
    rest_.remove_prefix(length);
    return true;
  }

  // A count of records that each take at least `recordSize` bytes.
  bool Count(std::size_t recordSize, std::uint32_t& count) {
    // Dividing avoids the overflow that multiplying a claimed count could cause. With 100 bytes
    // left and 21 per record, a count of 4 passes and 5 fails.
    return U32(count) && count <= rest_.size() / recordSize;
  }

 private:
  bool Number(int width, std::uint64_t& value) {
    if (rest_.size() < std::size_t(width)) return false;
    value = 0;
    // The cast through uint8_t matters where char is signed: a byte 0xFF would otherwise extend
    // into all the higher bits.
    for (int i = 0; i < width; ++i) value |= std::uint64_t(std::uint8_t(rest_[i])) << (8 * i);
    rest_.remove_prefix(std::size_t(width));
    return true;
  }

  std::string_view rest_;
};

// Sorting first keeps the check for names that differ only in case from growing with the
// square of a hostile count.
template <typename Item>
bool HasDuplicateNames(const std::vector<Item>& items) {
  std::vector<std::string_view> names;
  names.reserve(items.size());
  for (const Item& item : items) names.push_back(item.name);
  std::sort(names.begin(), names.end(),
            [](std::string_view a, std::string_view b) { return CompareNames(a, b) < 0; });
  return std::adjacent_find(names.begin(), names.end(), SameName) != names.end();
}

bool ReadValues(TReader& reader, TRegKey& key) {
  std::uint32_t count = 0;
  if (!reader.Count(kMinValueSize, count)) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    TRegValue& value = key.values.emplace_back();
    if (!reader.Bytes(kMaxValueNameLength, value.name) || !IsValidValueName(value.name) ||
        !reader.U32(value.type) || !reader.Bytes(kMaxValueSize, value.data))
      return false;
  }
  return !HasDuplicateNames(key.values);
}

bool ReadKey(TReader& reader, TRegKey& key, std::size_t depth) {
  if (!reader.U64(key.lastWrite) || !ReadValues(reader, key)) return false;
  std::uint32_t count = 0;
  if (!reader.Count(kMinSubkeySize, count)) return false;
  // The root has depth 0. A key at kMaxDepth may exist but may not have sub-keys, which also
  // bounds the recursion on a crafted file.
  if (count != 0 && depth == kMaxDepth) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    TRegKey& subkey = key.subkeys.emplace_back();
    if (!reader.Bytes(kMaxKeyNameLength, subkey.name) || !IsValidKeyName(subkey.name) ||
        !ReadKey(reader, subkey, depth + 1))
      return false;
  }
  // FindSubkey searches by halving and needs this order. A file with its sub-keys in another order
  // is therefore accepted and put right here.
  std::sort(key.subkeys.begin(), key.subkeys.end(), [](const TRegKey& a, const TRegKey& b) {
    return CompareNames(a.name, b.name) < 0;
  });
  return !HasDuplicateNames(key.subkeys);
}

}  // namespace

std::string EncodeTree(const TRegKey& root) {
  std::string out(kMagic, sizeof kMagic);
  PutU32(out, kVersion);
  PutKey(out, root);
  return out;
}

bool DecodeTree(std::string_view bytes, TRegKey& root) {
  TReader reader(bytes);
  std::uint32_t version = 0;
  root = TRegKey{};
  // The checks run from left to right and stop at the first failure, so the version is known
  // before a key is read.
  return reader.Skip(std::string_view(kMagic, sizeof kMagic)) && reader.U32(version) &&
         version == kVersion && ReadKey(reader, root, 0) && reader.AtEnd();
}

}  // namespace reg
