/*
 * Checks how the supervision record is refreshed from the appraisal, how the user's choices and
 * the purpose act on it, and how it is exported as a PDF and an XML per contract number. The
 * refresh tests change single fields of the filled appraisal, make one call and read the
 * supervision record. The export tests replace the clock, the writers and the message box by
 * hooks, so their results are judged by the paths and messages recorded.
 */
#include "services/banks/supervision/SupervisionExport.h"
#include "services/banks/supervision/SupervisionRules.h"

#include "core/data/KXEmptyValues.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250.h"
#include "tests/services/banks/SupervisionXmlFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using banktest::SupervisionXmlTest;

TEST_F(SupervisionXmlTest, TheRefreshTakesTheLocationPricesAndSharesFromTheAppraisal) {
  Root().SetString("Listy vlastnictvi.Kraj TXT", "Jihomoravský"_cp);
  Root().SetDword("Listy vlastnictvi.KU code", 678431);
  Root().SetDouble("Rekapitulace.Reprodukcni SS", 4000000.0);
  Data(building).SetDouble("PP obytna", 300.0);
  Data(building).SetDouble("PP nebytova", 100.0);
  Data(building).SetWord("Opotrebeni.Dalsi zivotnost", 70);
  // Two bits are set, and the refresh turns them into two purposes joined by a comma.
  Title().SetDword("Ucel uveru", 0x09);
  RefreshSupervisionFromAppraisal(*review, Supervision());
  // Record texts are in code page 1250 and the expected literals in UTF-8, so texts with accents
  // are converted before comparing.
  EXPECT_EQ(cp1250::ToUtf8(Supervision().GetString("Kraj TXT").c_str()), "Jihomoravský");
  EXPECT_EQ(Supervision().GetDword("KU code"), 678431u);
  EXPECT_EQ(cp1250::ToUtf8(Supervision().GetString("Vypracoval").c_str()), "Ing. Petr Dvořák");
  EXPECT_DOUBLE_EQ(Supervision().GetDouble("OC SS"), 3200000.0);
  EXPECT_DOUBLE_EQ(Supervision().GetDouble("Reprodukcni hodnota"), 4000000.0);
  // The recapitulation's amount, unrounded, replaces the 3100000.0 that the fixture put in the
  // supervision.
  EXPECT_DOUBLE_EQ(Supervision().GetDouble("Vecna hodnota"), 3100000.456);
  // The non-residential share in percent: 100 / (300 + 100) = 25.
  EXPECT_EQ(Supervision().GetByte("Podil nebytu"), 25);
  EXPECT_EQ(Supervision().GetWord("Zivotnost"), 70);
  EXPECT_EQ(AnsiString(Supervision().GetString("Druh short")), "RD");
  EXPECT_EQ(AnsiString(Supervision().GetString("Vymera stavby celkem str")), "800 m{\\super 3}");
  EXPECT_EQ(cp1250::ToUtf8(Supervision().GetString("Ucel uveru str").c_str()), "koupě, rekonstrukce");
  EXPECT_DOUBLE_EQ(Supervision().GetDouble("Vymera pozemku celkem"), 650.0);
}

TEST_F(SupervisionXmlTest, TheRefreshKeepsEnteredValuesAndAHandEnteredLife) {
  // Purpose 8 is one of the two with editable values, so the refresh must leave the cost value of
  // 1.0 alone. The life has a flag of its own, which keeps 12 against the building's 70.
  Supervision().SetByte("Ucel posouzeni", 8);
  Supervision().SetDouble("Vecna hodnota", 1.0);
  Supervision().SetBool("Zivotnost manualne", true);
  Supervision().SetWord("Zivotnost", 12);
  Data(building).SetWord("Opotrebeni.Dalsi zivotnost", 70);
  Data(building).SetDouble("PP obytna", 2.0);
  Data(building).SetDouble("PP nebytova", 1.0);
  RefreshSupervisionFromAppraisal(*review, Supervision());
  EXPECT_DOUBLE_EQ(Supervision().GetDouble("Vecna hodnota"), 1.0);
  EXPECT_EQ(Supervision().GetWord("Zivotnost"), 12);
  // 1 / (2 + 1) is 33.3 percent, stored as a whole number.
  EXPECT_EQ(Supervision().GetByte("Podil nebytu"), 33);
  // Land takes its land value as the comparison value whatever the purpose.
  SetType(61, 1);
  RefreshSupervisionFromAppraisal(*review, Supervision());
  // This is the fixture's "Vecna poz SS", not its comparison value of 3250000.
  EXPECT_DOUBLE_EQ(Supervision().GetDouble("Porovnavaci hodnota"), 650000.0);
  EXPECT_DOUBLE_EQ(Supervision().GetDouble("Vecna hodnota"), 1.0);
}

TEST_F(SupervisionXmlTest, AFlatsPledgeValueIsDividedByItsArea) {
  SetType(21, 1);
  Data(building).SetDouble("Zapocitatelna plocha", 75.0);
  Supervision().SetDouble("Zastava SS", 3000000.0);
  RefreshSupervisionFromAppraisal(*review, Supervision());
  // 3000000 / 75 = 40000 per square metre.
  EXPECT_DOUBLE_EQ(Supervision().GetDouble("JC bytu"), 40000.0);
  EXPECT_EQ(Supervision().GetByte("Podil nebytu"), 0);
  EXPECT_EQ(AnsiString(Supervision().GetString("Druh short")), "BJ");
  // A flat's size is its floor area in square metres; the house above shows its volume in cubic
  // metres.
  EXPECT_EQ(AnsiString(Supervision().GetString("Vymera stavby celkem str")), "75 m{\\super 2}");
}

TEST_F(SupervisionXmlTest, TheChoicesSetTheFeeTheLoadAndTheLifeYear) {
  // The rows share one record and depend on their order: choice 0 means a fee entered by hand,
  // returns true and leaves the 4800 of the row before it.
  const struct {
    std::uint32_t choice;
    bool byHand;
    double fee;
  } fees[] = {{1, false, 1750.0}, {2, false, 2400.0}, {3, false, 4800.0}, {0, true, 4800.0}};
  for (const auto& f : fees) {
    EXPECT_EQ(ApplySupervisionFee(Supervision(), f.choice), f.byHand) << f.choice;
    EXPECT_DOUBLE_EQ(Supervision().GetDouble("Poplatek"), f.fee) << f.choice;
  }
  // Choices 0, 3 and 4 fit 60 + 10 per step; 7 stays at 100 instead of reaching 130.
  const std::pair<std::uint32_t, double> loads[] = {{0, 60.0}, {3, 90.0}, {4, 100.0}, {7, 100.0}};
  for (const auto& [choice, load] : loads) {
    ApplySupervisionLoad(Supervision(), choice);
    EXPECT_DOUBLE_EQ(Supervision().GetDouble("Doporucene zatizeni"), load) << choice;
  }
  Supervision().SetWord("Zivotnost", 40);
  ApplySupervisionLifeYear(Supervision(), 2025);
  EXPECT_EQ(Supervision().GetWord("Doba zivotnosti"), 2065);
  // An empty life adds nothing, so the year stays 2025; its marker value must not be added as a
  // number of years.
  Supervision().SetWord("Zivotnost", kEmptyWord);
  ApplySupervisionLifeYear(Supervision(), 2025);
  EXPECT_EQ(Supervision().GetWord("Doba zivotnosti"), 2025);
}

TEST_F(SupervisionXmlTest, TheClientComesFromTheOrdererWithTheContractNumbers) {
  Title().SetString("BH Cislo smlouvy", "12, 34");
  TakeSupervisionClientFromOrderer(Root(), Supervision());
  EXPECT_EQ(AnsiString(Supervision().GetString("Klient.Jmeno")), "Jan");
  // The text is taken over as written; it is split into numbers only later, at the export.
  EXPECT_EQ(AnsiString(Supervision().GetString("Cislo smlouvy")), "12, 34");
}

TEST(SupervisionRulesTest, ThePurposeDecidesWhatThePageShows) {
  // The purpose is printed as int, because a uint8_t would appear as a character.
  for (std::uint8_t purpose = 0; purpose < 10; ++purpose) {
    const SupervisionPurposeView view = SupervisionPurposeLayout(purpose);
    EXPECT_EQ(view.appraisalNumberVisible, purpose == 8) << int(purpose);
    EXPECT_EQ(view.valuesEditable, purpose == 8 || purpose == 9) << int(purpose);
    EXPECT_EQ(view.locationVisible, purpose == 1 || purpose == 2 || purpose == 5 || purpose == 8 || purpose == 9)
        << int(purpose);
  }
}

TEST(SupervisionRulesTest, ContractNumbersAndDatesAreCheckedAsTheBankWantsThem) {
  EXPECT_TRUE(CheckSupervisionContractNumbers(""));
  EXPECT_TRUE(CheckSupervisionContractNumbers("12;34"));
  EXPECT_FALSE(CheckSupervisionContractNumbers("12, 34"));
  EXPECT_FALSE(CheckSupervisionContractNumbers("123 456"));
  // The result is the complaint to show, so no value means the date is accepted, and an empty date
  // is accepted too.
  EXPECT_FALSE(CheckSupervisionDate(""));
  EXPECT_FALSE(CheckSupervisionDate("10.3.2025"));
  EXPECT_EQ(cp1250::ToUtf8(CheckSupervisionDate("31.12.1999").value_or("")),
            "Chybně zadané datum. Zadané datum musí být ve formátu 1.1.2000");
  EXPECT_TRUE(CheckSupervisionDate("32.13.2025"));
  EXPECT_EQ(SupervisionContractNumbers("12, 34"), (std::vector<std::uint32_t>{12, 34}));
  // An empty item ends the list, so the 34 after the double comma is not read.
  EXPECT_EQ(SupervisionContractNumbers("12,,34"), (std::vector<std::uint32_t>{12}));
  EXPECT_TRUE(SupervisionContractNumbers("").empty());
  // A space does not part two numbers, so "123 456" is an error, as is a number that does not fit
  // in 32 bits.
  EXPECT_THROW(SupervisionContractNumbers("12, 123 456"), Exception);
  EXPECT_THROW(SupervisionContractNumbers("99999999999"), Exception);
}

// Points the archive option at a temporary folder and records what the export would write and
// tell. A test only has to set the contract numbers, then compares the recorded paths and messages
// in their order.
class SupervisionExportTest : public SupervisionXmlTest {
 protected:
  void SetUp() override {
    SupervisionXmlTest::SetUp();
    // The export does not create this folder; when it is missing, it shows a message and stops.
    std::filesystem::create_directory(archive.File("INTERNI"));
    OptionGroup(ogBanky)->SetString("BH.POS archiv", archive.Path());
    OptionGroup(ogBanky)->SetString("BH.Zpracovatel CTP", "CTP-B");
    // A fixed time makes the file names predictable.
    exportHooks.timestamp = [] { return AnsiString("20250310101500"); };
    exportHooks.writePdf = [this](const AnsiString& path) {
      // The path is recorded before the result is returned, so a failed PDF also leaves its entry.
      written.push_back(path);
      return pdfWorks;
    };
    exportHooks.writeXml = [this](const AnsiString& path) {
      written.push_back(path);
      return true;
    };
    exportHooks.showMessage = [this](const AnsiString& text, const AnsiString&, unsigned) {
      told.push_back(cp1250::ToUtf8(text));
    };
  }

  TempDir archive;
  // Named apart from the inherited hooks, which belong to the XML writer.
  SupervisionExportHooks exportHooks;
  std::vector<std::string> written;
  std::vector<std::string> told;
  bool pdfWorks = true;
};

TEST_F(SupervisionExportTest, EachContractNumberGetsItsPdfAndXmlInTheInternalFolder) {
  Supervision().SetString("Cislo smlouvy", "12, 34");
  // The result counts contract numbers, not the four files.
  EXPECT_EQ(ExportSupervisionPdfAndXml(Supervision(), exportHooks), 2);
  const std::string folder = archive.Path() + "/INTERNI/";
  EXPECT_EQ(written, (std::vector<std::string>{folder + "I12_20250310101500.pdf", folder + "I12_20250310101500.xml",
                                               folder + "I34_20250310101500.pdf", folder + "I34_20250310101500.xml"}));
  EXPECT_EQ(told, (std::vector<std::string>{"Export PDF a XML dokumentu proběhl úspěšně."}));
  EXPECT_EQ(AnsiString(Supervision().GetString("Zpracovatel CTP zkratka")), "CTP-B");
  // The number is set anew for each contract, so the last one, 34, remains.
  EXPECT_EQ(Supervision().GetDword("Cislo smlouvy XML"), 34u);
}

TEST_F(SupervisionExportTest, ANumberThatIsNotWholeStopsTheExportBeforeAnyFile) {
  Supervision().SetString("Cislo smlouvy", "12, 123 456");
  EXPECT_EQ(ExportSupervisionPdfAndXml(Supervision(), exportHooks), 0);
  // The 12 is valid, yet it gets no file: the whole list is parsed before the first one is
  // written.
  EXPECT_TRUE(written.empty());
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("\"123 456\" není celé číslo"), std::string::npos);
}

TEST_F(SupervisionExportTest, MissingFoldersAndFailedWritersAreToldAndStopTheExport) {
  Supervision().SetString("Cislo smlouvy", "12");
  pdfWorks = false;
  EXPECT_EQ(ExportSupervisionPdfAndXml(Supervision(), exportHooks), 0);
  EXPECT_EQ(told.back(), "Sestavení PDF dokumentu se nezdařilo.");
  // Only the PDF path is there, so the XML is not tried after a failed PDF.
  EXPECT_EQ(written.size(), 1u);
  // This works only on an empty folder, which it is because the hooks create no files.
  std::filesystem::remove(archive.File("INTERNI"));
  EXPECT_EQ(ExportSupervisionPdfAndXml(Supervision(), exportHooks), 0);
  EXPECT_EQ(told.back(), "Požadovaný adresář " + archive.Path() + "/INTERNI/pro ukládání PDF a XML souborů nexistuje.");
  OptionGroup(ogBanky)->SetString("BH.POS archiv", "");
  EXPECT_EQ(ExportSupervisionPdfAndXml(Supervision(), exportHooks), 0);
  EXPECT_EQ(told.back(),
            "V Nastaveních programu na kartě Program musí být vyplněna položka Adresář pro ukládání doručených PDF "
            "souborů.");
  Supervision().SetString("Cislo smlouvy", "");
  OptionGroup(ogBanky)->SetString("BH.POS archiv", archive.Path());
  // INTERNI is still gone here, yet the message is about the contract number: an empty list is
  // reported ahead of the missing folder.
  EXPECT_EQ(ExportSupervisionPdfAndXml(Supervision(), exportHooks), 0);
  EXPECT_EQ(told.back(), "Export PDF a XML dokumentu neproběhl, pravděpodobně není vyplněno žádné číslo smlouvy.");
}

}  // namespace
