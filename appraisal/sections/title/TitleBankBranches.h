#pragma once

struct BookCodeItem;
struct SelItem;

// The banks' branch lists that the title page offers: the mortgage bank's from its code book
// ("HB Pobocka") and Max banka's own ("LB Pobocka"). The banks install them at start-up; until
// then both choices offer no branch.
struct TTitleBankBranches {
  // The loaded code book's branches; null when the book is not there.
  const BookCodeItem* (*hbBranchCodes)();
  // A new choice array ended by its end row, which the caller frees with delete[].
  SelItem* (*lbBranchItems)();
};

const TTitleBankBranches& TitleBankBranches();
void InstallTitleBankBranches(const TTitleBankBranches& branches);
