#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct SelItem;

// The basic unit prices of engineering structures (bridges, roads, pipelines, tracks,
// transformer stations): the appraiser chooses the structure's type, an object of the type and
// its construction characteristic, and the table gives the price in CZK per unit of measure.
// Every lookup takes the number of a code list first; only kIngCodeList names this table, any
// other answers as for a type not in the table.

inline constexpr std::uint32_t kIngCodeList = 17;
// Ends the type table and each object and construction list.
inline constexpr std::int32_t kIngEnd = -65534;

struct IngItem {
  std::int32_t id;
  const char* text;
};

// Texts are code page 1250; units carry the rich-text superscripts "{\super 2}" and
// "{\super 3}".
struct IngTypRecord {
  std::int32_t code;
  const char* name;
  const char* unit;
  const char* unitDescription;
  const char* objectLabel;
  // Null where the type names no construction characteristic.
  const char* constructionLabel;
  const IngItem* objects;
  const IngItem* constructions;
  // One price per object and construction, row by row by object; 0 where the combination does
  // not exist. Empty for the types whose prices the program does not ship: their price is
  // typed by the appraiser.
  std::span<const std::uint32_t> prices;
};

// The whole table, ended by the record of code kIngEnd.
const IngTypRecord* IngTypTable();

// Choice lists, ended by the end row and pointing at the table's texts; empty for another code
// list or a type not in the table.
std::vector<SelItem> IngTypSelItems(std::uint32_t codeList);
std::vector<SelItem> IngObjektSelItems(std::uint32_t codeList, std::int32_t type);
// The constructions priced for the object, in list order: none (the end row alone) where the
// type's prices are not shipped.
std::vector<SelItem> IngKonstrukceSelItems(std::uint32_t codeList, std::int32_t type, std::int32_t object);

// An object or construction id that the type lacks takes the first position. 0 for a type not
// in the table, a combination that does not exist or prices that are not shipped.
double IngUnitPrice(std::uint32_t codeList, std::int32_t type, std::int32_t object, std::int32_t construction);
// Null for a type not in the table (the construction label also where the type has none).
const char* IngObjektLabel(std::uint32_t codeList, std::int32_t type);
const char* IngKonstrukceLabel(std::uint32_t codeList, std::int32_t type);
// The unit description; plain text has its first square superscript, or failing that its first
// cubic one, written as a plain digit. None for a type not in the table.
std::optional<std::string> IngUnitText(std::uint32_t codeList, std::int32_t type, bool plain);
