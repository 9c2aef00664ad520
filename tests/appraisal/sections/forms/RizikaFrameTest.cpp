/*
 * Opens the risk page inside a real, active appraisal window and checks what its controls store in
 * the "Rizika" record, which rows they show and which messages they raise. The methodology number
 * given to Open decides the frame, which comes back as the common base; tests of the HS or HB
 * frame cast it down. Answers go in as mouse clicks or toggles, and the results are read back
 * mostly from the record, so widget and data are checked against each other. Message boxes end in
 * a sink with a prepared reply, while the file chooser, the flood map and the web page are static
 * hooks that the tests replace.
 */
#include "appraisal/sections/forms/RizikaFrame.h"

#include "tests/appraisal/sections/RecapitulationFixture.h"
#include "tests/appraisal/sections/RiskDocumentTesting.h"
#include "ModalTesting.h"
#include "SectionWindowTesting.h"
#include "SuitabilityTemplateFile.h"

#include "tests/support/MessageSink.h"
#include "ZipTesting.h"
#include "appraisal/sections/floodmap/FloodMapService.h"
#include "appraisal/sections/forms/FPovodnovaMapa.h"
#include "appraisal/sections/forms/PPTHEdit.h"
#include "appraisal/sections/forms/PosudekBar.h"
#include "appraisal/sections/forms/PosudekWindowBuilder.h"
#include "framework/editor/StackDefaultText.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXRadioButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/levels/KXButtonsPanel.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/editor/KXRichText.h"
#include "core/system/KXFiles.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/RtfStorage.h"

#include <QApplication>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using modaltest::OnNextWindow;

// The members are declared in the order of their lifetimes: the window comes after the appraisal
// and the services, so it is destroyed before the records its frames are bound to. The hooks are
// static and outlive a test, so the two that return their former value are saved here and put back
// at the end.
class RizikaFrameTest : public testing::Test {
 protected:
  // The window goes first, while the appraisal and the replaced hooks still exist. The page opener
  // has no saved value and is set back to null. Removing a file that is already gone only returns
  // false, so a test may list a path that it never managed to create.
  void TearDown() override {
    window.reset();
    TFRizikaFrameCommon::SetFloodMapOpener(previousOpener);
    TFRizikaFrameHS::SetRiskFileChooser(previousChooser);
    TFPovodnovaMapa::SetPageOpener(nullptr);
    for (const std::string& file : files) std::filesystem::remove(file);
    FreeOptions();
  }

  // Returns a frame that belongs to the window, so the reference holds only until the next Open or
  // window.reset(). The defaults, property type 11 and building type 0, give the page of a house.
  TFRizikaFrameCommon& Open(std::uint16_t methodology, std::uint16_t propertyType = 11, std::uint32_t buildingType = 0) {
    appraisal.Configure(methodology, propertyType, buildingType);
    // The same three values as in Configure, but in another order: here the methodology comes
    // last. The building type is cut to eight bits.
    appraisal.document->SetInterfaceContext(propertyType, std::uint8_t(buildingType), methodology);
    // The new window is built before reset deletes the old one. A test that changes records
    // between two openings therefore calls window.reset() itself first, so that no frame is still
    // open on them.
    window.reset(BuildPosudekWindow(*appraisal.document, []() -> TFPosudek* { return new TFPosudekBar(); }));
    window->resize(1200, 900);
    window->show();
    QApplication::setActiveWindow(window.get());
    // Activation is reported asynchronously by the window system, so the clicks must wait for it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* frame = dynamic_cast<TFRizikaFrameCommon*>(window->CurrentSectionFrame());
    EXPECT_NE(frame, nullptr);
    return *frame;
  }

  // Byte and Dword read paths below this record, so an expectation sees what was stored and not
  // what a widget happens to show.
  TKXDataObject& Risks() { return *appraisal.Root().GetDataObject("Rizika"); }
  std::uint8_t Byte(const char* path) { return Risks().GetByte(path); }
  std::uint32_t Dword(const char* path) { return Risks().GetDword(path); }
  std::uint16_t Conditions() { return appraisal.Recap().GetList("Vhodnost zastavy")->GetCount(); }
  // Puts a condition on the list directly, without any question, so a test can start from a
  // condition that the user never confirmed.
  void AddCondition(std::uint32_t kind) {
    auto* condition = new TKXDataClassObject(appraisal.Recap().GetListClass("Vhodnost zastavy"));
    condition->SetDword("Druh podminky", kind);
    appraisal.Recap().GetList("Vhodnost zastavy")->Insert(condition);
  }

  // A button is found by the name of its group followed by its value: value 8 in FloodZoneGroup is
  // "FloodZoneGroup8". The number is thus the stored value and not a position; the flood zones use
  // 2, 4, 8 and 16. A missing button ends only this helper, not the calling test, though the test
  // is marked as failed.
  static void Choose(TKXGroupBox* group, int value) {
    auto* button = group->findChild<TKXRadioButton*>(group->objectName() + QString::number(value));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, 6));
  }

  // The process number and the count of files so far keep names apart between parallel runs and
  // within one test: process 4711 gets rizika-4711-0.json, then rizika-4711-1.zip. The path is
  // listed so that TearDown removes the file.
  std::string TempFile(const char* suffix, const std::string& bytes) {
    std::string path = std::filesystem::temp_directory_path() / ("rizika-" + std::to_string(getpid()) + "-" +
                                                                  std::to_string(files.size()) + suffix);
    // The stream is a temporary and closes at the end of this statement, so the bytes are written
    // out before the path is handed on.
    std::ofstream(path, std::ios::binary) << bytes;
    files.push_back(path);
    return path;
  }

  // The next import takes the file with the filter (1 JSON, 2 ZIP).
  void ChooseFile(const std::string& path, int filter) {
    // The path is captured by value because callers pass the temporary result of TempFile, which
    // is gone when the import button runs the chooser.
    TFRizikaFrameHS::SetRiskFileChooser([path, filter](QString& chosen, int& chosenFilter) {
      chosen = QString::fromStdString(path);
      chosenFilter = filter;
      return true;
    });
  }

  recaptest::RecapAppraisal appraisal{CreateRisksFrame, "Rizika"};
  windowtest::TFakeWindowServices services;
  std::unique_ptr<TFPosudek> window;
  std::vector<std::string> files;
  // The initialiser does two things: it installs an empty opener for the test and keeps the one
  // that was there before. The chooser below works in the same way.
  TFRizikaFrameCommon::FloodMapOpener previousOpener = TFRizikaFrameCommon::SetFloodMapOpener(nullptr);
  TFRizikaFrameHS::RiskFileChooser previousChooser = TFRizikaFrameHS::SetRiskFileChooser(nullptr);
};

// Methodology 31 with a house. The easement byte is set to 1 before the window opens, because the
// frame takes its check marks from the record.
TEST_F(RizikaFrameTest, TheGeneralFrameOfAHouseAdvisesInsuranceAndKeepsTheEasementsInStep) {
  Risks().SetByte("Rizika bremeno.#0", 1);
  MessageSink messages;
  TFRizikaFrameCommon& frame = Open(31);
  ASSERT_NE(dynamic_cast<TFRizikaFrame*>(&frame), nullptr);
  EXPECT_TRUE(frame.RatingPanel->isVisible());
  EXPECT_FALSE(frame.FloodZoneUnknown->isVisible());
  EXPECT_TRUE(frame.UsageGroup->isVisible());
  EXPECT_FALSE(frame.UnitStateGroup->isVisible());
  EXPECT_FALSE(frame.ConstructionGroup->isVisible());
  EXPECT_TRUE(frame.LawButtons[20]->isVisible());
  EXPECT_FALSE(frame.LawButtons[17]->isVisible());
  EXPECT_FALSE(frame.HelpImages[22]->isVisible());
  EXPECT_FALSE(frame.Image1->isVisible());
  EXPECT_EQ(frame.LocationChecks[1]->GetText(),
            "Nemovitá věc v území se zhoršeným životním prostředím (hluk / vibrace - doprava, výroba, jiné zdroje)"_cp);
  EXPECT_EQ(frame.FloodMapButton->GetCaption(), "Registrace do systému povodňových map Fluvio Report "_cp);

  // The zone's own value is stored, and the insurance advice follows it: zone 8 gives 1, zone 2
  // gives 2. This methodology has no conditions, so neither click asks anything.
  Choose(frame.FloodZoneGroup, 8);
  EXPECT_EQ(Byte("Rizika misto.#0"), 8);
  EXPECT_EQ(Byte("Pojisteni povoden"), 1);
  Choose(frame.FloodZoneGroup, 2);
  EXPECT_EQ(Byte("Pojisteni povoden"), 2);
  EXPECT_TRUE(messages.Shown().empty());

  // The boxes are bits of one byte: box 0 is 4, box 1 is 2 and box 2 is 1, and box 2 excludes the
  // others. Starting from 1, ticking box 0 gives 4 and clears box 2; unticking it leaves nothing,
  // so the byte falls back to 1. Boxes 1 and 0 together give 2 + 4 = 6, and box 2 then replaces
  // both with 1.
  frame.EasementBoxes[0]->Toggle();
  EXPECT_EQ(Byte("Rizika bremeno.#0"), 4);
  EXPECT_FALSE(frame.EasementBoxes[2]->GetChecked());
  frame.EasementBoxes[0]->Toggle();
  EXPECT_EQ(Byte("Rizika bremeno.#0"), 1);
  EXPECT_TRUE(frame.EasementBoxes[2]->GetChecked());
  frame.EasementBoxes[1]->Toggle();
  frame.EasementBoxes[0]->Toggle();
  EXPECT_EQ(Byte("Rizika bremeno.#0"), 6);
  frame.EasementBoxes[2]->Toggle();
  EXPECT_EQ(Byte("Rizika bremeno.#0"), 1);
  EXPECT_FALSE(frame.EasementBoxes[0]->GetChecked());

  Choose(frame.PastFloodGroup, 1);
  EXPECT_TRUE(frame.PastFloodDetails->isVisible());
  Choose(frame.PastFloodGroup, 2);
  EXPECT_FALSE(frame.PastFloodDetails->isVisible());

  // The selection takes its value through a pointer, and setStore makes it write to the record as
  // well. Value 1 is the B line, whose full text is stored.
  std::int32_t rating = 1;
  frame.RatingSelection->SetData(&rating, setStore);
  EXPECT_EQ(Risks().GetString("Rating rizika txt"), "B - dopad na snížení OC do 15-30 %"_cp);
  // Opens the details again, so that the saved picture includes them.
  Choose(frame.PastFloodGroup, 1);
  modaltest::SavePicture(frame, "risks_frame_general");
}

// Showing the page is no answer: the record is as it was, whichever frame the bank has, so that the
// report still says the risks were not assessed.
TEST_F(RizikaFrameTest, ShowingThePageAnswersNothing) {
  // The whole record is written out as bytes, so a change to any stored field shows up, not only
  // to the two marks that are checked by name. The bytes are copied because the stream ends with
  // the lambda.
  auto image = [this] {
    TMemoryStream stream;
    Risks().Write(&stream);
    return std::string(stream.Memory(), std::size_t(stream.GetSize()));
  };
  for (const std::uint16_t methodology : {71, 11, 21}) {
    SCOPED_TRACE(methodology);
    // The old window must be gone before the marks are cleared and the reference image is taken;
    // otherwise a frame of the previous round would still be open on the record.
    window.reset();
    Risks().SetByte("Rizika bremeno.#0", 0);
    Risks().SetByte("Pojisteni povoden", 0);
    const std::string before = image();
    Open(methodology);
    EXPECT_EQ(Byte("Rizika bremeno.#0"), 0);
    EXPECT_EQ(Byte("Pojisteni povoden"), 0);
    // Compared inside EXPECT_TRUE, so a failure does not print two binary records.
    EXPECT_TRUE(image() == before) << "no mark changed";
  }
}

// The insurance advice and the law's buttons follow the methodology's bank, whichever frame it
// has: the HS group explains its rows by help images instead.
TEST_F(RizikaFrameTest, TheInsuranceAdviceAndTheLawButtonsFollowTheBank) {
  struct Case {
    std::uint16_t methodology;
    bool insurance;
    bool lawButtons;
  };
  // The two flags are independent: 11 has the advice without the buttons, 1021 the buttons without
  // the advice, and the others have both.
  for (const Case& c : {Case{11, true, false}, Case{31, true, true}, Case{1011, true, true}, Case{1021, false, true},
                        Case{9999, true, true}}) {
    SCOPED_TRACE(c.methodology);
    window.reset();
    TFRizikaFrameCommon& frame = Open(c.methodology);
    EXPECT_EQ(frame.InsuranceRow->isVisible(), c.insurance);
    // A control that a frame does not create is a null pointer, as the HB frame's help images are,
    // so the pointer is checked before it is used.
    ASSERT_NE(frame.LawButtons[20], nullptr);
    EXPECT_EQ(frame.LawButtons[20]->isVisible(), c.lawButtons);
  }
}

// The property type and the building type choose the questions: 21 brings the state and the
// wording of a unit, 61 is land and hides the building rows, and 11 with building type 2 asks
// about the construction and its legal end instead of the usage.
TEST_F(RizikaFrameTest, TheQuestionsFollowThePropertyKindAndTheBuildingState) {
  TFRizikaFrameCommon& unit = Open(31, 21);
  EXPECT_TRUE(unit.UnitStateGroup->isVisible());
  EXPECT_TRUE(unit.UsageGroup->isVisible());
  EXPECT_EQ(unit.UsageGroup->findChild<TKXRadioButton*>("UsageGroup2")->GetText(),
            "Skutečné užívání jednotky je v rozporu s její kolaudací"_cp);
  EXPECT_EQ(unit.RegisterGroup->findChild<TKXRadioButton*>("RegisterGroup1")->GetText(),
            "Jednotka je řádně zapsána v katastru nemovitostí"_cp);

  // Open replaces the window, so the reference to the frame opened before it must not be used from
  // here on.
  TFRizikaFrameCommon& land = Open(31, 61);
  EXPECT_FALSE(land.UsageGroup->isVisible());
  for (QWidget* row : land.BuildingRows) EXPECT_FALSE(row->isVisible());

  TFRizikaFrameCommon& building = Open(31, 11, 2);
  EXPECT_TRUE(building.ConstructionGroup->isVisible());
  EXPECT_TRUE(building.DemiseCheck->isVisible());
  EXPECT_EQ(building.DemiseCheck->GetText(), "Právní zánik stavby"_cp);
  EXPECT_FALSE(building.UsageGroup->isVisible());
}

// The number of conditions follows the replies: two zones answered Yes give 1 and 2, a condition
// added by hand gives 3, the refused offer leaves 3, and the confirmed withdrawal gives 2.
TEST_F(RizikaFrameTest, AConditionIsOfferedAtEveryChangeAndWithdrawn) {
  const SuitabilityTemplateFile insurance("PojisteniB.rtf");
  MessageSink messages;
  TFRizikaFrameCommon& frame = Open(9999);
  // The reply is set before the click, since the question is asked and answered while the click is
  // being handled. It holds for later questions until it is changed.
  messages.Answer(IDYES);
  Choose(frame.FloodZoneGroup, 8);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Chcete přidat podmínku vhodnost zástavy \"Nutnost pojištění\" na kartu Rekapitulace?"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Dotaz");
  EXPECT_EQ(messages.Shown()[0].flags, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(Conditions(), 1);
  // A condition of the kind on the card is no reason not to ask: a second Yes appends a second.
  Choose(frame.FloodZoneGroup, 16);
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[1].text, messages.Shown()[0].text);
  EXPECT_EQ(Conditions(), 2);

  messages.Answer(IDNO);
  // Kind 1 is the condition that the register question offers. It is added by hand because the
  // offer below is refused, and the withdrawal afterwards needs one to find.
  AddCondition(1);
  Choose(frame.RegisterGroup, 2);
  ASSERT_EQ(messages.Shown().size(), 3u);
  EXPECT_EQ(messages.Shown()[2].text, "Chcete přidat podmínku vhodnost zástavy \"Legalizace stavby\" na kartu Rekapitulace?"_cp);
  EXPECT_EQ(Conditions(), 3);
  messages.Answer(IDYES);
  // Going back to answer 1 offers to delete the condition, although it was not this question that
  // added it.
  Choose(frame.RegisterGroup, 1);
  ASSERT_EQ(messages.Shown().size(), 4u);
  EXPECT_EQ(messages.Shown()[3].text,
            "Chcete smazat existující podmínku vhodnost zástavy \"Legalizace stavby\" z karty Rekapitulace?"_cp);
  EXPECT_EQ(Conditions(), 2);

  messages.Answer(IDNO);
  frame.UtilitiesCheck->Toggle();
  EXPECT_EQ(messages.Shown().back().text, "Chcete přidat podmínku vhodnost zástavy \"Vedení sítí\" na kartu Rekapitulace?"_cp);
}

// The same kinds of answer that raise questions under methodology 9999: a flood zone, an
// unregistered state and the utilities. Under 31 they pass silently.
TEST_F(RizikaFrameTest, AMethodologyWithoutConditionsAsksNothing) {
  MessageSink messages;
  TFRizikaFrameCommon& frame = Open(31);
  Choose(frame.FloodZoneGroup, 16);
  Choose(frame.RegisterGroup, 2);
  frame.UtilitiesCheck->Toggle();
  EXPECT_TRUE(messages.Shown().empty());
}

// Several imports run in one window, so each step starts from the zone left by the previous one:
// "Medium Risk" gives 4, the package that fails keeps 4, "High Risk" gives 8, and the file that
// cannot be opened keeps 8.
TEST_F(RizikaFrameTest, TheHsFrameImportsAJsonFileAndADataPackage) {
  MessageSink messages;
  TFRizikaFrameCommon& common = Open(11);
  auto* frame = dynamic_cast<TFRizikaFrameHS*>(&common);
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->LawButtons[20]->isVisible());
  EXPECT_TRUE(frame->HelpImages[22]->isVisible());
  EXPECT_TRUE(frame->HelpImages[36]->isVisible());
  EXPECT_FALSE(frame->DetailCheck->isEnabled());
  EXPECT_FALSE(frame->SeverityRow->isVisible());
  EXPECT_FALSE(frame->SourceCaption->isVisible());

  ChooseFile(TempFile(".json", risktest::RiverFloodDocument("Medium Risk")), 1);
  frame->ImportButtonClick();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Načtení fyzických rizik bylo úspěšně dokončeno."_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Informace programu Taxaro");
  EXPECT_EQ(messages.Shown()[0].flags, MB_OK | MB_ICONINFORMATION);
  EXPECT_EQ(Byte("Rizika misto.#0"), 4);
  EXPECT_TRUE(frame->FloodZoneGroup->findChild<TKXRadioButton*>("FloodZoneGroup4")->IsChecked());
  EXPECT_TRUE(frame->SourceCaption->isVisible());
  EXPECT_EQ(frame->SourceCaption->GetText(), "(záplavová zóna II - nastaveno podle MunichRe)"_cp);
  EXPECT_TRUE(frame->DetailCheck->isEnabled());
  EXPECT_EQ(frame->DetailCheck->GetText(), "Zobrazit detail rizik");

  // The entry has the right name but lies in a folder of the package, and that does not count: the
  // import looks for it at the top level. The contents say "High Risk", so a wrongly accepted
  // entry would show as zone 8.
  ChooseFile(TempFile(".zip", ZipOf({{"data/risk_package.json", risktest::RiverFloodDocument("High Risk")}})), 2);
  frame->ImportButtonClick();
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[1].text, "Datový balíček neobsahuje soubor JSON s informacemi o rizicích."_cp);
  EXPECT_EQ(messages.Shown()[1].caption, "Chyba při načítání datového balíčku"_cp);
  EXPECT_EQ(Byte("Rizika misto.#0"), 4);

  ChooseFile(TempFile(".zip", ZipOf({{"risk_package.json", risktest::RiverFloodDocument("High Risk")}})), 2);
  frame->ImportButtonClick();
  ASSERT_EQ(messages.Shown().size(), 3u);
  EXPECT_EQ(messages.Shown()[2].text, "Načtení fyzických rizik bylo úspěšně dokončeno."_cp);
  EXPECT_EQ(Byte("Rizika misto.#0"), 8);
  EXPECT_EQ(frame->SourceCaption->GetText(), "(záplavová zóna III - nastaveno podle MunichRe)"_cp);

  // A file that cannot be opened is reported and changes nothing.
  ChooseFile("/nonexistent/rizika.json", 1);
  frame->ImportButtonClick();
  ASSERT_EQ(messages.Shown().size(), 4u);
  EXPECT_EQ(messages.Shown()[3].caption, "Chyba při načítání souboru rizik"_cp);
  EXPECT_EQ(Byte("Rizika misto.#0"), 8);

  // A hazard whose provider defines levels 1 to 3 only; the level lowered, then restored.
  TKXDataObject& heat = *Risks().GetDataObject("FyzickaRizikaHS.HeatStress");
  // The map 7 is 1 + 2 + 4, one bit for each of the levels 1 to 3, so button 4 must be disabled.
  // The fields are written past the widgets, which is why ApplyHazardRiskMap has to be called for
  // the row.
  heat.SetDword("Value", 3);
  heat.SetDword("RiskMap", 7);
  heat.SetDword("MitigationReason", 1);
  TFRizikaFrameHS::HazardRow& row = frame->Hazards[0];
  ApplyHazardRiskMap(*row.levels, heat);
  EXPECT_TRUE(row.levels->Button(3)->isEnabled());
  EXPECT_FALSE(row.levels->Button(4)->isEnabled());
  // The hazard rows lie in an area that opens with this check, and a widget counts as visible only
  // when its parents are, so it must be open before the row is checked.
  frame->DetailCheck->Toggle();
  EXPECT_TRUE(frame->HazardArea->isVisible());
  // A level that differs from the provider's is stored together with it: the chosen 2 as tens and
  // the provider's 3 as units give 23. Choosing 3 again leaves the plain 3, hides the reason and
  // stores 5 as the mark of a restored level.
  row.levels->ButtonClick(row.levels->Button(2));
  EXPECT_EQ(heat.GetDword("Value"), 23u);
  EXPECT_TRUE(row.reason->isVisible());
  EXPECT_TRUE(row.description->isVisible());
  row.levels->ButtonClick(row.levels->Button(3));
  EXPECT_EQ(heat.GetDword("Value"), 3u);
  EXPECT_FALSE(row.reason->isVisible());
  EXPECT_EQ(heat.GetDword("MitigationReason"), 5u);

  Choose(frame->RegisterGroup, 2);
  EXPECT_TRUE(frame->SeverityRow->isVisible());
  // A severity is given so that there is something to clear: returning to register answer 1 hides
  // the row and replaces the stored 3 with 255.
  Choose(frame->SeverityGroup, 3);
  Choose(frame->RegisterGroup, 1);
  EXPECT_FALSE(frame->SeverityRow->isVisible());
  EXPECT_EQ(Byte("Rizika pravo zavaznost.#0"), 255);
  frame->ClimateCheck->Toggle();
  EXPECT_TRUE(frame->ClimateDetails[0]->isVisible());
  modaltest::SavePicture(*frame, "risks_frame_hs");
}

// Here the flood zone also sets the river flood level, in the same tens and units. With the
// provider's level 3, zone 8 means level 4 and gives 43, zone 4 means level 3 and gives 3, and
// zone 2 means level 1 and gives 13.
TEST_F(RizikaFrameTest, TheZoneMitigatesTheImportedRiverFloodUnderPartnersBanka) {
  MessageSink messages;
  auto* frame = dynamic_cast<TFRizikaFrameHS*>(&Open(1011));
  ASSERT_NE(frame, nullptr);
  ChooseFile(TempFile(".json", risktest::RiverFloodDocument("Medium Risk")), 1);
  frame->ImportButtonClick();
  // Fatal, because every value expected below is built on this 3.
  ASSERT_EQ(Dword("FyzickaRizikaHS.RiverFlood.Value"), 3u);
  Choose(frame->FloodZoneGroup, 8);
  // Raising the level fills in reason 4 by itself and locks the field. Lowering it, as zone 2 does
  // below, leaves the reason empty and the field open for the user.
  EXPECT_EQ(Dword("FyzickaRizikaHS.RiverFlood.Value"), 43u);
  EXPECT_EQ(Dword("FyzickaRizikaHS.RiverFlood.MitigationReason"), 4u);
  EXPECT_TRUE(frame->RiverFloodPanel->isVisible());
  EXPECT_FALSE(frame->RiverFloodReason->isEnabled());
  // The zone of the provider's level: its level alone, marked as restored.
  Choose(frame->FloodZoneGroup, 4);
  EXPECT_EQ(Dword("FyzickaRizikaHS.RiverFlood.Value"), 3u);
  EXPECT_EQ(Dword("FyzickaRizikaHS.RiverFlood.MitigationReason"), 5u);
  Choose(frame->FloodZoneGroup, 2);
  EXPECT_EQ(Dword("FyzickaRizikaHS.RiverFlood.Value"), 13u);
  EXPECT_EQ(Dword("FyzickaRizikaHS.RiverFlood.MitigationReason"), kEmptyDword);
  EXPECT_TRUE(frame->RiverFloodReason->isEnabled());
  // The only messages are the import's.
  EXPECT_EQ(messages.Shown().size(), 1u);

  // A river flood without a level stays without one.
  Risks().SetDword("FyzickaRizikaHS.RiverFlood.Value", kEmptyDword);
  Choose(frame->FloodZoneGroup, 16);
  EXPECT_EQ(Dword("FyzickaRizikaHS.RiverFlood.Value"), kEmptyDword);
}

// The class is the HS frame, as with methodology 11, but the buttons and images differ. The class
// alone therefore does not tell which of them are shown.
TEST_F(RizikaFrameTest, CreditasShowsTheLawButtonsAndOnlyTheEnvironmentalHelp) {
  TFRizikaFrameCommon& frame = Open(1051);
  ASSERT_NE(dynamic_cast<TFRizikaFrameHS*>(&frame), nullptr);
  EXPECT_TRUE(frame.HelpImages[36]->isVisible());
  EXPECT_FALSE(frame.HelpImages[5]->isVisible());
  EXPECT_FALSE(frame.HelpImages[24]->isVisible());
  for (int law : {1, 20, 28}) EXPECT_TRUE(frame.LawButtons[std::size_t(law)]->isVisible());
  EXPECT_FALSE(frame.LawButtons[17]->isVisible());
}

TEST_F(RizikaFrameTest, TheHbFrameTiesTheFloodRiskToTheInsuranceAdvice) {
  // Set to 1 before opening, so that the change to 0 made by zone 8 can be seen.
  Risks().SetDword("RizikoPovodniZH", 1);
  TFRizikaFrameCommon& frame = Open(21);
  ASSERT_NE(dynamic_cast<TFRizikaFrameHB*>(&frame), nullptr);
  // This frame does not create these controls at all, so the pointers are null and not merely
  // hidden. Code that works through the common base has to allow for that.
  EXPECT_EQ(frame.FloodZoneUnknown, nullptr);
  EXPECT_EQ(frame.Image1, nullptr);
  for (TKXButton* image : frame.HelpImages) EXPECT_EQ(image, nullptr);
  EXPECT_TRUE(frame.FloodRiskNone->isEnabled());
  // Zone 8 rules out the answer of no flood risk: its control is disabled and the stored risk
  // becomes 0. Zone 2 enables it again.
  Choose(frame.FloodZoneGroup, 8);
  EXPECT_EQ(Byte("Pojisteni povoden"), 1);
  EXPECT_EQ(Dword("RizikoPovodniZH"), 0u);
  EXPECT_FALSE(frame.FloodRiskNone->isEnabled());
  Choose(frame.FloodZoneGroup, 2);
  EXPECT_TRUE(frame.FloodRiskNone->isEnabled());
  modaltest::SavePicture(frame, "risks_frame_hb");
  modaltest::SavePicture(*window, "risks_window_hb");
}

// Without a key the button opens the registration page; with one it runs the map and takes over
// its zone.
TEST_F(RizikaFrameTest, TheFloodMapButtonRegistersOrWritesTheMapsZoneWithoutItsRule) {
  QUrl opened;
  TFPovodnovaMapa::SetPageOpener([&opened](const QUrl& url) {
    opened = url;
    return true;
  });
  OptionGroup(ogUser)->SetString("IC", "12345678");
  OptionGroup(ogUser)->SetString("Znalec.Jmeno", "Jan Ondřej"_cp);
  MessageSink messages;
  TFRizikaFrameCommon& unregistered = Open(9999);
  unregistered.FloodMapButtonClick();
  // The address is compared fully encoded. The name is stored in code page 1250, where ř is one
  // byte, but goes out as UTF-8, hence %C5%99, with %20 for the space.
  EXPECT_EQ(opened.toString(QUrl::FullyEncoded).toStdString(),
            AnsiToQString(FloodMapServiceAddress()).toStdString() +
                "/prihlaseni/sign/up?utm_source=taxaro&ico=12345678&firstName=Jan%20Ond%C5%99ej");

  // The key is what turns the button from registration to fetching the map. The page is opened
  // anew, and its caption has changed.
  OptionGroup(ogBrowser)->SetString("MyFluvio APIKey", "klic");
  TFRizikaFrameCommon& frame = Open(9999);
  EXPECT_EQ(frame.FloodMapButton->GetCaption(), "Získat povodňovou mapu ze systému Fluvio Report"_cp);
  int zone = 3;
  int result = 1;
  // Stands in for the map window: it writes a zone to the record and returns a result. Both
  // variables are captured by reference, so the loop below can change them without installing
  // another opener.
  TFRizikaFrameCommon::SetFloodMapOpener([&](TKXReview&, TKXDataObject& risks) {
    risks.SetDword("Povodnova mapa.Zona", std::uint32_t(zone));
    return result;
  });
  const std::uint8_t advice = Byte("Pojisteni povoden");
  messages.Answer(IDNO);
  // Map zone 3 with result 1 is stored as 8, the value of the matching button.
  frame.FloodMapButtonClick();
  EXPECT_EQ(Byte("Rizika misto.#0"), 8);
  EXPECT_TRUE(frame.FloodZoneGroup->findChild<TKXRadioButton*>("FloodZoneGroup8")->IsChecked());
  // The zone is written as data: no insurance advice, no condition question.
  EXPECT_EQ(Byte("Pojisteni povoden"), advice);
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(Conditions(), 0);
  // Neither pair may change the 8: zone 5 has no button even though the result is 1, and zone 1 is
  // a real zone but comes with result 2.
  for (auto [z, r] : {std::pair{5, 1}, std::pair{1, 2}}) {
    zone = z;
    result = r;
    frame.FloodMapButtonClick();
    EXPECT_EQ(Byte("Rizika misto.#0"), 8);
  }
}

TEST_F(RizikaFrameTest, EachCommentTakesTheDefaultTextOfItsContext) {
  TMemoryStream location;
  const std::string rtf = "{\\rtf1\\ansi Lokalita bez rizik.\\par}";
  location.WriteBuffer(rtf.data(), rtf.size());
  std::vector<std::uint16_t> asked;
  // Only context 711 has a text; for the others null means no default, and the comment stays
  // empty.
  SetStackDefaultTexts([&](std::uint16_t context) -> TStream* {
    asked.push_back(context);
    return context == 711 ? &location : nullptr;
  });
  Open(31);
  // Withdrawn at once, because the provider refers to local variables of this test.
  SetStackDefaultTexts(nullptr);
  EXPECT_EQ(Risks().GetRichText("Popis rizik misto")->GetRtfText()->GetPlainText(), "Lokalita bez rizik.");
  EXPECT_TRUE(Risks().GetRichText("Popis rizik pravo")->IsEmpty());
  // Neither the order of the requests nor their number matters, so the list is sorted and repeats
  // are dropped before comparing.
  std::sort(asked.begin(), asked.end());
  asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
  EXPECT_EQ(asked, (std::vector<std::uint16_t>{710, 711, 712, 713}));
}

TEST_F(RizikaFrameTest, ALawButtonOpensItsTextUnderTheRowsCaption) {
  const std::filesystem::path folder =
      std::filesystem::path(AnsiToQString(AnsiString(GetExeDir().c_str())).toStdString()) / "Zákony";
  std::filesystem::create_directories(folder);
  // Law button 20 reads this file from the program's folder. Listing it lets TearDown remove the
  // file; the folder itself stays.
  files.push_back(folder / "KZ62.rtf");
  std::ofstream(files.back(), std::ios::binary) << "{\\rtf1\\ansi\\pard Paragraf 62 zkusebni.\\par}";
  TFRizikaFrameCommon& frame = Open(31);
  QString title;
  AnsiString text;
  // Registered before the click that opens the window. The handler copies out what is checked
  // later and closes the window with OK. Its parameter hides the fixture's member of the same
  // name.
  OnNextWindow<TFPPTHEdit>([&](TFPPTHEdit& window) {
    title = window.windowTitle();
    text = window.TextView->GetPlainText();
    window.OkButton->Click();
  });
  QTest::mouseClick(frame.LawButtons[20], Qt::LeftButton);
  EXPECT_EQ(title, AnsiToQString("Riziko: Historická zástavní práva převzatá do KN (§62 odst. 3 KZ)"_cp));
  EXPECT_NE(std::string(text.c_str()).find("Paragraf 62"), std::string::npos);
}

}  // namespace
