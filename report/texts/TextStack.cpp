/*
 * Keeps the snippets in one vector and finds them by scanning it in load order, so the earliest
 * match wins. A text may be missing from its item; the finders then ask the derived class's
 * LoadItemText for it and hand out a stream that the item goes on owning. Changes made here touch
 * the items in memory only.
 */
#include "TextStack.h"

#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>

TZasobnikTextu* ZasobnikTextu = nullptr;

TZasobnikTextu::~TZasobnikTextu() = default;

int TZasobnikTextu::Count(int kind) const {
  switch (kind) {
    case 0:
      return int(items_.size());
    case 1:
      return int(std::count_if(items_.begin(), items_.end(), [](const auto& item) { return item.UserItem; }));
    case 2:
      return int(std::count_if(items_.begin(), items_.end(), [](const auto& item) { return !item.UserItem; }));
    default:
      return 0;
  }
}

int TZasobnikTextu::CountForContext(std::uint16_t context) const {
  return int(std::count_if(items_.begin(), items_.end(), [context](const auto& item) { return item.Context == context; }));
}

TMemoryStream* TZasobnikTextu::FindDefaultText(std::uint16_t context) {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].Context != context || !items_[i].Default) continue;
    if (!items_[i].Text) LoadItemText(int(i));
    // Read after the load attempt, because LoadItemText may leave the stream null.
    TMemoryStream* text = items_[i].Text.get();
    if (text) text->SetPosition(0);
    return text;
  }
  return nullptr;
}

TMemoryStream* TZasobnikTextu::FindByShortcut(std::uint16_t context, const AnsiString& word) {
  if (word.empty()) return nullptr;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // An item of context 0 matches in any context; between a local and a global item the load
    // order decides.
    if ((items_[i].Context != context && items_[i].Context != 0) || items_[i].Shortcut != word) continue;
    if (!items_[i].Text) LoadItemText(int(i));
    return items_[i].Text.get();
  }
  return nullptr;
}

void TZasobnikTextu::AddItem(TPolozkaZasobniku item) { items_.push_back(std::move(item)); }

void TZasobnikTextu::Delete(int index) {
  // An index outside the vector throws here, before erase sees it. A removal moves the later items
  // down by one index.
  if (!items_.at(std::size_t(index)).UserItem) return;
  items_.erase(items_.begin() + index);
}

void TZasobnikTextu::SetDefaultText(int index) {
  TPolozkaZasobniku& chosen = items_.at(std::size_t(index));
  if (!chosen.UserItem) return;
  if (chosen.Context == 0) {
    ShowMessageBox("Globální zásobník nemůže mít výchozí text!"_cp, "Upozornění"_cp, MB_ICONWARNING);
    return;
  }
  // The maker's items of the context lose their flag as well, so FindDefaultText can only meet the
  // chosen one.
  for (TPolozkaZasobniku& item : items_)
    if (item.Context == chosen.Context) item.Default = false;
  chosen.Default = true;
}
