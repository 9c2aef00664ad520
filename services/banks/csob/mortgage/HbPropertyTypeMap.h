#pragma once

#include <cstddef>
#include <cstdint>

// The bank's basic and supplementary property type codes of the program's property type
// ("Titulni strana.Typ nemovitosti").
struct HbPropertyTypeRow {
  std::int32_t key;
  const char* basicType;
  const char* supplementaryType;
};

inline constexpr std::size_t kHbPropertyTypeCount = 66;
// The rows, ended by a row whose texts are null.
extern const HbPropertyTypeRow HbPropertyTypeMap[kHbPropertyTypeCount + 1];

struct HbPropertyTypeFind {
  const HbPropertyTypeRow* row;
  std::size_t index;
};

// The row of the key (its low 16 bits compared) and its index; null and the number of rows when
// the key is absent.
HbPropertyTypeFind FindHbCodeRow(std::uint16_t key);
