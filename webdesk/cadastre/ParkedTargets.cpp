/*
 * Runs the installed reader for each parked target, one after another; the readers live in one
 * registry for the whole process.
 */
#include "webdesk/cadastre/ParkedTargets.h"

namespace {

constexpr std::int32_t kKnTargetWithoutReader = -10;

std::int32_t RunKnTargetReader(const std::function<std::int32_t(const TKnParkedTargets&)>& reader,
                               const TKnParkedTargets& targets) {
  return reader ? reader(targets) : kKnTargetWithoutReader;
}

}  // namespace

TKnTargetReaders& KnTargetReaders() {
  // Built on first use, so it is ready whenever readers are installed.
  static TKnTargetReaders readers;
  return readers;
}

std::int32_t ReadParkedTargets(const TKnParkedTargets& targets, const TKnTargetReaders& readers) {
  // Each run overwrites the result: -10 from the parcel followed by 0 from the owners answers 0.
  std::int32_t result = 0;
  if (targets.ParcelTarget) result = RunKnTargetReader(readers.ParcelWithOwners, targets);
  if (targets.OwnersTarget) result = RunKnTargetReader(readers.Owners, targets);
  if (targets.ParcelsTarget) result = RunKnTargetReader(readers.Parcels, targets);
  if (targets.TitleDeedTarget) result = RunKnTargetReader(readers.TitleDeed, targets);
  return result;
}
