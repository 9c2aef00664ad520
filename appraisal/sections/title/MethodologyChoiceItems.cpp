#include "appraisal/sections/title/MethodologyChoiceItems.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/MethodologySelItems.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "core/classes/KXBasic.h"

#include <cstddef>
#include <cstdint>

namespace {

// The choice controls show an entry of this image index but do not let it be chosen.
constexpr std::uint16_t kMethodologyChoiceDisabled = 0xFFFE;

const char* OfferName(const TBankMethodology& entry) { return entry.offerName; }

// Builds the list again after a bank has been registered.
class TMethodologyChoices {
 public:
  const SelItem* All() {
    Update();
    return list_.rows.data();
  }
  const SelItem* Filtered() {
    Update();
    return filtered_.data();
  }

 private:
  void Update() {
    if (builtFor_ == BankRegistryGeneration()) return;
    list_ = BuildBankMethodologyList(OfferName);
    filtered_ = list_.rows;
    for (std::size_t row = 0; row < list_.blockGroups.size(); ++row)
      if (!GroupTakesProtocols(list_.blockGroups[row]))
        filtered_[row].image_index = kMethodologyChoiceDisabled;
    builtFor_ = BankRegistryGeneration();
  }

  TBankMethodologyList list_;
  std::vector<SelItem> filtered_;
  std::uint32_t builtFor_ = BankRegistryGeneration() + 1;
};

TMethodologyChoices& Choices() {
  static TMethodologyChoices choices;
  return choices;
}

}  // namespace

const SelItem* MethodologyChoiceItems() { return Choices().All(); }

const SelItem* MethodologyChoiceItemsFiltered() { return Choices().Filtered(); }
