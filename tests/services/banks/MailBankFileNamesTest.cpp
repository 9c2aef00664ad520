/*
 * Spells out the file names that several banks expect for an appraisal's reports, XML files and
 * protocols, and checks them against the functions that build them. The fixture fills one
 * appraisal with a path, a date, a number and personal numbers; a test then changes the value it
 * is about and asks for the name again, so the functions are seen to read the current review.
 * Names are compared whole, so folder, prefix and separators count as much as the values. Accented
 * texts go through the Windows-1250 helpers, since the names are expected in that code page.
 */
#include "services/banks/air/AirFileNames.h"
#include "services/banks/equa/EqFileNames.h"
#include "services/banks/oberbank/ObFileNames.h"
#include "services/banks/partners/PartnersFileNames.h"
#include "services/banks/userdefined/UdFileNames.h"

#include "core/time/KXDateTime.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/BankAppraisalFixture.h"

#include <cstdint>
#include <string>

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;

// An appraisal saved as /data/Odhady/a.pos, dated 15.03.2021, number 12/21, with the personal
// numbers 77 (Partners banka), 55 (Air Bank) and 1234 (Equa bank).
class MailBankFileNamesTest : public BankAppraisalTest {
 protected:
  // The base SetUp has to come first, because the lines after it already write into the review,
  // the title page and the bank options.
  void SetUp() override {
    BankAppraisalTest::SetUp();
    review->SetFileName(TKXString("/data/Odhady/a.pos"));
    Title().SetString("Datum vyhotoveni", "15.03.2021");
    Title().SetString("Cislo odhadu", "12/21");
    OptionGroup(ogBanky)->SetString("Partners.Osobni cislo", "77");
    OptionGroup(ogBanky)->SetString("Airbank.Osobni cislo", "55");
    OptionGroup(ogBanky)->SetString("Equabank.Osobni cislo", "1234");
  }

  // A building of the title deeds at Lipová in Brno, with the house number 12, and a unit in it.
  void AddDeedAddress() {
    TKXDataObject& deeds = *Root().GetDataObject("Listy vlastnictvi");
    // The place chosen on the identification of a property in one area; the deed has no number yet.
    deeds.SetByte("LV mode", 0);
    // Town and street are set on the outer list, not on the deed record below it, and the expected
    // addresses take them from here.
    deeds.SetDword("KU code", 610003);
    deeds.SetString("Obec TXT", "Brno");
    deeds.SetString("Ulice", "Lipová"_cp);
    TKXDataObject& deed = AppendRecord(deeds, "Listy vlastnictvi");
    TKXDataObject& building = AppendRecord(deed, "Stavby");
    // The two indexes tie the records together: the unit has its own Index 20 and points with
    // StavbaIdx 10 at this building. The building carries "12, 14" and the unit only "12", so a
    // test can tell which of the two supplied the house number.
    building.SetDword("Index", 10);
    building.SetString("CPAll", "12, 14");
    TKXDataObject& unit = AppendRecord(deed, "Jednotky");
    unit.SetDword("Index", 20);
    unit.SetDword("StavbaIdx", 10);
    unit.SetString("CisloStavby", "12");
  }
};

using ProtocolName = AnsiString (*)(TKXReview&, const AnsiString&, const AnsiString&, bool);

// The year 2021 comes from the end of the date text. The Air and Equa names also carry the
// appraisal number, with 12/21 turned into 12_21 because a slash would split the path. The
// protocol number 3 follows AKT in each name.
TEST_F(MailBankFileNamesTest, ProtocolNamesOfEachBank) {
  const struct {
    ProtocolName name;
    const char* inFolder;
    const char* bare;
  } cases[] = {
      {ObProtocolFileName, "/data/Odhady/@2021_AKT3.pdf", "@2021_AKT3.pdf"},
      {UdProtocolFileName, "/data/Odhady/@2021_AKT3.pdf", "@2021_AKT3.pdf"},
      {PartnersProtocolFileName, "/data/Odhady/77@2021_AKT3.pdf", "77@2021_AKT3.pdf"},
      {AirProtocolFileName, "/data/Odhady/55@2021_12_21AKT3.pdf", "55@2021_12_21AKT3.pdf"},
      {EqProtocolFileName, "/data/Odhady/EQ_1234@2021_12_21AKT3.pdf", "1234@2021_12_21AKT3.pdf"},
  };
  // The last argument asks for the folder. For Equa it also decides the EQ_ prefix, so the bare
  // name is not simply the full path with its folder cut off.
  for (const auto& c : cases) {
    EXPECT_EQ(c.name(*review, "3", ".pdf", true), c.inFolder);
    EXPECT_EQ(c.name(*review, "3", ".pdf", false), c.bare);
  }
}

// Personal number, @, year, underscore and appraisal number make up the name: 55, 2021 and 12/21
// give 55@2021_12_21. Here too the Equa flag brings the folder and the EQ_ prefix together, and
// the prefix stays when the folder is empty.
TEST_F(MailBankFileNamesTest, AirAndEquaAppraisalNames) {
  EXPECT_EQ(AirAppraisalFileName(*review, ".xml"), "/data/Odhady/55@2021_12_21.xml");
  EXPECT_EQ(EqAppraisalFileName(*review, ".xml", true), "/data/Odhady/EQ_1234@2021_12_21.xml");
  EXPECT_EQ(EqAppraisalFileName(*review, ".xml", false), "1234@2021_12_21.xml");
  // Never saved: no folder, which the writers resolve against the current folder.
  review->SetFileName(TKXString());
  EXPECT_EQ(AirAppraisalFileName(*review, ".pdf"), "55@2021_12_21.pdf");
  EXPECT_EQ(EqAppraisalFileName(*review, ".pdf", true), "EQ_1234@2021_12_21.pdf");
}

TEST_F(MailBankFileNamesTest, TheYearIsTheDateTextsLastFourCharacters) {
  const struct {
    const char* date;
    const char* name;
  } cases[] = {{"2021", "55@2021_12_21.xml"}, {"21", "55@21_12_21.xml"}, {"", "55@_12_21.xml"}};
  // With no file name there is no folder, so the expected texts hold the bare name alone. A date
  // shorter than four characters is used as it is, and an empty one leaves nothing between @ and
  // the underscore.
  review->SetFileName(TKXString());
  for (const auto& c : cases) {
    Title().SetString("Datum vyhotoveni", c.date);
    EXPECT_EQ(AirAppraisalFileName(*review, ".xml"), c.name) << c.date;
  }
}

// Personal numbers, orderers' names and addresses are the user's text: none of them may make a
// name reach into another folder.
TEST_F(MailBankFileNamesTest, TheUsersTextsCannotLeaveTheFolder) {
  // Only the separators are replaced, each by one underscore, while the dots stay: ../../etc/55
  // becomes .._.._etc_55, which is a plain name within the folder. The company below shows the
  // same for a backslash.
  OptionGroup(ogBanky)->SetString("Airbank.Osobni cislo", "../../etc/55");
  EXPECT_EQ(AirAppraisalFileName(*review, ".xml"), "/data/Odhady/.._.._etc_55@2021_12_21.xml");
  Title().SetString("Objednatel.Spolecnost", "A/B\\C s.r.o.");
  EXPECT_EQ(UdAppraisalPdfName(*review, "/home/u/ud/"), "/home/u/ud/RD A_B_C s.r.o..pdf");
  EXPECT_EQ(ObProtocolFileName(*review, "1/../x", ".pdf", true), "/data/Odhady/@2021_AKT1_.._x.pdf");
  AddDeedAddress();
  AddBuilding(10);
  // The town is changed after AddDeedAddress, which would otherwise write Brno over it. The slash
  // in it becomes an underscore, so the town adds no folder level to the path.
  Root().GetDataObject("Listy vlastnictvi")->SetString("Obec TXT", "../Brno");
  EXPECT_EQ(PartnersAppraisalBaseName(*review, TKXDate{1, 3, 2024}), "/data/Odhady/Jine_2024_3_.._Brno_Lipová 12, 14_a"_cp);
}

// A company name takes precedence over the surname, and the first name does not appear in either
// case. Type 101 has no abbreviation, yet the space after it is still written, so that name begins
// with a space.
TEST_F(MailBankFileNamesTest, UserMethodologyReportNamesTheTypeAndTheOrderer) {
  const struct {
    std::uint16_t type;
    const char* company;
    const char* name;
  } cases[] = {
      {21, "", "/home/u/ud/BYT Novák.pdf"},
      {21, "ABC s.r.o.", "/home/u/ud/BYT ABC s.r.o..pdf"},
      {101, "", "/home/u/ud/ Novák.pdf"},
      {131, "", "/home/u/ud/SOV Novák.pdf"},
  };
  Title().SetString("Objednatel.Jmeno", "Jan");
  Title().SetString("Objednatel.Prijmeni", "Novák"_cp);
  for (const auto& c : cases) {
    Root().SetWord("Titulni strana.Typ nemovitosti", c.type);
    // Set on each pass, even to an empty text, because the company of the previous case would
    // otherwise remain and hide the surname.
    Title().SetString("Objednatel.Spolecnost", c.company);
    EXPECT_EQ(UdAppraisalPdfName(*review, "/home/u/ud/"), cp1250::FromUtf8(c.name)) << c.type;
  }
}

TEST(MailBankAbbreviationTest, EveryGroupOfPropertyTypes) {
  const struct {
    std::uint16_t type;
    const char* text;
  } cases[] = {
      {11, "RD"},  {21, "BYT"}, {31, "NB"},   {41, "OIR"}, {51, "JS"},   {61, "PV"},  {71, "JS"},
      {81, "GRP"}, {91, "PBB"}, {101, ""},    {111, "HAL"}, {121, "ARL"}, {131, "SOV"}, {141, "SUR"},
      {151, "PV"}, {161, "PO"}, {171, "OST"}, {181, "OST"}, {191, "OST"}, {201, ""},    {5, ""},
  };
  // EXPECT_STREQ compares the characters and tells null from an empty text, so types without an
  // abbreviation, such as 5 and 201, must give an empty string and not null.
  for (const auto& c : cases) EXPECT_STREQ(UdPropertyAbbreviation(c.type), c.text) << c.type;
}

// The folder argument counts only for an appraisal without a file name; otherwise the appraisal's
// own folder and name are used, with _1 before the extension.
TEST_F(MailBankFileNamesTest, OberbankNamesComeFromTheAppraisalFile) {
  EXPECT_EQ(ObAppraisalFileName(*review, "/home/u/ob/", ".pdf"), "/data/Odhady/a_1.pdf");
  EXPECT_EQ(ObAppraisalFileName(*review, "/home/u/ob/", ".xml"), "/data/Odhady/a_1.xml");
  // Two appraisals of one folder no longer write the same files, nor does a dotted folder cut.
  review->SetFileName(TKXString("/data/Odhady.2021/Novák.pos"_cp));
  // The extension is looked for in the last part of the path only, so the dot in Odhady.2021 stays
  // and just .pos is dropped.
  EXPECT_EQ(ObAppraisalFileName(*review, "/home/u/ob/", ".pdf"), "/data/Odhady.2021/Novák_1.pdf"_cp);
  review->SetFileName(TKXString());
  EXPECT_EQ(ObAppraisalFileName(*review, "/home/u/ob/", ".pdf"), "/home/u/ob/_1.pdf");
}

TEST_F(MailBankFileNamesTest, PartnersAddressOfTheFirstBuildingOrUnit) {
  const struct {
    std::uint16_t type;
    // Matched against the Index of a deed record: 10 is the building, 20 the unit, and 99 belongs
    // to neither.
    std::uint32_t deedIndex;
    const char* base;
  } cases[] = {
      // A house: all its numbers.
      {11, 10, "/data/Odhady/Jine_2024_3_Brno_Lipová 12, 14_a"},
      // A unit: its own building's number.
      {21, 20, "/data/Odhady/Jine_2024_3_Brno_Lipová 12_a"},
      // A building not on the deeds: the separators stay.
      {11, 99, "/data/Odhady/Jine_2024_3__ _a"},
  };
  AddDeedAddress();
  // The 0 is only a start value; the loop writes the index of each case into this same building
  // before asking for the name.
  TKXObject* building = AddBuilding(0);
  for (const auto& c : cases) {
    Root().SetWord("Titulni strana.Typ nemovitosti", c.type);
    Data(building).SetDword("IdxStavbaLV", c.deedIndex);
    EXPECT_EQ(PartnersAppraisalBaseName(*review, TKXDate{16, 3, 2024}), cp1250::FromUtf8(c.base)) << c.type;
  }
  // December has two digits; the extension of the appraisal file goes, a dot in the street stays.
  Root().SetWord("Titulni strana.Typ nemovitosti", 11);
  // The last case left the index at 99, which finds no address, so it is pointed at the deed's
  // building again.
  Data(building).SetDword("IdxStavbaLV", 10);
  Root().GetDataObject("Listy vlastnictvi")->SetString("Ulice", "nám. Míru"_cp);
  review->SetFileName(TKXString("/data/Odhady/odhad"));
  EXPECT_EQ(PartnersAppraisalBaseName(*review, TKXDate{1, 12, 2023}),
            "/data/Odhady/Jine_2023_12_Brno_nám. Míru 12, 14_odhad"_cp);
}

// Neither a deed address nor a building is added here. Town, street and number are then empty, but
// the underscore and the space between them are still written, giving the same name as an index
// that matches nothing.
TEST_F(MailBankFileNamesTest, PartnersWithoutABuildingKeepsTheSeparators) {
  EXPECT_EQ(PartnersAppraisalBaseName(*review, TKXDate{16, 3, 2024}), "/data/Odhady/Jine_2024_3__ _a");
}

}  // namespace
