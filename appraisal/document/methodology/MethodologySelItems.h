#pragma once

#include <cstdint>
#include <vector>

struct SelItem;
struct TBankMethodology;

// The bank methodologies offered for "Titulni strana.Metodika", grouped by bank: a row
// kSelItemGroupStart opens a group and carries its caption, kSelItemGroupEnd closes it, and
// kSelItemEnd ends the table. Every registered bank's entries in registration order, by their
// names in the list; a code two banks list (42) appears under both groups. Built again after a
// bank is registered, so a pointer kept across a registration goes stale.
const SelItem* MethodologySelItems();

// A grouped list of the registered banks' entries as above, each named by nameOf; an entry
// whose name is null is left out. The rows end with kSelItemEnd.
struct TBankMethodologyList {
  std::vector<SelItem> rows;
  // For each row but the end: the group of the bank whose entry opens the row's block, a block
  // being a group with its two markers or an entry of its own.
  std::vector<std::uint32_t> blockGroups;
};
TBankMethodologyList BuildBankMethodologyList(const char* (*nameOf)(const TBankMethodology& entry));
