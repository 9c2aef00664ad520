/*
 * Exercises the identification page as a user would: choosing the mode, filling in the sheets of
 * owners and buildings, verifying, opening details and showing the parcel map. Tests write to the
 * records first and then call the sheet or button handlers directly, because the handlers read
 * what the records hold. Results are taken from the records, the button captions and the recorded
 * message boxes. Dialogs that block are answered by a timer queued beforehand, and message boxes
 * by an answer set in advance.
 */
#include "appraisal/identification/forms/IdentifikaceFrame.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXRadioButton.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/IdentificationLayout.h"
#include "appraisal/identification/deeds/ParcelBuildingLinks.h"
#include "appraisal/identification/forms/FLVKatastrFrame.h"
#include "appraisal/identification/forms/FLVNemovitosti.h"
#include "appraisal/identification/forms/FLVStavba.h"
#include "appraisal/identification/forms/FLVVlastnik.h"
#include "appraisal/identification/forms/ParcelMapHook.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/identification/verification/ItemVerifiers.h"
#include "platform/rtl/system/MissingFeature.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/PropertyTypes.h"
#include "tests/appraisal/identification/forms/IdentifikaceFrameFixture.h"

#include <QTimer>

#include <string>
#include <vector>

namespace {

using identificationtest::IdentifikaceFrameFixture;
using lvtest::Add;

// Methodology 11 lets units stand on one deed; 21 does not, and asks about items typed by hand.
constexpr std::uint16_t kPlainMethodology = 11;
constexpr std::uint16_t kUnitsMethodology = 21;

class IdentifikaceFrameTest : public IdentifikaceFrameFixture {
 protected:
  // Installs an empty set, because a verifier installed by a test may capture that test's locals
  // by reference and must not outlive it.
  ~IdentifikaceFrameTest() override { InstallItemVerifiers({}); }

  TFLVNemovitostiFrame& Sheets() { return *frame->FLVNemovitostiFrame1; }
  // A new line of the sheet as the sheet makes it: the element appended, then the handler told.
  TKXDataObject& NewLine(TKXSheet* sheet, const char* list) {
    TKXDataClassObject& item = Append(FirstDeed(), list);
    sheet->OnLineInserted(sheet, &item, nullptr, 0);
    return item;
  }
  // Only reports the edit and does not write a value, so the test stores the new value in the
  // record first. The tests also call the sheet's GetData beforehand, so that the row given here
  // is one the sheet has loaded.
  static void Edited(TKXSheet* sheet, int row, int column) { sheet->OnDataChanged(sheet, row, column, ""); }
  static void Clicked(TKXSheet* sheet, int row, int column) { sheet->OnButtonClick(sheet, row, column, ""); }
  std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (const MessageBoxRequest& box : messages.Shown()) captions.push_back(box.caption);
    return captions;
  }
};

TEST_F(IdentifikaceFrameTest, AFamilyHouseOnOneDeedShowsTheAreaTheSheetsAndTheVerifyButton) {
  TFIdentifikaceFrame& page = Open(kFamilyHouse, kPlainMethodology);
  Grab(*host, "family_house");
  EXPECT_EQ(Identification().GetList("Listy vlastnictvi")->GetCount(), 1) << "the page always has its deed";
  EXPECT_EQ(Identification().GetByte("LV form type"), 0);
  EXPECT_EQ(Identification().GetByte("LV mode FOM"), 0);
  // isVisible is true only when the parents are shown too, which holds here because Open shows
  // both the host and the page.
  EXPECT_TRUE(page.KXRadioButton1->isVisible());
  EXPECT_EQ(page.KXRadioButton2->GetText(), "Na více LV v jednom k.ú"_cp);
  EXPECT_TRUE(page.FLVKatastrFrame1->isVisible());
  EXPECT_TRUE(page.FLVKatastrFrame1->KXButton3->isVisible());
  EXPECT_FALSE(page.FLVKatastrFrame1->KXButton1->isVisible());
  EXPECT_TRUE(Sheets().isVisible());
  EXPECT_FALSE(Sheets().KXPanel7->isVisible()) << "no units for a house";
  EXPECT_TRUE(Sheets().KXPanel18->isVisible());
  EXPECT_FALSE(Sheets().KXButton1->isVisible()) << "no previous deed";
  EXPECT_EQ(page.KXButton1->GetCaption(), "Ověřit v katastru nemovitostí"_cp);
  EXPECT_EQ(Sheets().GetDataObject(), &FirstDeed());
  // The page has to be taller than the sheets it contains, or they would be cut off.
  EXPECT_GT(page.height(), Sheets().height());
}

TEST_F(IdentifikaceFrameTest, AFlatWhoseMethodologyOffersNoSingleDeedMovesToSeveralDeeds) {
  TFIdentifikaceFrame& page = Open(kFlat, kUnitsMethodology);
  Grab(*host, "flat_several_deeds");
  // The appraisal started on one deed; since this methodology does not offer that for a flat,
  // opening the page itself changes the stored mode to 1.
  EXPECT_EQ(Identification().GetByte("LV mode"), 1);
  EXPECT_EQ(Identification().GetByte("LV form type"), 2);
  EXPECT_FALSE(page.KXRadioButton1->isVisible());
  EXPECT_FALSE(Sheets().isVisible());
  EXPECT_TRUE(page.FLVKatastrFrame1->KXButton1->isVisible());
  EXPECT_TRUE(page.FLVKatastrFrame1->KXButton4->isVisible());
}

TEST_F(IdentifikaceFrameTest, ChoosingAModeRearrangesThePageAndRemembersTheMode) {
  TFIdentifikaceFrame& page = Open(kFamilyHouse, kPlainMethodology);
  // The page opens in mode 0, so going to 2 first makes a real change, and returning to 0 checks
  // that the hidden parts come back.
  for (std::int32_t mode : {2, 0}) {
    SCOPED_TRACE(mode);
    // The handler is called without going through the group box, so the mode the control would
    // have stored is written here first.
    Identification().SetByte("LV mode", std::uint8_t(mode));
    page.KXGroupBox1ChangeData(mode, false);
    EXPECT_EQ(Identification().GetByte("LV mode FOM"), mode);
    EXPECT_EQ(page.FLVKatastrFrame1->isVisible(), mode == 0);
    EXPECT_EQ(Sheets().isVisible(), mode == 0);
  }
}

TEST_F(IdentifikaceFrameTest, NewLinesAreNumberedAndMakeThePageUnverified) {
  Identification().SetBool("IsValidated", true);
  // Owners and buildings draw on one counter: from 10, the owner gets 11 and the building 12.
  Identification().SetDword("Last LV ID", 10);
  TFIdentifikaceFrame& page = Open(kFamilyHouse, kPlainMethodology);
  // The verified flag was set before opening, so the caption starts as verified, and the change at
  // the end is caused by the new lines.
  EXPECT_EQ(page.KXButton1->GetCaption(), "Úspěšně ověřeno v katastru nemovitostí"_cp);
  TKXDataObject& owner = NewLine(Sheets().KXSheet1, "Vlastnici");
  TKXDataObject& building = NewLine(Sheets().KXSheet2, "Stavby");
  EXPECT_EQ(owner.GetDword("Index"), 11u);
  EXPECT_EQ(building.GetDword("Index"), 12u);
  EXPECT_FALSE(Identification().GetBool("IsValidated"));
  EXPECT_FALSE(FirstDeed().GetBool("IsValidated"));
  EXPECT_EQ(page.KXButton1->GetCaption(), "Ověřit v katastru nemovitostí"_cp);
}

TEST_F(IdentifikaceFrameTest, ABuildingNumberOfPartsOrAFaultyRangeAsTheSheetReadsIt) {
  Open(kFamilyHouse, kPlainMethodology);
  TKXDataObject& building = NewLine(Sheets().KXSheet2, "Stavby");
  Sheets().KXSheet2->GetData();
  // The range expands to 5, 6, 7 and 9, which gives four parts, and the first of them becomes the
  // building's own number.
  building.SetString("CPAll", "5-7,9");
  Edited(Sheets().KXSheet2, 0, 2);
  EXPECT_EQ(building.GetList("CastiBudovy")->GetCount(), 4);
  EXPECT_STREQ(building.GetString("CP").c_str(), "5");
  EXPECT_TRUE(messages.Shown().empty());
  // A range with a letter cannot be expanded: one error box names the faulty piece, and the number
  // 5 from the valid entry stays.
  building.SetString("CPAll", "3-x");
  Edited(Sheets().KXSheet2, 0, 2);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Nesprávně zadaný rozsah 3-x"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Chyba");
  // The mask 0xF0 picks the icon bits out of the message box flags, so the choice of buttons does
  // not affect the comparison.
  EXPECT_EQ(messages.Shown()[0].flags & 0xF0u, unsigned(MB_ICONERROR));
  EXPECT_STREQ(building.GetString("CP").c_str(), "5");
  Grab(*host, "building_line");
}

TEST_F(IdentifikaceFrameTest, ABuildingWithoutNumberIsVerifiedThroughItsParcelsNotMarkedBlindly) {
  Open(kFamilyHouse, kPlainMethodology);
  TKXDataObject& building = NewLine(Sheets().KXSheet2, "Stavby");
  building.SetDword("TypStavbyCode", 2);
  Sheets().KXSheet2->GetData();
  int asked = 0;
  // Only the second of the three verifiers is replaced. It counts its calls and refuses with a
  // reason, so the test can tell a building that was really checked from one simply marked.
  InstallItemVerifiers({nullptr,
                        [&](TKXDataObject&, TKXDataObject&, TKXString& message, bool) {
                          ++asked;
                          message = "žádný ověřený pozemek"_cp;
                          return false;
                        },
                        nullptr});
  Clicked(Sheets().KXSheet2, 0, 6);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(building.GetBool("IsValidated"));
  ASSERT_EQ(messages.Shown().size(), 1u);
  // The box joins a fixed beginning with the reason the verifier returned, so the user learns why
  // the building was refused.
  EXPECT_EQ(messages.Shown()[0].text, "Budovu bez čísla nelze ověřit: žádný ověřený pozemek"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Ověření v KN"_cp);
}

TEST_F(IdentifikaceFrameTest, OwnersFromUnitsOnOneDeedKeepTheOwnersWithoutAsking) {
  Open(kFamilyHouse, kPlainMethodology);
  TKXDataObject& owner = NewLine(Sheets().KXSheet1, "Vlastnici");
  owner.SetString("Nazev", "Jan Novák"_cp);
  Sheets().KXButton2Click();
  EXPECT_EQ(FirstDeed().GetList("Vlastnici")->GetCount(), 1);
  ASSERT_EQ(messages.Shown().size(), 1u);
  // The one box shown carries no yes/no buttons, so it only informs and the owner is kept without
  // a choice.
  EXPECT_EQ(messages.Shown()[0].flags & MB_YESNO, 0u) << "nothing is asked";
}

TEST_F(IdentifikaceFrameTest, OwnerChangesOfKindOrNumberForgetTheCadastreAndResetTheShare) {
  Open(kFamilyHouse, kPlainMethodology);
  TKXDataObject& owner = NewLine(Sheets().KXSheet1, "Vlastnici");
  Sheets().KXSheet1->GetData();
  owner.SetString("Nazev", "Jan Novák"_cp);
  // The name, the share and the flag are given values that differ from their reset state, so each
  // reset can be seen.
  owner.SetQword("Podil 2", 3);
  owner.SetBool("IsValidated", true);
  // The new number is stored before the edit is reported; the handler clears what belonged to the
  // old owner but must keep this number.
  owner.SetString("Vlastnik.ICO", "7501011234");
  Edited(Sheets().KXSheet1, 0, 1);
  EXPECT_STREQ(owner.GetString("Nazev").c_str(), "");
  EXPECT_EQ(owner.GetQword("Podil 2"), 1u);
  EXPECT_FALSE(owner.GetBool("IsValidated"));
  EXPECT_STREQ(owner.GetString("Vlastnik.ICO").c_str(), "7501011234");
}

TEST_F(IdentifikaceFrameTest, VerifyingWithItemsTypedByHandAsksAndAnswerDecides) {
  // No comes first because it leaves the identification unverified, so the round with yes starts
  // from the same state.
  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer);
    TFIdentifikaceFrame& page = Open(kFamilyHouse, kUnitsMethodology);
    // Open builds a new page but the records survive from the first round, so the items are added
    // once; adding them again would double them.
    if (FirstDeed().GetList("Stavby")->GetCount() == 0) {
      FirstDeed().SetString("Nazev", "1234");
      Add(FirstDeed(), "Stavby", {{"Index", 5u}, {"IsUsed", true}, {"IsManual", true}, {"CP", "12"}});
      Add(FirstDeed(), "Pozemky", {{"Index", 7u}, {"IsUsed", true}, {"IsManual", true}, {"PCKmen", "120"}});
      // Links building 5 to parcel 7, matching the indexes given to the two items above.
      LinkParcelToBuilding(Identification(), 5, 7);
      Add(FirstDeed(), "Vlastnici", {{"Index", 6u}, {"IsUsed", true}, {"IsManual", true}, {"Nazev", "Jan Novák"_cp}});
      // The sole owner holds 1/1, so the shares add up to a whole.
      lvtest::SetShare(Element(FirstDeed(), "Vlastnici", 0), "Podil 1", "Podil 2", {1, 1});
    }
    // The answer is set before the click because the box is shown and answered inside the handler.
    messages.Answer(answer);
    window.calls.clear();
    page.KXButton1Click();
    // Each problem is reported as a failure with its own text, and the test carries on, so the log
    // tells why a verification did not pass.
    for (const AnsiString& problem : window.problems) ADD_FAILURE() << problem;
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ(messages.Shown().back().caption, "Upozornění programu Taxaro"_cp);
    EXPECT_EQ(messages.Shown().back().flags & 0xF0u, unsigned(MB_ICONQUESTION));
    // The question has to name the items typed by hand, here at least the building.
    EXPECT_NE(messages.Shown().back().text.find("Stavba "), std::string::npos);
    EXPECT_EQ(page.KXButton1->GetCaption(),
              answer == IDYES ? "Úspěšně ověřeno v katastru nemovitostí"_cp : "Ověřit v katastru nemovitostí"_cp);
    EXPECT_EQ(page.KXButton1->GetImageIndex(), answer == IDYES ? 0 : 1);
    EXPECT_EQ(Identification().GetBool("IsValidated"), answer == IDYES);
    // The flag was sampled when the items began, so it shows the page disabled during the run,
    // while the next check shows it enabled again afterwards.
    EXPECT_FALSE(window.pageEnabled) << "the page waits for the registry";
    EXPECT_TRUE(page.isEnabled());
    ASSERT_FALSE(window.calls.empty());
    EXPECT_EQ(window.calls.back(), "end");
  }
  Grab(*host, "verified");
}

// The first visible window of that kind, or null.
template <class Window>
Window* ShownWindow() {
  // Qt's list of top-level windows includes hidden ones, hence the visibility test; a null result
  // also serves to prove that a dialog has closed.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* shown = dynamic_cast<Window*>(window); shown && shown->isVisible()) return shown;
  return nullptr;
}

TEST_F(IdentifikaceFrameTest, DetailOpensTheOwnerDialogWithThePreviousOwnerOrTheBuildingOfABuildingShare) {
  Open(kFamilyHouse, kPlainMethodology);
  TKXDataObject& first = NewLine(Sheets().KXSheet1, "Vlastnici");
  first.SetString("Nazev", "Jan Novák"_cp);
  TKXDataObject& second = NewLine(Sheets().KXSheet1, "Vlastnici");
  TKXDataObject& share = NewLine(Sheets().KXSheet1, "Vlastnici");
  second.SetQword("Podil 1", 1);
  second.SetQword("Podil 2", 1);
  // These codes turn the third line into a building share, whose detail opens the building dialog
  // instead of the owner dialog.
  share.SetDword("TypVlastnictviCode", 4);
  share.SetDword("TypVlastnictviCodeEx", 4);
  Sheets().KXSheet1->GetData();

  bool previousOffered = false;
  // Queued before the click, because the click returns only once the dialog is closed; the
  // callback runs inside the dialog and has to close it.
  QTimer::singleShot(0, [&] {
    if (auto* dialog = ShownWindow<TFLVVlastnik>()) {
      previousOffered = dialog->KXButton2->isVisible();
      Grab(*dialog, "owner_detail");
      dialog->OkClick();
    }
  });
  // Row 1 has an owner above it, so the button for the previous owner must be offered.
  Clicked(Sheets().KXSheet1, 1, 8);
  EXPECT_TRUE(previousOffered);
  EXPECT_EQ(ShownWindow<TFLVVlastnik>(), nullptr);

  bool buildingShown = false;
  QTimer::singleShot(0, [&] {
    if (auto* dialog = ShownWindow<TFLVStavba>()) {
      buildingShown = true;
      dialog->OKButtonClick();
    }
  });
  Clicked(Sheets().KXSheet1, 2, 8);
  EXPECT_TRUE(buildingShown);
  // The share line takes its name from the building nested in it, so the expected text is built
  // from that same building.
  EXPECT_EQ(share.GetString("Nazev").c_str(), std::string("Budova ") + BuildingLabel(&Identification(), *share.GetDataObject("Stavba"), true, true, true));
  // The nested building takes over the index of its share line, here the one given when the line
  // was made.
  EXPECT_EQ(share.GetDataObject("Stavba")->GetDword("Index"), share.GetDword("Index"));
  EXPECT_FALSE(share.GetBool("IsValidated"));
}

// A map that keeps what it was given, or fails.
class RecordingMap : public TParcelMapService {
 public:
  // Installs itself when created and puts the earlier service back when destroyed, so the map is
  // available just within the scope of the object.
  RecordingMap() : previous_(InstallParcelMapService(this)) {}
  ~RecordingMap() override { InstallParcelMapService(previous_); }
  bool ShowParcelMap(QWidget*, TKXReview&, const ParcelMapIds& parcels, AnsiString& error) override {
    given = parcels;
    // The error is always written, empty on success; setting `failure` is what makes the next call
    // fail.
    error = failure;
    return failure.empty();
  }
  ParcelMapIds given;
  AnsiString failure;

 private:
  TParcelMapService* previous_;
};

TEST_F(IdentifikaceFrameTest, TheMapGetsTheParcelIdsOrTellsWhyItFailedOrThatItIsMissing) {
  TFIdentifikaceFrame& page = Open(kFamilyHouse, kPlainMethodology);
  Add(FirstDeed(), "Pozemky", {{"Id", "120001"}, {"IsUsed", true}});
  Add(FirstDeed(), "Pozemky", {{"Id", "120002"}, {"IsUsed", false}});
  Identification().SetBool("IsValidated", true);
  // No map service has been installed by the test yet, so the click must end in the message about
  // a missing feature.
  page.KXButton4Click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, kMissingFeatureText);
  EXPECT_FALSE(Identification().GetBool("IsValidated"));
  {
    RecordingMap map;
    page.FLVKatastrFrame1->KXButton2->Click();
    // The parcels are split by their IsUsed flag, and the ids stored as text arrive as numbers.
    EXPECT_EQ(map.given.used, (std::vector<std::int64_t>{120001}));
    EXPECT_EQ(map.given.other, (std::vector<std::int64_t>{120002}));
    // The count is still 1 from the earlier click, so a map that opens shows no message.
    EXPECT_EQ(messages.Shown().size(), 1u);
    map.failure = "Mapu nelze načíst."_cp;
    // The second button is pressed this time, and the text returned by the map must reach the user
    // unchanged.
    page.KXButton4Click();
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[1].text, "Mapu nelze načíst."_cp);
    EXPECT_EQ(messages.Shown()[1].caption, "Informace programu Taxaro");
  }
}

}  // namespace
