#pragma once

#include <cstdint>

struct SelItem;

// The branches of Max banka that the title page offers for "LB Pobocka", in the bank's order.
// Appraisals go to the bank's central mailbox, so a branch needs no mailbox of its own.
struct LbBranch {
  std::int32_t id;
  const char* name;
};

// The 19 branches, ended by a row with id -1.
const LbBranch* LbBranches();

// A new choice array of the branches: each branch's id and name, then the end entry; the
// caller (the title page's selection) owns it and frees it with delete[].
SelItem* LbBranchItems();
