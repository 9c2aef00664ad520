#pragma once

#include "platform/rtl/registry/RegistryTree.h"

#include <string>
#include <string_view>

// The file of one root key. All numbers are little-endian.
//
//   file  = magic "TaxaroRg" (8 bytes), format version u32 (1), key (the root, without name)
//   key   = last write time u64 (FILETIME count), value count u32, value*,
//           sub-key count u32, (name length u32, name bytes, key)*
//   value = name length u32, name bytes, type u32, data length u32, data bytes
//
// Names are code page 1250 bytes without a terminating 0; data is stored byte for byte.
// Sub-keys are written in the order of their names, values in their own order. Nothing may
// follow the root key.
namespace reg {

std::string EncodeTree(const TRegKey& root);

// Reads a whole file. False when it is not one: a count or length larger than what remains,
// a name the store would not accept, two names that differ only in case, nesting deeper than
// the store allows, or bytes left over.
bool DecodeTree(std::string_view bytes, TRegKey& root);

}  // namespace reg
