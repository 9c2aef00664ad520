/*
 * Stores one RTF text per kind and page range, and finds a page's text by falling back from the
 * narrower ranges to the one for all pages.
 */
#include "WPHeaderFooters.h"

#include <algorithm>

void TWPHeaderFooters::Clear() {
  for (auto& kind : texts_) kind.fill(AnsiString());
}

void TWPHeaderFooters::Assign(TWPHeaderFooterKind kind, TWPPagesRange range, const AnsiString& rtf) {
  auto& texts = texts_[kind];
  if (range == wpraOnAllPages) texts.fill(AnsiString());
  texts[range] = rtf;
}

const AnsiString& TWPHeaderFooters::For(TWPHeaderFooterKind kind, int pageNumber) const {
  const auto& texts = texts_[kind];
  // An empty text counts as unset, so assigning one to the first page does not blank it: the odd
  // or all-pages text shows.
  if (pageNumber == 1 && !texts[wpraOnFirstPage].empty()) return texts[wpraOnFirstPage];
  const AnsiString& sided = texts[pageNumber % 2 == 0 ? wpraOnEvenPages : wpraOnOddPages];
  return sided.empty() ? texts[wpraOnAllPages] : sided;
}

bool TWPHeaderFooters::Has(TWPHeaderFooterKind kind) const {
  return std::ranges::any_of(texts_[kind], [](const AnsiString& text) { return !text.empty(); });
}

bool TWPHeaderFooters::IsEmpty() const { return !Has(wpIsHeader) && !Has(wpIsFooter); }
