#include "services/banks/hs/HsPurchaseDocuments.h"

#include "appraisal/document/methodology/BankRegistry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The test program registers the program's banks at its start. The HS group offers its own kinds
// of purchase document, a contract entered in the cadastre among them under its code book's
// number; the other banks offer the code book's.
TEST(HsPurchaseDocuments, TheHsGroupOffersItsOwnKindsAndTheOthersTheCodeBooks) {
  ASSERT_NE(BankOfGroup(1), nullptr);
  EXPECT_EQ(BankOfGroup(1)->purchaseDocumentKinds, kHsPurchaseDocuments);
  EXPECT_EQ(std::string(kHsPurchaseDocuments[4].code), "KSKN");
  EXPECT_EQ(kHsPurchaseDocuments[4].number, 1u);
  int others = 0;
  for (const TBankDescription* bank : RegisteredBanks()) {
    if (bank->group == 1) continue;
    EXPECT_EQ(bank->purchaseDocumentKinds, nullptr) << bank->id;
    ++others;
  }
  EXPECT_GT(others, 0);
}

}  // namespace
