#pragma once

#include <cstdint>

// A row of a cadastre code list: the program's own code, the cadastre's code and code text,
// the text offered to the user and its short form. The row whose texts are null ends a list.
struct KnCodeRow {
  std::uint32_t code;
  std::uint32_t knCode;
  const char* codeText;
  const char* text;
  const char* shortText;
};

// Kinds of ownership, in display order. An owner's "TypVlastnictviCodeEx" holds the code as
// listed; its "TypVlastnictviCode" holds 7 (MCP) as 2 (SJ). Codes 3 to 6 are additional
// co-ownership of a parcel, building, unit or building right.
extern const KnCodeRow LvOwnershipKinds[9];

// Kinds of building offered for "TypStavbyCode", with the cadastre's code of each.
extern const KnCodeRow LvBuildingKinds[6];

// The ownership kinds the program tells apart by their code in "TypVlastnictviCode".
constexpr std::uint32_t kNaturalPerson = 0;
constexpr std::uint32_t kLegalEntity = 1;
constexpr std::uint32_t kSpouses = 2;

// The building kinds by their code in "TypStavbyCode" (and "TypStavbyCodeEx").
constexpr std::uint32_t kWithHouseNumber = 0;
constexpr std::uint32_t kWithRegistrationNumber = 1;
constexpr std::uint32_t kWithoutNumber = 2;
constexpr std::uint32_t kUnderConstruction = 3;
