#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/wp/styles/WPStyleCollection.h"
#include "platform/wp/text/WPRichText.h"

#include <initializer_list>
#include <string_view>
#include <vector>

// Texts the dialog tests work on.
namespace dlgtest {

// A text of the given paragraphs, the caret at its start.
inline void Fill(TWPRichText& text, std::initializer_list<std::string_view> paragraphs) {
  text.Clear();
  bool first = true;
  for (std::string_view paragraph : paragraphs) {
    if (!first) text.InsertTextAtCP("\r\n", {});
    text.InsertTextAtCP(paragraph, {});
    first = false;
  }
  text.SetCPPosition(0);
}

inline std::vector<TParagraph*> Paragraphs(TWPRichText& text) {
  std::vector<TParagraph*> paragraphs;
  for (TParagraph* p = text.Document().Body.First(); p; p = p->Next()) paragraphs.push_back(p);
  return paragraphs;
}

// The names of the styles, in their order.
inline std::vector<AnsiString> StyleNames(const TWPStyleCollection& styles) {
  std::vector<AnsiString> names;
  for (int i = 0; i < styles.Count(); ++i) names.push_back(styles.Item(i)->Name);
  return names;
}

}  // namespace dlgtest
