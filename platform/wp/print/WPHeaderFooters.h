#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <array>
#include <cstdint>

// The pages a page header or footer is printed on.
enum TWPPagesRange : std::uint8_t { wpraOnAllPages, wpraOnFirstPage, wpraOnEvenPages, wpraOnOddPages };

enum TWPHeaderFooterKind : std::uint8_t { wpIsHeader, wpIsFooter };

// The page headers and footers of a text, each kept as RTF for its range of pages. The first
// page takes its own text when it has one, and otherwise the text of the odd pages; a page
// with no text of its range takes the text for all pages.
class TWPHeaderFooters {
 public:
  void Clear();
  // Sets the text of a kind and range; all pages clears the other ranges of the kind.
  void Assign(TWPHeaderFooterKind kind, TWPPagesRange range, const AnsiString& rtf);
  // The RTF printed on a page (counted from 1); empty for none.
  const AnsiString& For(TWPHeaderFooterKind kind, int pageNumber) const;
  bool IsEmpty() const;
  // Whether any page has a text of the kind.
  bool Has(TWPHeaderFooterKind kind) const;

 private:
  std::array<std::array<AnsiString, 4>, 2> texts_;
};
