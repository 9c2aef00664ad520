/*
 * Collects the findings of a check and joins them into text for the user. AddError and AddWarning
 * go through AddItem, which stores the finding with the prefixes in force; AsText and AsTextFull
 * then build their lines with AppendItem. The source and number of a finding do not appear in
 * either text.
 */
#include "core/data/KXConsistList.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kShortTextItems = 16;

const char* ShortPrefix(EKXConsistItemType type) {
  switch (type) {
    case ciError:
      return "Chyba: ";
    case ciWarning:
      return "Upozornění: "_cp;
    default:
      return "Info: ";
  }
}

const char* FullPrefix(EKXConsistItemType type) {
  return type == ciInfo ? "" : ShortPrefix(type);
}

// The line break goes before an item, not after it, so the text does not end with one.
void AppendItem(TKXString& text, const char* prefix, const TKXConsistItem& item) {
  if (!text.IsEmpty()) text += "\n";
  text += prefix;
  text += item.GetText();
}

}  // namespace

TKXConsistItem::TKXConsistItem(EKXConsistItemType type, const TKXString& text,
                               const TKXString& source, std::uint32_t number)
    : type_(type), text_(text), source_(source), number_(number) {}

TKXConsistItem::TKXConsistItem(EKXConsistItemType type, const char* text, const char* source,
                               std::uint32_t number)
    : type_(type), text_(text), source_(source), number_(number) {}

void TKXConsistList::AddError(AnsiText message, AnsiText source) { AddItem(ciError, message, source); }

void TKXConsistList::AddWarning(AnsiText message, AnsiText source) { AddItem(ciWarning, message, source); }

void TKXConsistList::AddItem(EKXConsistItemType type, AnsiText message, AnsiText source) {
  // Prefixes are joined in now, so changing them later affects only findings added afterwards.
  items_.emplace_back(type, prefixM_ + TKXString(AnsiString(message)), prefixr_ + TKXString(AnsiString(source)));
}

bool TKXConsistList::Holds(EKXConsistItemType type) const {
  return std::any_of(items_.begin(), items_.end(),
                     [type](const TKXConsistItem& item) { return item.GetType() == type; });
}

TKXString TKXConsistList::AsText() const {
  TKXString text;
  std::uint32_t added = 0;
  for (const TKXConsistItem& item : items_) {
    AppendItem(text, ShortPrefix(item.GetType()), item);
    // The marker is written on reaching the sixteenth finding, even if no other follows.
    if (++added == kShortTextItems) {
      text += "\n   ...   \n";
      break;
    }
  }
  return text;
}

TKXString TKXConsistList::AsTextFull() const {
  TKXString text;
  for (const TKXConsistItem& item : items_) AppendItem(text, FullPrefix(item.GetType()), item);
  return text;
}
