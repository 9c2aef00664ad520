#pragma once

#include <cstdint>

class TKXDataObject;
class TKXReview;

// The comparable-property cards of attachments: every used comparable of the appraisal's
// comparison and land methods, from the Valuo service or from the local database, becomes one
// page of its own.

// One card page to add.
struct TComparablePage {
  std::uint8_t kind = 0;
  const char* tabCaption = nullptr;
  const char* frameBaseName = nullptr;
  std::uint32_t id = 0;
  // The comparable's data the card shows: the comparable's "DataValuo", or the comparable itself.
  TKXDataObject* data = nullptr;
  bool land = false;
  bool text = false;
};

// Where the passes put their pages and messages, in the order they come.
class TComparablePageTarget {
 public:
  virtual ~TComparablePageTarget() = default;
  virtual void AddComparablePage(const TComparablePage& page) = 0;
  // An information for the user, under "Vložit srovnávané nemovitosti".
  virtual void ComparableMessage(const char* text) = 0;
};

// The Valuo comparables of the current and future comparison methods and of the land method.
// True when the command ran to its end: the attachment is then marked as one of the report.
bool InsertValuoComparables(TKXReview& review, TComparablePageTarget& target);
// The local database's comparables of the same methods; a future-state comparison method with
// an empty list ends the command after its message (false).
bool InsertDpnComparables(TKXReview& review, TComparablePageTarget& target);

// The items of a new page (appended with its kind) for the card.
void FillComparablePage(TKXDataObject& page, const TComparablePage& card);
