#pragma once

#include "core/classes/KXBasic.h"

#include <cstdint>
#include <vector>

struct AppraisalCodes;
struct TBankComparison;

// The comparison kinds of the market comparison ("Typ srovnani"): by countable floor area (0),
// by usable floor area (1), by built-up volume (2), directly (3) and in words only (4). Code page
// 1250 texts, ended by the choice-table end row.
extern const SelItem ComparisonKindItems[];

inline constexpr std::uint8_t kVerbalComparison = 4;

// The kinds a methodology offers for the appraisal's property, in the order of the rules' flags.
// Each flag that offers a kind counts, the two verbal flags separately, so that both on a unit
// count twice while kind 4 is offered once.
struct OfferedComparisonKinds {
  std::vector<std::uint8_t> kinds;
  int offeringFlags = 0;

  // Fewer than two offering flags leave nothing to choose.
  bool OffersChoice() const { return offeringFlags >= 2; }
  // The kind stored when there is no choice: the last one offered, 0 when none.
  std::uint8_t OnlyKind() const { return kinds.empty() ? 0 : kinds.back(); }
  // The offered rows of ComparisonKindItems, ended by the end row.
  std::vector<SelItem> Choices() const;
};

OfferedComparisonKinds OfferComparisonKinds(const TBankComparison& rules, const AppraisalCodes& codes);
