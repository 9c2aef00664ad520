/*
 * Keeps one replaceable pair of branch list functions for the whole program, preset to empty lists
 * so that callers need no test for a missing function.
 */
#include "appraisal/sections/title/TitleBankBranches.h"

#include "core/classes/KXBasic.h"

namespace {

const BookCodeItem* NoHbBranchCodes() { return nullptr; }

// Allocated anew on each call because the caller deletes it.
SelItem* NoLbBranchItems() { return new SelItem[1]{kSelItemEndRow}; }

TTitleBankBranches installedTitleBankBranches{NoHbBranchCodes, NoLbBranchItems};

}  // namespace

const TTitleBankBranches& TitleBankBranches() { return installedTitleBankBranches; }

void InstallTitleBankBranches(const TTitleBankBranches& branches) { installedTitleBankBranches = branches; }
