/*
 * Pins down the names under which appraisals and protocols are exported, the cleaning of names and
 * mail subjects, and the life of the progress window. The naming tests set date, number and
 * personal number through Set() and compare the complete name. The progress tests compare the call
 * log of FakeBankServices, so both the calls and their order count.
 */
#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankMail.h"
#include "services/banks/common/BankServices.h"

#include "core/time/KXDateTime.h"
#include "tests/services/banks/BankAppraisalFixture.h"
#include "tests/services/banks/FakeBankServices.h"
#include "tests/support/MessageSink.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using banktest::BankAppraisalTest;
using banktest::FakeBankServices;

// Slash, backslash, hyphen and @ become underscores, while dots and spaces stay.
TEST(BankFileNamesTest, SanitizingReplacesTheFourSeparators) {
  EXPECT_EQ(SanitizeFileName("12/2021-A@x\\y"), "12_2021_A_x_y");
  EXPECT_EQ(SanitizeFileName("a.b c"), "a.b c");
}

// An empty name becomes "_", and a name that is just "." or ".." gets a leading underscore.
// "../../etc/x" needs none, since replacing its slashes already makes it one plain name.
TEST(BankFileNamesTest, ABareNameCannotLeaveItsFolder) {
  const struct {
    const char* name;
    const char* bare;
  } rows[] = {{"a\\..\\b.pdf", "a_.._b.pdf"}, {"../../etc/x", ".._.._etc_x"}, {"..", "_.."}, {".", "_."},
              {"", "_"},                       {"ok name.pdf", "ok name.pdf"}, {"a\nb\rc", "a_b_c"}};
  for (const auto& row : rows) EXPECT_EQ(BareFileName(row.name), row.bare) << row.name;
}

// Line breaks are dropped here, whereas BareFileName() turns each into an underscore.
TEST(BankFileNamesTest, SubjectsStayOnOneLine) { EXPECT_EQ(OneLineSubject("a\r\nb\nc\r"), "abc"); }

TEST(BankProgressTest, TheWindowGoesOnceHoweverTheDeliveryEnds) {
  FakeBankServices services;
  {
    TBankProgress progress(services, "a", "b");
    progress.Extended("c");
    // Ends the window early. The later "d" must leave no trace, and the destructor must not hide
    // it a second time.
    progress.Hide();
    progress.Extended("d");
  }
  EXPECT_EQ(services.calls, (std::vector<std::string>{"progress a|b", "extended c", "hide"}));
  services.calls.clear();
  { TBankProgress progress(services, "a"); }
  EXPECT_EQ(services.calls, (std::vector<std::string>{"progress a|", "hide"}));
}

// The fake puts itself in place when constructed and restores the former services when destroyed.
TEST(BankProgressTest, TheServicesAreInstalledAndGivenBack) {
  TBankServices* before = BankServices();
  {
    FakeBankServices services;
    EXPECT_EQ(BankServices(), &services);
  }
  EXPECT_EQ(BankServices(), before);
}

class ExportFileNameTest : public BankAppraisalTest {
 protected:
  void Set(const char* date, const char* number, const char* personal) {
    Title().SetString("Datum vyhotoveni", date);
    Title().SetString("Cislo odhadu", number);
    OptionGroup(ogBanky)->SetString("HS.Osobni cislo", personal);
  }
};

TEST_F(ExportFileNameTest, TheDateChoosesTheLayout) {
  review->SetFileName("/F/x.pos");
  const struct {
    const char* date;
    const char* number;
    const char* personal;
    const char* kind;
    const char* suffix;
    bool inFolder;
    const char* name;
  } rows[] = {
      {"1.2.2019", "7/2019", "55", "", ".xml", true, "/F/ZP_55@2019_7_2019.xml"},
      {"15.03.2021", "12/2021-A", "1234", "", ".xml", true, "/F/ZP_1234@2021_12_2021_A.xml"},
      {"15.03.2021", "12/2021-A", "1234", "K", ".pdf", true, "/F/ZP_1234@2021_12_2021_A_K.pdf"},
      {"10.10.2007", "12/2021-A", "1234", "", ".xml", true, "/F/ZP_12_2021_A@1234.xml"},
      {"10.10.2007", "12/2021-A", "1234", "K", ".xml", true, "/F/ZP_K&12_2021_A@1234.xml"},
      {"15.03.2021", "12/2021-A", "1234", "", ".xml", false, "1234@2021_12_2021_A.xml"},
      {"15.03.2021", "1", "12/3", "", ".zip", false, "12/3@2021_1.zip"},
  };
  // The 2007 date puts the number before the personal number and the kind in front with "&"; the
  // later dates use personal number, @, year and number. The number is sanitised but the personal
  // number is not, so "12/3" keeps its slash. Without the folder the "ZP_" prefix goes as well.
  for (const auto& row : rows) {
    Set(row.date, row.number, row.personal);
    EXPECT_EQ(AppraisalExportFileName(*review, row.kind, row.suffix, row.inFolder), row.name) << row.name;
  }
}

TEST_F(ExportFileNameTest, AnUnsavedOrUndatedAppraisalHasNoFolderAndTodaysYear) {
  // The review has no file name here, so asking for the folder yields only the "ZP_" prefix.
  Set("", "5", "9");
  const std::string year = std::to_string(Today().DecodeDate().year);
  EXPECT_EQ(AppraisalExportFileName(*review, "", ".xml", true), "ZP_9@" + year + "_5.xml");
}

TEST_F(ExportFileNameTest, AProtocolsPrefixFollowsItsType) {
  review->SetFileName("/F/x.pos");
  Set("15.03.2021", "12/2021-A", "1234");
  // Types 1 and 3 share "ZP_", 2 and 4 have their own prefixes and 5 has none. "AKT" and the
  // protocol's number follow the appraisal number directly, which gives "AAKT3" after "12/2021-A".
  const struct {
    std::uint8_t type;
    const char* name;
  } rows[] = {{1, "/F/ZP_1234@2021_12_2021_AAKT3.zip"},   {2, "/F/PROT_1234@2021_12_2021_AAKT3.zip"},
              {3, "/F/ZP_1234@2021_12_2021_AAKT3.zip"},   {4, "/F/POJ_1234@2021_12_2021_AAKT3.zip"},
              {5, "/F/1234@2021_12_2021_AAKT3.zip"}};
  for (const auto& row : rows)
    EXPECT_EQ(ProtocolExportFileName(*review, row.type, "3", "", ".zip", true), row.name) << int(row.type);
  Set("10.10.2007", "12/2021-A", "1234");
  // In the older layout "AKT3" stays with the number, before the @. Type 2 would bring "PROT_",
  // but without the folder the prefix is left out.
  EXPECT_EQ(ProtocolExportFileName(*review, 2, "3", "K", ".zip", false), "K&12_2021_AAKT3@1234.zip");
}

}  // namespace
