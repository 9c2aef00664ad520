/*
 * Keeps one shared opener in a function-local static, built empty on first use, so it can be
 * installed even during static initialisation.
 */
#include "appraisal/methods/comparison/forms/ComparableWindowOpener.h"

#include <utility>

namespace {

ComparableWindowOpener& InstalledComparableWindowOpener() {
  static ComparableWindowOpener opener;
  return opener;
}

}  // namespace

void SetComparableWindowOpener(ComparableWindowOpener opener) { InstalledComparableWindowOpener() = std::move(opener); }

const ComparableWindowOpener& GetComparableWindowOpener() { return InstalledComparableWindowOpener(); }
