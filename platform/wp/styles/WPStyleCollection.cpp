/*
 * Keeps a list of named paragraph styles, fills it from style text and carries their formatting
 * into a document's own style sheet. Lookup by name underlies the rest: adding a name that is
 * already there returns the existing style, so two entries do not arise from a difference in
 * letter case. Changes to the list pass through one notifier, which holds its call back while
 * style text is being read. Each style is a heap object of its own, so pointers handed out outlast
 * growth of the list, but not the deletion, clearing or replacement of their style.
 */
#include "WPStyleCollection.h"

#include "platform/wp/model/WPDocument.h"

#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <strings.h>

namespace {

constexpr std::string_view kHeader = "[WPTOOLS-STYLES]";

bool SameName(const AnsiString& a, const AnsiString& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

}  // namespace

TWPParStyle* TWPStyleCollection::Find(const AnsiString& name) const {
  const auto found = std::ranges::find_if(styles_, [&](const auto& style) { return SameName(style->Name, name); });
  return found != styles_.end() ? found->get() : nullptr;
}

void TWPStyleCollection::ChangedStyleList() {
  if (appending_) {
    changedWhileAppending_ = true;
    return;
  }
  if (OnChangeStyleList) OnChangeStyleList();
}

TWPParStyle* TWPStyleCollection::Add(const AnsiString& name) {
  if (TWPParStyle* style = Find(name)) return style;
  TWPParStyle* added = styles_.emplace_back(std::make_unique<TWPParStyle>(name)).get();
  ChangedStyleList();
  return added;
}

void TWPStyleCollection::Delete(const AnsiString& name) {
  if (std::erase_if(styles_, [&](const auto& style) { return SameName(style->Name, name); }) != 0) ChangedStyleList();
}

void TWPStyleCollection::Clear() {
  if (styles_.empty()) return;
  styles_.clear();
  ChangedStyleList();
}

void TWPStyleCollection::Assign(const TWPStyleCollection& source) {
  // Without this check a self-assignment would clear the very list it is about to copy.
  if (&source == this) return;
  styles_.clear();
  for (const auto& style : source.styles_) styles_.push_back(std::make_unique<TWPParStyle>(*style));
  ChangedStyleList();
}

void TWPStyleCollection::AppendFromFile(const AnsiString& fileName) {
  TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
  AnsiString text(std::size_t(file.GetSize()), '\0');
  file.ReadBuffer(text.data(), text.size());
  AppendFromText(text);
}

void TWPStyleCollection::AppendFromText(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  if (text.size() < kHeader.size() || strncasecmp(text.data(), kHeader.data(), kHeader.size()) != 0)
    throw EReadError("Soubor stylů nemá záhlaví [WPTOOLS-STYLES]"_cp);
  text.remove_prefix(kHeader.size());
  TWPParStyle* current = nullptr;
  appending_ = true;
  changedWhileAppending_ = false;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) continue;
    if (line.front() == '[') {
      const auto close = line.find(']');
      // For "[Title]" the closing bracket is at 6 and the name is the 5 characters from 1; without
      // a closing bracket the rest of the line is the name.
      current = Add(AnsiString(line.substr(1, close == std::string_view::npos ? line.npos : close - 1)));
    } else if (current) {
      // A reused style keeps its old lines and gets these after them; GetValue answers with a
      // key's last line, so the later text wins.
      current->Lines.emplace_back(line);
    }
  }
  appending_ = false;
  if (changedWhileAppending_) ChangedStyleList();
}

void TWPStyleCollection::UpdateAll(TWPDocument& document) const {
  for (TWPRTFStyle& style : document.Styles) {
    const TWPParStyle* source = Find(style.Name);
    if (!source) continue;
    source->TranslateToBinary(style.Par, style.Char, document.Header);
    // TranslateToBinary clears what the style does not set, so the number has to be written after
    // it.
    style.Par.Style = style.Number;
    // Base and next style are looked up in the document's sheet, not in this collection; a name
    // the document lacks, or an empty one, gives -1.
    const TWPRTFStyle* basedOn = document.FindStyle(source->BasedOnName());
    const TWPRTFStyle* next = document.FindStyle(source->NextStyleName());
    style.BasedOn = basedOn && !source->BasedOnName().empty() ? basedOn->Number : -1;
    style.Next = next && !source->NextStyleName().empty() ? next->Number : -1;
  }
}
