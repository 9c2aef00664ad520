/*
 * Exercises three pieces of one bank's output: the title page record, the protocol's file name,
 * and the export of an appraisal or a protocol. The title page tests change the appraisal, call
 * Fill() and read the items back, so each fill sees the appraisal as it stands at that moment. The
 * delivery tests run the exports against fake services and a message sink, then compare the
 * recorded calls and the texts shown to the user. Expected texts are converted to Windows-1250,
 * the encoding in which the results are compared.
 */
#include "services/banks/ge/GeDataClasses.h"
#include "services/banks/ge/GeDeliveries.h"
#include "services/banks/ge/GeTitlePage.h"

#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/BankAppraisalFixture.h"
#include "tests/services/banks/FakeBankServices.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;
using banktest::FakeBankServices;
using banktest::kNoValue;

class GeTitlePageTest : public BankAppraisalTest {
 protected:
  // GoogleTest calls the function found in the fixture class itself, and this one hides the base
  // version, so the base set-up has to be called here. The bank's data classes are registered once
  // for the whole suite, before a test builds a record of them.
  static void SetUpTestSuite() {
    BankAppraisalTest::SetUpTestSuite();
    RegisterGeDataClasses();
  }
  void SetUp() override {
    BankAppraisalTest::SetUp();
    Root().SetDword("Titulni strana.Metodika", 71);
  }
  // Each call fills a new record, so an item the filler leaves alone keeps its unwritten value
  // instead of one from an earlier fill. Several tests rely on this when they fill twice.
  TKXDataClassObject Fill() {
    TKXDataClassObject record(&DC_TITULNI_GE_V);
    FillGeTitlePage(*review, record);
    return record;
  }
};

TEST_F(GeTitlePageTest, TheClassesHoldTheirItems) {
  TKXDataClassObject title(&DC_TITULNI_GE_V);
  EXPECT_EQ(title.GetDataClass()->GetCount(), 55u);
  EXPECT_NE(title.GetDataObject("Zhotovitel"), nullptr);
  EXPECT_EQ(title.GetListClass("Items"), &DC_TITULNI_ITEM_GE_V);
  // An item of unknown type would give dtNone; streaming the name shows which of the three failed.
  for (const char* item : {"PG", "Pocet stani BS", "VlastnicPodilCitatel"}) EXPECT_NE(title.TestData(item), dtNone) << item;
  TKXDataClassObject item(&DC_TITULNI_ITEM_GE_V);
  EXPECT_EQ(item.GetDataClass()->GetCount(), 18u);
  for (const char* sub : {"DS", "DB", "SS", "BS"}) EXPECT_NE(item.GetDataObject(sub), nullptr) << sub;
}

TEST_F(GeTitlePageTest, TheLandsUnitPriceComesFromTheFirstLandObject) {
  // The unit price is price divided by area: 2500000 / 1250 = 2000. The second price is emptied,
  // so no unit price can be worked out for it.
  AddLand(1250.0, 2500000.0).SetDouble("Celkova cena B", kNoValue);
  TKXDataClassObject record = Fill();
  EXPECT_DOUBLE_EQ(record.GetDouble("JC Poz S"), 2000.0);
  // The unwritten value is read from a record nobody filled, so the test does not depend on what
  // an empty double looks like. NaN differs from itself, hence the lambda accepts two NaNs as well
  // as two equal numbers.
  const double unwritten = TKXDataClassObject(&DC_TITULNI_GE_V).GetDouble("JC Poz B");
  const auto unchanged = [unwritten](double value) {
    return (std::isnan(value) && std::isnan(unwritten)) || value == unwritten;
  };
  EXPECT_TRUE(unchanged(record.GetDouble("JC Poz B")));

  // The old land has to go first, since the price is taken from the first one. An area of 0.5
  // leaves the price unwritten, while 0.6 already gives 600 / 0.6 = 1000, so the limit for a
  // usable area lies between these two.
  review->Objects(false)->Clear(true);
  AddLand(0.5, 1000.0);
  EXPECT_TRUE(unchanged(Fill().GetDouble("JC Poz S")));
  review->Objects(false)->Clear(true);
  AddLand(0.6, 600.0);
  EXPECT_DOUBLE_EQ(Fill().GetDouble("JC Poz S"), 1000.0);
}

TEST_F(GeTitlePageTest, AHouseAmongTheSetsCountsAsAHouse) {
  const struct {
    std::uint16_t type;
    const char* flag;
  } rows[] = {{11, "IsRD"}, {81, "IsRD"}, {21, "IsByt"}, {31, "IsNebyt"}, {41, "IsChata"}, {51, "IsGaraz"}};
  // All five flags are compared for each type, so a row also fails when a second flag is set
  // beside the expected one. Types 11 and 81 both lead to IsRD.
  for (const auto& row : rows) {
    SetType(row.type, 1);
    TKXDataClassObject record = Fill();
    for (const char* flag : {"IsRD", "IsByt", "IsNebyt", "IsChata", "IsGaraz"})
      EXPECT_EQ(record.GetBool(flag), std::string(flag) == row.flag) << row.type << " " << flag;
  }
}

TEST_F(GeTitlePageTest, TheNumberTextNamesTheAppraiserUnlessTheKindIsSpecial) {
  // The printed number joins the personal number, the appraisal's number and the year of the
  // completion date: 123, 45 and 01.02.2024 give 123/45/2024. With kind 2 the appraisal's own
  // number stands alone.
  OptionGroup(ogBanky)->SetString("GE.Osobni cislo", "123");
  Title().SetString("Cislo odhadu", "45");
  Title().SetString("Datum vyhotoveni", "01.02.2024");
  Root().SetByte("Druh odhadu", 1);
  EXPECT_EQ(AnsiString(Fill().GetString("Cislo odhadu txt")), "123/45/2024");
  Root().SetByte("Druh odhadu", 2);
  EXPECT_EQ(AnsiString(Fill().GetString("Cislo odhadu txt")), "45");
}

// Without the appraiser's personal number the page would print "/2026/001/2026": it prints no
// number, and the check names the missing setting.
TEST_F(GeTitlePageTest, WithoutThePersonalNumberNoHalfNumberPrints) {
  OptionGroup(ogBanky)->SetString("GE.Osobni cislo", "");
  Title().SetString("Cislo odhadu", "2026/001");
  Title().SetString("Datum vyhotoveni", "10.12.2026");
  Root().SetByte("Druh odhadu", 0);
  EXPECT_EQ(AnsiString(Fill().GetString("Cislo odhadu txt")), "");
  // Kind 2 prints only the appraisal's number, so the missing personal number does not matter and
  // 2026/001 appears unchanged.
  Root().SetByte("Druh odhadu", 2);
  EXPECT_EQ(AnsiString(Fill().GetString("Cislo odhadu txt")), "2026/001");
}

// No object is added here, so the filler must cope with an empty list and still give the
// introductory words.
TEST_F(GeTitlePageTest, WithoutABuildingTheLandTextStandsAlone) {
  EXPECT_EQ(AnsiString(Fill().GetString("Na pozemku txt")), "na pozemku parc. č."_cp);
}

// The parcels under the building and whether it is part of its parcel come from the one
// building the current building method stands for, not from every building of a set.
TEST_F(GeTitlePageTest, TheBuiltParcelsAreTheAppraisedBuildingsAlone) {
  SetType(81, 1);
  TKXDataObject& deeds = *Root().GetDataObject("Listy vlastnictvi");
  TKXDataObject& deed = AppendRecord(deeds, "Listy vlastnictvi");
  deed.SetString("Nazev", "77");
  const struct {
    std::uint32_t building;
    bool component;
    std::uint32_t parcel;
    const char* number;
  } rows[] = {{40, true, 5, "120"}, {41, false, 6, "121"}};
  // Each pass makes a building, a parcel and the link that joins them by their Index values: 40
  // goes with parcel 5 (number 120), 41 with parcel 6 (number 121). The link records sit beside
  // the deed in the list's owner, not inside the deed.
  for (const auto& row : rows) {
    TKXDataObject& building = AppendRecord(deed, "Stavby");
    building.SetDword("Index", row.building);
    building.SetBool("JeSoucasti", row.component);
    building.SetBool("IsUsed", true);
    TKXDataObject& parcel = AppendRecord(deed, "Pozemky");
    parcel.SetDword("Index", row.parcel);
    parcel.SetString("PCKmen", row.number);
    parcel.SetBool("IsUsed", true);
    TKXDataObject& link = AppendRecord(deeds, "Vazby");
    link.SetDword("IdxStavba", row.building);
    link.SetDword("IdxParcela", row.parcel);
  }
  // The number given to AddBuilding is the deed building's Index. The building added first
  // decides, so 40 brings in parcel 120 and the wording for a building that is part of its parcel.
  AddBuilding(40);
  AddBuilding(41);
  TKXDataClassObject record = Fill();
  const std::string built = record.GetString("CislaParcel zastavenych").c_str();
  EXPECT_NE(built.find("120"), std::string::npos) << built;
  EXPECT_EQ(built.find("121"), std::string::npos) << built;
  EXPECT_EQ(AnsiString(record.GetString("Na pozemku txt")), "součást pozemku p.č."_cp);

  // The same two buildings in reverse order: now 41 comes first, its JeSoucasti is false, and both
  // the parcel numbers and the wording must change with it.
  review->Objects(false)->Clear(true);
  AddBuilding(41);
  AddBuilding(40);
  TKXDataClassObject other = Fill();
  EXPECT_EQ(std::string(other.GetString("CislaParcel zastavenych").c_str()).find("120"), std::string::npos);
  EXPECT_EQ(AnsiString(other.GetString("Na pozemku txt")), "na pozemku parc. č."_cp);
}

TEST_F(GeTitlePageTest, AReconstructionAddsTheFutureCounts) {
  // The second argument 4 gives the appraisal a future state beside the present one. The record
  // added with true belongs to that future state, so 2 and 4 must land in separate items.
  SetType(11, 4);
  Data(AddBuilding(0)).SetDword("Pocet bytovych jednotek", 2);
  Data(AddBuilding(0, true)).SetDword("Pocet bytovych jednotek", 4);
  TKXDataClassObject record = Fill();
  EXPECT_EQ(record.GetDword("Pocet bytu"), 2u);
  EXPECT_EQ(record.GetDword("Pocet bytu BS"), 4u);
  // The future building is still in the list, but building type 1 has no future state, so its
  // count must stay unwritten rather than become 4.
  SetType(11, 1);
  const std::uint32_t unwritten = TKXDataClassObject(&DC_TITULNI_GE_V).GetDword("Pocet bytu BS");
  EXPECT_EQ(Fill().GetDword("Pocet bytu BS"), unwritten);
}

TEST(GeProtocolFileNameTest, TheAppraisalsNameAndTheNumberAreCleaned) {
  const struct {
    const char* file;
    const char* number;
    const char* name;
  } rows[] = {{"/F/a-b.pos", "3", "a_b protokol č. 3.pdf"},
              {"/x-y/odhad.pos", "12/2024", "odhad protokol č. 12_2024.pdf"},
              {"/F/a.pos", "1\\..\\2", "a protokol č. 1_.._2.pdf"}};
  // The folder and the extension are dropped, a hyphen in the appraisal's name becomes an
  // underscore, and so does each slash or backslash in the number. Dots in the number stay: 1\..\2
  // becomes 1_.._2, which can no longer be read as a path.
  for (const auto& row : rows)
    EXPECT_EQ(GeProtocolFileName(row.file, row.number), cp1250::FromUtf8(row.name)) << row.file;
}

class GeDeliveryTest : public BankAppraisalTest {
 protected:
  void SetUp() override {
    BankAppraisalTest::SetUp();
    Root().SetDword("Titulni strana.Metodika", 71);
    protocol = &AppendRecord(Root(), "Protokoly");
    protocol->SetString("Cislo protokolu", "3");
  }
  // Only the file name is set and no appraisal file is written. The exports take the name as the
  // sign that the appraisal is saved and derive their output paths from it.
  void Save() { review->SetFileName(TKXString(dir.File("a-b.pos").c_str())); }

  TempDir dir;
  FakeBankServices services;
  MessageSink boxes;
  TKXDataObject* protocol = nullptr;
};

TEST_F(GeDeliveryTest, TheAppraisalsFilesGoBesideItAndTheUserIsTold) {
  Save();
  boxes.Answer(IDYES);
  ExportGeAppraisal(*review);
  const std::string pdf = dir.File("a-b.pdf");
  // The whole list is compared, so order counts: the progress window opens before the PDF, its
  // text changes before the XML, and it is hidden at the end. No folder call may appear either,
  // although the box would be answered with Yes.
  EXPECT_EQ(services.calls,
            (std::vector<std::string>{"progress " + std::string("Probíhá sestavení odhadu ..."_cp) + "|" +
                                          "   probíhá sestavení PDF dokumentu ..."_cp,
                                      "pdf " + pdf, "extended " + std::string("   probíhá sestavení XML dokumentu ..."_cp),
                                      "xml " + dir.File("a-b.xml") + " 2.0.8", "hide"}));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  const AnsiString told = "Generování odhadu pro datový sklad bylo úspěšně dokončeno."_cp + AnsiString("\r\n\r\n") +
                          "Soubory byly uloženy do složky "_cp + dir.Path() + ".\r\n\r\n" + pdf + ".";
  // rfind with position 0 succeeds only when the text starts with the expected words, so whatever
  // follows the PDF path is not compared.
  EXPECT_EQ(boxes.Shown()[0].text.rfind(told, 0), 0u) << boxes.Shown()[0].text;
  EXPECT_EQ(boxes.Shown()[0].caption, "Export odhadu pro datový sklad"_cp);
}

TEST_F(GeDeliveryTest, AFailureIsToldAfterTheProgressWindowWent) {
  const struct {
    bool saved, pdf, xml;
    const char* message;
  } rows[] = {{false, true, true, "Nelze vytvořit výstup. Odhad není uložen."},
              {true, false, true, "Nelze vytvořit výstup do PDF souboru"},
              {true, true, false, "Nelze vytvořit výstup do XML souboru"}};
  for (const auto& row : rows) {
    review->SetFileName(row.saved ? TKXString(dir.File("a-b.pos").c_str()) : TKXString());
    services.pdfWritten = row.pdf;
    services.xmlWritten = row.xml;
    // The sink keeps boxes from earlier rows, so the number is taken before the export and must
    // grow by exactly one.
    const std::size_t before = boxes.Shown().size();
    ExportGeAppraisal(*review);
    ASSERT_EQ(boxes.Shown().size(), before + 1);
    EXPECT_EQ(boxes.Shown().back().text, cp1250::FromUtf8(row.message));
    EXPECT_FALSE(services.progressVisible);
  }
  // Three exports ran but the window opened twice: the unsaved appraisal is turned away before any
  // progress is shown.
  EXPECT_EQ(services.progressShown, 2);
}

TEST_F(GeDeliveryTest, TheProtocolIsWrittenFromItsOwnSourcesAndItsFolderOffered) {
  Save();
  boxes.Answer(IDYES);
  ExportGeProtocol(*review, *protocol);
  // The order of the sources is part of what is tested. They are the print options, a second
  // source checked only through the appraisal it was made for, the prepared data, the protocol's
  // record and the appraisal's root.
  ASSERT_EQ(services.templateSources.size(), 5u);
  EXPECT_EQ(services.templateSources[0], OptionGroup(ogPrint));
  EXPECT_EQ(services.contextReview, review.get());
  EXPECT_EQ(services.templateSources[2], services.preparedData);
  EXPECT_EQ(services.templateSources[3], protocol);
  EXPECT_EQ(services.templateSources[4], &Root());
  // The Yes answer leads to the folder call, which must be the last one recorded. The path passed
  // to it ends with a slash, while the path in the message does not.
  EXPECT_EQ(services.calls.back(), "folder " + dir.Path() + "/");
  EXPECT_EQ(ReadFileBytes(dir.File(cp1250::FromUtf8("a_b protokol č. 3.pdf"))), "%PDF protocol");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "Výstup PDF souboru byl uspěšně dokončen."_cp + AnsiString("\r\n\r\n") +
                                       "Soubor byl uložen do složky "_cp + dir.Path() +
                                       ".\r\n\r\nPřejete si tuto složku nyní otevřít?"_cp);
  EXPECT_EQ(boxes.Shown()[0].caption, "Informace");
}

TEST_F(GeDeliveryTest, AFolderTheDesktopCannotOpenIsTold) {
  Save();
  services.folderOpens = false;
  boxes.Answer(IDYES);
  ExportGeProtocol(*review, *protocol);
  // The first box is the question whether to open the folder, the second reports that opening it
  // failed.
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].text.rfind("Složku nelze zobrazit, "_cp, 0), 0u);
}

TEST_F(GeDeliveryTest, AnUnwritableProtocolIsToldAndEmptyTemplatesEndSilently) {
  Save();
  services.templateResult = TTemplatePdfResult::NotWritten;
  ExportGeProtocol(*review, *protocol);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "Do souboru "_cp + dir.File(cp1250::FromUtf8("a_b protokol č. 3.pdf")) +
                                       " nelze zapsat. Pravděpodobně je soubor používán jiným programem."_cp);
  services.templateResult = TTemplatePdfResult::NoText;
  ExportGeProtocol(*review, *protocol);
  // The count is still the one left by the unwritable file, so a template without text added no
  // box. The progress window must be gone on this path too.
  EXPECT_EQ(boxes.Shown().size(), 1u);
  EXPECT_FALSE(services.progressVisible);
}

}  // namespace
