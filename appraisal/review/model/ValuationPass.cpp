/*
 * Remembers computed values for as long as a pass is open on a review. Open passes stand in one
 * list in order of opening; a new pass looks there for an earlier one on the same review and, if
 * it finds one, forwards its reads and writes to it. An outer pass therefore has to outlive those
 * nested in it.
 */
#include "appraisal/review/model/ValuationPass.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The passes open now, innermost last; a report runs on the program's one thread.
std::vector<TValuationPass*>& OpenValuationPasses() {
  static std::vector<TValuationPass*> passes;
  return passes;
}

}  // namespace

// Of runs before this pass joins the list; the other way round, the pass could find itself and
// forward to itself without end.
TValuationPass::TValuationPass(const TKXReview& review) : review_(review), outer_(Of(&review)) {
  OpenValuationPasses().push_back(this);
}

TValuationPass::~TValuationPass() {
  std::vector<TValuationPass*>& passes = OpenValuationPasses();
  passes.erase(std::remove(passes.begin(), passes.end(), this), passes.end());
}

TValuationPass* TValuationPass::Of(const TKXReview* review) {
  if (!review) return nullptr;
  // Searching from the oldest finds the outermost pass, so forwarding takes one step at any depth
  // of nesting.
  for (TValuationPass* pass : OpenValuationPasses())
    if (&pass->review_ == review) return pass;
  return nullptr;
}

std::optional<double> TValuationPass::BuildingRcb(const TBuildingSet& set) const {
  if (outer_) return outer_->BuildingRcb(set);
  const auto found = buildingRcb_.find(set);
  if (found == buildingRcb_.end()) return std::nullopt;
  return found->second;
}

void TValuationPass::RememberBuildingRcb(const TBuildingSet& set, double sum) {
  if (outer_) outer_->RememberBuildingRcb(set, sum);
  else buildingRcb_[set] = sum;
}

const TValuationPass::TPartSums* TValuationPass::PartRcbs(bool future) const {
  if (outer_) return outer_->PartRcbs(future);
  const std::optional<TPartSums>& sums = partRcbs_[future ? 1 : 0];
  // The pointer leads into the memo and ends with the pass that holds it.
  return sums ? &*sums : nullptr;
}

void TValuationPass::RememberPartRcbs(bool future, TPartSums sums) {
  if (outer_) outer_->RememberPartRcbs(future, std::move(sums));
  else partRcbs_[future ? 1 : 0] = std::move(sums);
}

std::optional<double> TValuationPass::ObjectValue(const TKXObject* object) const {
  if (outer_) return outer_->ObjectValue(object);
  return objectValues_.Find(object);
}

void TValuationPass::RememberObjectValue(const TKXObject* object, double value) {
  if (outer_) outer_->RememberObjectValue(object, value);
  else objectValues_.Put(object, value);
}
