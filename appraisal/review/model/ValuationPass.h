#pragma once

#include "appraisal/review/model/ObjectValueTable.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

class TKXObject;
class TKXReview;

// A stretch of work that reads an appraisal without anyone editing it, such as one report run
// or one recomputation of every object: while it is open, each object's value and the sums
// over the appraisal's buildings that many methods ask for (the yield method's reproduction
// price of the buildings) are computed once and remembered. Every memo
// goes with the pass, so that no sum outlives it; a pass is opened only where nothing can
// change the appraisal's data until it closes. Passes on one appraisal nest; the outermost
// holds the memo.
class TValuationPass {
 public:
  explicit TValuationPass(const TKXReview& review);
  ~TValuationPass();
  TValuationPass(const TValuationPass&) = delete;
  TValuationPass& operator=(const TValuationPass&) = delete;

  // Which buildings a sum takes: those of a state or of one name (the parts' sums are kept
  // together below).
  struct TBuildingSet {
    bool future = false;
    bool byName = false;
    std::string name;
    auto operator<=>(const TBuildingSet&) const = default;
  };

  // The pass open on the appraisal, null when none is.
  static TValuationPass* Of(const TKXReview* review);

  std::optional<double> BuildingRcb(const TBuildingSet& set) const;
  void RememberBuildingRcb(const TBuildingSet& set, double sum);
  // The sums of the buildings of every part of a state, as one walk over them found them: the
  // first part's sum asked for in a pass gives those of all the others.
  using TPartSums = std::unordered_map<std::uint32_t, double>;
  const TPartSums* PartRcbs(bool future) const;
  void RememberPartRcbs(bool future, TPartSums sums);
  // The total value of an object of the appraisal.
  std::optional<double> ObjectValue(const TKXObject* object) const;
  void RememberObjectValue(const TKXObject* object, double value);

 private:
  const TKXReview& review_;
  // The pass this one nests in, which keeps the memo.
  TValuationPass* outer_ = nullptr;
  std::map<TBuildingSet, double> buildingRcb_;
  std::optional<TPartSums> partRcbs_[2];
  TObjectValueTable objectValues_;
};
