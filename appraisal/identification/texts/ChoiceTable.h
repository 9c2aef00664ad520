#pragma once

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// One row of a choice table before it is built: the value a selection box returns and the
// text it shows.
struct ChoiceRow {
  std::uint32_t value;
  AnsiString text;
};

// A choice table that owns the texts its rows point at, so a selection box can keep it for as
// long as it shows the choices: the rows in the given order, then the end row (kSelItemEnd).
// Moving the table keeps every row's text where it is.
class ChoiceTable {
 public:
  ChoiceTable() = default;
  explicit ChoiceTable(std::vector<ChoiceRow> rows);

  // The rows up to and including the end row; null for a table never built.
  const SelItem* Items() const { return items_.get(); }
  // The rows before the end row.
  std::size_t Count() const { return texts_.size(); }
  // The same rows, values and texts, in the same order; a table never built equals only another.
  bool operator==(const ChoiceTable& other) const;

 private:
  std::vector<AnsiString> texts_;
  std::unique_ptr<SelItem[]> items_;
};
