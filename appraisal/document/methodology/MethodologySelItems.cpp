/*
 * Flattens the registered banks' methodologies into one table of rows with group markers.
 * BuildBankMethodologyList feeds each entry that has a name to a TListBuilder, which opens and
 * closes groups as the caption changes and notes a bank group beside each row. MethodologySelItems
 * keeps one such table and rebuilds it when the registry's generation number has moved.
 */
#include "appraisal/document/methodology/MethodologySelItems.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/classes/KXBasic.h"

#include <cstring>

namespace {

// Compares text, so equal captions at different addresses still share a group; a null equals only
// another null.
bool SameCaption(const char* first, const char* second) {
  return first == second || (first && second && std::strcmp(first, second) == 0);
}

class TListBuilder {
 public:
  explicit TListBuilder(TBankMethodologyList& list) : list_(list) {}

  void Add(const TBankDescription& bank, const TBankMethodology& entry, const char* name) {
    if (!open_ || !SameCaption(caption_, entry.groupCaption)) {
      // The old group closes before blockGroup_ changes, so its end marker still carries the old
      // bank's group.
      CloseGroup();
      blockGroup_ = bank.group;
      if (entry.groupCaption) {
        Row(kSelItemGroupStart, entry.groupCaption);
        open_ = true;
        caption_ = entry.groupCaption;
      }
    }
    Row(entry.code, name);
  }

  void End() {
    CloseGroup();
    // Pushed past Row, which leaves blockGroups one entry shorter than rows.
    list_.rows.push_back(SelItem{kSelItemEnd, nullptr, nullptr, kSelItemNoImage});
  }

 private:
  void Row(std::uint32_t id, const char* text) {
    list_.rows.push_back(SelItem{id, text, nullptr, kSelItemNoImage});
    list_.blockGroups.push_back(blockGroup_);
  }

  void CloseGroup() {
    if (open_) Row(kSelItemGroupEnd, nullptr);
    open_ = false;
    caption_ = nullptr;
  }

  TBankMethodologyList& list_;
  bool open_ = false;
  const char* caption_ = nullptr;
  std::uint32_t blockGroup_ = 0;
};

const char* ListName(const TBankMethodology& entry) { return entry.name; }

}  // namespace

TBankMethodologyList BuildBankMethodologyList(const char* (*nameOf)(const TBankMethodology& entry)) {
  TBankMethodologyList list;
  TListBuilder builder(list);
  for (const TBankDescription* bank : RegisteredBanks())
    for (const TBankMethodology& entry : bank->methodologies)
      if (const char* name = nameOf(entry)) builder.Add(*bank, entry, name);
  builder.End();
  return list;
}

const SelItem* MethodologySelItems() {
  static TBankMethodologyList list;
  // One off the current generation, so the first call builds the table.
  static std::uint32_t builtFor = BankRegistryGeneration() + 1;
  if (builtFor != BankRegistryGeneration()) {
    list = BuildBankMethodologyList(ListName);
    builtFor = BankRegistryGeneration();
  }
  return list.rows.data();
}
