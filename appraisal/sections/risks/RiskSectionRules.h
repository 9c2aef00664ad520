#pragma once

#include "core/text/KXString.h"

#include <cstdint>
#include <optional>

struct SelItem;

// The rules of the risks section's editor that follow from the risk record's values alone
// (DC_RIZIKA; the marks are those of the report's risk texts).

// The choices of "Rating rizika".
const SelItem* RiskRatingItems();

// The easement byte "Rizika bremeno.#0" once an easement box (bit 1 or 2) has written its bit:
// a marked easement drops "Bez reálných břemen a služebností" (bit 0); when the appraiser
// unmarks the last easement the byte reads "Bez reálných břemen a služebností" alone (1). A box
// filled from the data answers nothing: it only drops the no-easement mark beside a stored
// easement, and an unanswered byte (0) stays unanswered.
std::uint8_t EasementMarksAfter(std::uint8_t written, bool marked, bool fromLoaded);

// "Pojisteni povoden" for a flood-zone mark: 1 ("doporučuji") from zone II up, else 2.
std::uint8_t FloodInsuranceAdvice(std::uint32_t zoneMark);
// Whether the mark's zone calls for the insurance condition: zone II and up.
bool FloodZoneNeedsInsurance(std::uint32_t zoneMark);

// Whether the methodology offers and withdraws collateral-suitability conditions from the
// risks (its recapitulation's comment heading is the conditions' own).
bool RisksOfferSuitabilityConditions(std::int16_t methodology);

// The river flood's mitigation when the flood zone changes in the HS frame.
enum class TRiverFloodReason { Raised, Restored, Cleared };
struct TRiverFloodChange {
  // The new "RiverFlood.Value": the provider's level alone when the zone's level equals it.
  std::uint32_t value;
  TRiverFloodReason reason;
};
// The zone's level: 1 for zone I (mark 2), 3 for II (4), 4 for III (8), 5 for IV (16), else 0.
std::uint32_t FloodZoneLevel(std::uint32_t zoneMark);
// The change for the stored river flood and the new zone mark; none when the river flood has
// no level from the provider (empty or 0).
std::optional<TRiverFloodChange> RiverFloodForZone(std::uint32_t riverFlood, std::uint32_t zoneMark);

// What a hazard row shows for its "Value" (signed; the empty value reads as -1).
struct THazardMitigationView {
  bool reasonShown = false;
  bool descriptionShown = false;
  // The level was raised: the description takes the reason row's place.
  bool raised = false;
  // The reason to store, when one is to be stored.
  std::optional<std::uint32_t> reason;
};
THazardMitigationView HazardMitigationView(std::int32_t value, bool fromLoading, bool reasonStored);

// The source caption of the flood zone after an import of the river flood's value; empty for
// a level that names no zone.
TKXString FloodZoneSourceCaption(std::uint32_t riverFlood);

// The flood-map service's registration page for the user's IC, names and e-mail (each
// appended when not empty, percent-encoded as UTF-8).
TKXString FloodMapRegistrationAddress(const TKXString& site, const TKXString& ic, const TKXString& firstName,
                                      const TKXString& lastName, const TKXString& email);
