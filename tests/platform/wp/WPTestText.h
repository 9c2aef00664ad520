#pragma once

#include "platform/wp/text/WPRichText.h"

#include <string>
#include <vector>

// Texts for the tests, built from RTF, and what they show.
namespace wptest {

inline void Load(TWPRichText& text, const std::string& body, const std::string& tables = "") {
  text.SetRtfText("{\\rtf1\\ansi\\ansicpg1250" + tables + body + "}");
}

inline std::vector<std::string> Paragraphs(const TWPRichText& text) {
  std::vector<std::string> texts;
  for (const TParagraph* p = text.Document().Body.First(); p; p = p->Next()) texts.push_back(p->Text());
  return texts;
}

// The characters as the editor shows them: hidden ones only while hidden text is shown,
// field end marks and the starts of other fields never.
inline std::string Shown(const TWPRichText& text) {
  std::string shown;
  for (const TParagraph* p = text.Document().Body.First(); p; p = p->Next()) {
    if (p != text.Document().Body.First()) shown += '|';
    for (int l = 0; l < p->LineCount(); ++l)
      for (int i = 0; i < p->Line(l)->Length(); ++i) {
        const TAttr& attr = p->Line(l)->AttrAt(i);
        if (attr.Has(afsHidden) && !text.ShowInvisibleText) continue;
        if (attr.Has(afsIsInsertpoint) && IsSilentFieldMark(p->Line(l)->CharAt(i))) continue;
        shown += p->Line(l)->CharAt(i);
      }
  }
  return shown;
}

}  // namespace wptest
