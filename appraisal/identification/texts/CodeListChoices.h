#pragma once

#include <memory>

struct KnCodeRow;
struct SelItem;

// The choice table that a code-choice control offers for a cadastre code list: one row per
// code (its own code, name and short name as the alternative text), then "Neuvedeno" with
// identifier 0xFFFFFFFF (-1), then the end row. The rows point at the code list's texts, which
// must outlive the table, and carry no image. A null code list gives no table.
std::unique_ptr<SelItem[]> NewCodeListSelItem(const KnCodeRow* codes);
