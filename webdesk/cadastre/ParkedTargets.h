#pragma once

#include "platform/webdesk/WebDeskRecords.h"

#include <cstdint>
#include <functional>

// The caller's records that a cadastre export parks on the cadastre form before it reads, so
// that the manual mode's button fills the same records. Each export sets its own targets and
// nulls the others.
struct TKnParkedTargets {
  TVlastnikItem*** OwnersTarget = nullptr;
  TPozemekItem*** ParcelsTarget = nullptr;
  TPozemekItem** ParcelTarget = nullptr;
  TLVItemResult** TitleDeedTarget = nullptr;
  bool ReadDetails = false;
  const char* ParcelFilter = nullptr;
  bool* OwnersFlagTarget = nullptr;
};

// The readers of the page shown that fill a parked target, one per kind of target; the code
// that reads those pages installs them. Each answers 0 when it filled its target.
struct TKnTargetReaders {
  std::function<std::int32_t(const TKnParkedTargets&)> ParcelWithOwners;
  std::function<std::int32_t(const TKnParkedTargets&)> Owners;
  std::function<std::int32_t(const TKnParkedTargets&)> Parcels;
  std::function<std::int32_t(const TKnParkedTargets&)> TitleDeed;
};
TKnTargetReaders& KnTargetReaders();

// Runs the reader of each parked target in the fixed order single parcel, owners, parcel list,
// title deed and answers the result of the last one run (0 when nothing is parked). A parked
// target without a reader cannot be filled: -10.
std::int32_t ReadParkedTargets(const TKnParkedTargets& targets, const TKnTargetReaders& readers);
