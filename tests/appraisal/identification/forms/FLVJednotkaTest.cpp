/*
 * Tests the dialog for a unit of a building: its shares, numbers, building choice, verification
 * and manual entry. The fixture keeps one unit in the first deed, and the tests change that
 * record, open a dialog on it and read both back. Some edits are stored directly through the
 * controls; others go through real key presses and menus, so that focus changes take part. Two
 * doubles stand in for the surroundings, one recording when the deed's verification changes and
 * one answering for the cadastre. A measuring helper also looks for texts that don't fit their
 * controls.
 */
#include "appraisal/identification/forms/FLVJednotka.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXRadioButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/UnitEditing.h"
#include "appraisal/identification/forms/LVItemSheets.h"
#include "tests/appraisal/identification/CadastreFakes.h"
#include "tests/appraisal/identification/forms/LvDialogFixture.h"
#include "tests/framework/controls/ChoiceTesting.h"

#include <QAction>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRegularExpression>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The texts of the window that its controls show cut: a caption, a label or an edit's text wider
// than the room its control gives it, or a control reaching past the window's edge. Each control
// draws its own way: a label two pixels in, a check box or radio button after its square, a
// selection before its button, an edit inside its border and margins.
std::vector<std::string> ClippedTexts(QWidget& window) {
  // Returns one line for each finding, so a control can appear twice, once for its text and once
  // for its position. An empty result means that everything fits.
  std::vector<std::string> clipped;
  const int square = DefaultControlHeight * Globals->ScalePercentage / 100;
  for (TKXWinControl* control : window.findChildren<TKXWinControl*>()) {
    // Asks whether the control would show together with the window, so controls hidden by the
    // present mode are left out even if the window itself isn't shown.
    if (!control->isVisibleTo(&window)) continue;
    QString text;
    int room = control->width();
    // The first matching type decides. The search for an inner line edit comes last and serves the
    // controls that no earlier branch knows; a control with no text at all measures as zero.
    if (auto* label = dynamic_cast<TKXLabel*>(control)) {
      text = AnsiToQString(label->GetText());
      room -= 2;
    } else if (auto* check = dynamic_cast<TKXCheckBox*>(control)) {
      text = AnsiToQString(check->GetText());
      room -= square + 2;
    } else if (auto* radio = dynamic_cast<TKXRadioButton*>(control)) {
      text = AnsiToQString(radio->GetText());
      room -= square + 2;
    } else if (auto* button = dynamic_cast<TKXButton*>(control)) {
      // The ampersand only marks the access key and is not drawn, so it must not count towards the
      // width.
      text = AnsiToQString(button->GetCaption()).remove('&');
      room -= 8;
    } else if (auto* selection = dynamic_cast<TKXSelection*>(control)) {
      AnsiString shown;
      selection->GetText(shown);
      text = AnsiToQString(shown);
      // The button is taken to be as wide as the control is high. A selection 120 wide and 20 high
      // leaves 120 - 20 - 6 = 94 for its text.
      room -= control->height() + 6;
    } else if (auto* edit = control->findChild<QLineEdit*>()) {
      text = edit->text();
      const QMargins margins = edit->textMargins();
      // Measured from the inner edit, not the outer control. An edit 80 wide with margins of 2 on
      // both sides leaves 80 - 2 - 2 - 4 = 72.
      room = edit->width() - margins.left() - margins.right() - 4;
    }
    const QString name = control->objectName();
    // A text exactly as wide as its room still counts as whole.
    if (control->fontMetrics().horizontalAdvance(text) > room)
      clipped.push_back(name.toStdString() + " \"" + text.toStdString() + "\"");
    // The control's far corner is mapped into the window's coordinates, and only its x is
    // compared, so this covers the right edge.
    if (control->mapTo(&window, QPoint(control->width(), control->height())).x() > window.width())
      clipped.push_back(name.toStdString() + " past the window's edge");
  }
  return clipped;
}

using lvdialogtest::LvDialogFixture;

// Takes the place of the deed's sheets. The dialog reports changes of the verified state here, and
// the tests read them from the list in order.
class RecordingUnitSheets : public TLVItemSheets {
 public:
  void SetValidated(bool validated) override { calls.push_back(validated); }
  std::vector<bool> calls;
};

class FLVJednotkaTest : public LvDialogFixture {
 protected:
  // The starting unit is acceptable as it stands: it lies in building 10, has a 1/1 share and
  // repeats the house share for the land. Tests then spoil just the part they are about.
  FLVJednotkaTest() {
    TKXDataObject& unit = Unit();
    unit.SetDword("StavbaIdx", 10);
    unit.SetString("CisloStavby", "12");
    unit.SetString("CisloJednotky", "3");
    unit.SetDword("TypPodiluCode", kShareOnHouseAndLand);
    unit.SetBool("SPodil dtto", true);
    SetShares(1, 1, 1, 1);
  }

  TKXDataObject& House() { return Item(0, "Stavby", 0); }
  // Adds the unit with Index 40 on the first call and returns that same record afterwards. Changes
  // therefore last from one dialog to the next within a test.
  TKXDataObject& Unit() {
    TKXList* units = Deed(0).GetList("Jednotky");
    if (units->GetCount() == 0) lvdialogtest::AddItem(Deed(0), "Jednotky", 40);
    return Item(0, "Jednotky", 0);
  }
  // The order is house numerator and denominator, then land: SetShares(1, 10, 3, 4) means 1/10 of
  // the house and 3/4 of the land.
  void SetShares(std::uint64_t house1, std::uint64_t house2, std::uint64_t land1, std::uint64_t land2) {
    Unit().SetQword("SPodil 1", house1);
    Unit().SetQword("SPodil 2", house2);
    Unit().SetQword("SPodil P1", land1);
    Unit().SetQword("SPodil P2", land2);
  }
  // The entries of the unit that the dialog's fields edit, by item.
  std::map<std::string, std::string> Entries() {
    // Values become text so that the whole state can be compared in one step and a failure names
    // the item. The building, the type and the use are not included; tests check them on their
    // own.
    std::map<std::string, std::string> entries;
    for (const char* item : {"CisloStavby", "CisloJednotky", "PomocnaIdent"})
      entries[item] = Unit().GetString(item).c_str();
    for (const char* item : {"SPodil 1", "SPodil 2", "SPodil P1", "SPodil P2"})
      entries[item] = std::to_string(Unit().GetQword(item));
    for (const char* item : {"SPodil dtto", "IsUsed"}) entries[item] = Unit().GetBool(item) ? "1" : "0";
    return entries;
  }
  std::vector<std::uint64_t> Land() { return {Unit().GetQword("SPodil P1"), Unit().GetQword("SPodil P2")}; }

  // The record is announced before the constructor, and Bind supplies the sheets and the
  // identification before the window is shown.
  std::unique_ptr<TFLVJednotka> Open() {
    SetNextFormData(&Unit(), nullptr);
    auto dialog = std::make_unique<TFLVJednotka>();
    dialog->Bind(&sheets, &identification);
    dialog->show();
    return dialog;
  }
  // Stores the shown text directly, without focus or keys. TypeKeys below is for the tests where
  // leaving the field matters.
  static void Type(TKXStringEdit* edit, const char* text) {
    edit->SetText(text);
    edit->SetData(nullptr, setStore);
  }
  static void Type(TKXIntEdit* edit, const char* text) {
    edit->SetText(text);
    edit->SetData(nullptr, setStore);
  }
  static void Choose(TKXSelection* selection, std::int32_t value) { selection->SetData(&value, setStore); }
  static std::string Shown(TKXSelection* selection) {
    AnsiString text;
    selection->GetText(text);
    return text;
  }

  // Picks the entry of the given text from the menu that the selection opens.
  static void ChooseFromMenu(TKXSelection* selection, const char* text) {
    // The handler is set before the key press, because the menu may hold control until it closes.
    // It triggers the entry whose text matches exactly.
    bool picked = false;
    OnNextPopup([&picked, text](QWidget* popup) {
      for (QAction* action : popup->actions())
        if (action->text() == AnsiToQString(text)) {
          action->trigger();
          picked = true;
        }
      // Closes what is still open, nested menus included. The limit of five keeps a popup that
      // won't close from hanging the test.
      for (int left = 5; left > 0 && QApplication::activePopupWidget(); --left)
        QApplication::activePopupWidget()->close();
    });
    selection->setFocus();
    QTest::keyClick(selection, Qt::Key_Return);
    // Waits for both the pick and the closing of the menu, for five seconds at most, so the caller
    // sees the choice already stored.
    EXPECT_TRUE(QTest::qWaitFor([&picked, selection] { return picked && !selection->IsMenuOpen(); }, 5000)) << text;
  }
  // Types the text over the edit's own and leaves it with Tab, as the user does.
  static void TypeKeys(TKXWinControl* edit, const char* text) {
    // The keys go to the inner line edit, which needs an active window to have the focus. A failed
    // assertion here ends only this helper, not the test that called it.
    auto* box = edit->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr) << edit->objectName().toStdString();
    edit->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(edit->window()));
    ASSERT_TRUE(edit->isVisible() && edit->isEnabled()) << edit->objectName().toStdString();
    box->setFocus();
    ASSERT_TRUE(box->hasFocus()) << edit->objectName().toStdString();
    // With the old text selected, the first key replaces it instead of adding to it.
    box->selectAll();
    QTest::keyClicks(box, AnsiToQString(text));
    QTest::keyClick(box, Qt::Key_Tab);
  }

  RecordingUnitSheets sheets;
};

TEST_F(FLVJednotkaTest, TheFocusStartsAtTheBuildingAndTabFollowsTheRows) {
  // Manual entry enables KXCheckBox2, which would otherwise be missing from the walk. Three steps
  // from the starting control give four names.
  Unit().SetBool("IsManual", true);
  auto dialog = Open();
  EXPECT_EQ(FocusWalk(*dialog, 3),
            (std::vector<std::string>{"KXSelection2", "KXCheckBox2", "KXStringEdit2", "KXStringEdit1"}));
}

TEST_F(FLVJednotkaTest, ANewUnitClosesQuietlyAndTooLargeSharesKeepItOpen) {
  auto dialog = Open();
  Grab(*dialog, "unit");
  EXPECT_EQ(dialog->windowTitle().toStdString(), "LV - Jednotka");
  // The share of exactly 1/1 passes, so the limit refuses only what is above one.
  EXPECT_TRUE(dialog->close());
  EXPECT_TRUE(messages.Shown().empty());

  const char* const house = "Hodnota spoluvlastnického podílu na společných částech domu musí být menší než 1/1"_cp;
  const char* const land = "Hodnota spoluvlastnického podílu na pozemku musí být menší než 1/1"_cp;
  // One share is wrong in each case: 3/2 on the house, 2/1 and 5/4 on the land, and last a house
  // numerator that was never entered, which is refused with the house message.
  const struct {
    std::uint64_t shares[4];
    const char* refusal;
  } cases[] = {{{3, 2, 1, 1}, house}, {{1, 2, 2, 1}, land}, {{1, 3, 5, 4}, land}, {{kEmptyQword, 2, 1, 1}, house}};
  for (const auto& c : cases) {
    // With dtto on, the land share would repeat the house share and the land cases could not
    // differ from it.
    Unit().SetBool("SPodil dtto", false);
    SetShares(c.shares[0], c.shares[1], c.shares[2], c.shares[3]);
    dialog = Open();
    // Messages of earlier cases remain in the recorder, so each case counts from where it starts.
    const std::size_t before = messages.Shown().size();
    EXPECT_FALSE(dialog->close());
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open with what was typed";
    ASSERT_EQ(messages.Shown().size(), before + 1);
    EXPECT_EQ(messages.Shown().back().text, c.refusal);
    EXPECT_EQ(messages.Shown().back().caption, "Upozornění"_cp);
    EXPECT_EQ(messages.Shown().back().flags & MB_ICONWARNING, unsigned(MB_ICONWARNING));
    // The numerator 5 singles out the 5/4 case, so just one picture is taken.
    if (c.shares[2] == 5) Grab(*dialog, "unit_land_refused");
    // With 0 the share check doesn't hold the dialog open, so the same wrong shares now close. The
    // value goes back to 1 afterwards, or the next case would not be refused.
    Unit().SetByte("IsPomocnaIdent", 0);
    EXPECT_TRUE(dialog->close()) << "a unit known by its auxiliary identification closes";
    Unit().SetByte("IsPomocnaIdent", 1);
  }
}

TEST_F(FLVJednotkaTest, DttoAndTheKindOfShareDecideTheLandShare) {
  Unit().SetBool("SPodil dtto", false);
  SetShares(1, 10, 3, 4);
  auto dialog = Open();
  EXPECT_EQ(Land(), (std::vector<std::uint64_t>{3, 4})) << "loading keeps a land share of its own";
  EXPECT_TRUE(dialog->KXIntEdit2->isEnabled());

  // Turning dtto on copies the house share over the land's own, 3/4 becoming 1/10, and locks the
  // land edits.
  dialog->KXCheckBox1->Toggle();
  EXPECT_TRUE(Unit().GetBool("SPodil dtto"));
  EXPECT_EQ(Land(), (std::vector<std::uint64_t>{1, 10}));
  EXPECT_FALSE(dialog->KXIntEdit2->isEnabled());
  EXPECT_FALSE(dialog->KXIntEdit4->isEnabled());

  // While dtto is on, each house edit carries over to the land: 2/10 after the numerator, 2/9
  // after the denominator.
  Type(dialog->KXIntEdit1, "2");
  EXPECT_EQ(Land(), (std::vector<std::uint64_t>{2, 10}));
  Type(dialog->KXIntEdit3, "9");
  EXPECT_EQ(Land(), (std::vector<std::uint64_t>{2, 9}));
  EXPECT_FALSE(sheets.calls.empty()) << "a share change makes the deed unverified";

  // A share on the house only has no land part, so both values become the empty value and the land
  // controls are hidden.
  const std::int32_t houseOnly = kShareOnHouseOnly;
  dialog->KXGroupBox7->SetData(&houseOnly, setStore);
  EXPECT_EQ(Land(), (std::vector<std::uint64_t>{kEmptyQword, kEmptyQword}));
  EXPECT_FALSE(dialog->KXIntEdit2->isVisible());
  EXPECT_FALSE(dialog->KXCheckBox1->isVisible());
  Grab(*dialog, "unit_house_only");
  const std::int32_t houseAndLand = kShareOnHouseAndLand;
  // The land share returns as the house share 2/9, not as the 3/4 the test began with, since that
  // was overwritten when dtto was turned on.
  dialog->KXGroupBox7->SetData(&houseAndLand, setStore);
  EXPECT_EQ(Land(), (std::vector<std::uint64_t>{2, 9}));
  EXPECT_TRUE(dialog->KXIntEdit2->isVisible());
}

// Every text of the window is whole: the shares as the cadastre writes them, up to ten digits, on
// the house and on a land share of its own, with every caption beside them.
TEST_F(FLVJednotkaTest, EveryTextOfTheWindowIsWholeWithTheLargestShares) {
  Unit().SetBool("SPodil dtto", false);
  const struct {
    // The last row has ten digits in every field. 9999999999 is above the 32-bit limit of
    // 4294967295, so the values need 64 bits all the way through.
    std::uint64_t house1, house2, land1, land2;
  } shares[] = {{6543, 125000, 6543, 125000}, {1234567, 98765432, 7, 125000}, {9999999999, 9999999999, 9999999999, 9999999999}};
  for (const auto& c : shares) {
    SCOPED_TRACE(c.land2);
    SetShares(c.house1, c.house2, c.land1, c.land2);
    auto dialog = Open();
    // Drawing the window once settles its layout, so the widths measured afterwards are the final
    // ones.
    dialog->grab();
    const QString shown = dialog->KXIntEdit4->findChild<QLineEdit*>()->text();
    // Anything but digits is dropped before comparing, so a value shown in groups, such as 125
    // 000, still reads as 125000.
    EXPECT_EQ(QString(shown).remove(QRegularExpression("[^0-9]")).toULongLong(), c.land2) << shown.toStdString();
    // Comparing with an empty list makes a failure print the names and texts that were cut.
    EXPECT_EQ(ClippedTexts(*dialog), std::vector<std::string>{});
    Grab(*dialog, "unit_shares");
  }
}

TEST_F(FLVJednotkaTest, EntranceNumbersAndSharesBelowOneAreRefusedAndNotStored) {
  auto dialog = Open();
  // Five digits break the limit of four, and 0 is refused by a message of its own. Both times the
  // record keeps its 12.
  const struct {
    const char* text;
    const char* message;
  } entrances[] = {{"12345", "Zadané číslo vchodu může být maximálně 4 místné číslo."_cp},
                   {"0", "Zadané číslo vchodu nemůže být 0."_cp}};
  for (const auto& c : entrances) {
    Type(dialog->KXStringEdit2, c.text);
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ(messages.Shown().back().text, c.message) << c.text;
    EXPECT_EQ(std::string(Unit().GetString("CisloStavby").c_str()), "12");
  }
  // An entrance number may contain a letter, so this one is stored as typed.
  Type(dialog->KXStringEdit2, "1a");
  EXPECT_EQ(std::string(Unit().GetString("CisloStavby").c_str()), "1a");

  const std::size_t before = messages.Shown().size();
  // The refused 0 leaves the numerator at 1. Clearing the edit is different: it stores the empty
  // value and adds no message.
  Type(dialog->KXIntEdit1, "0");
  ASSERT_EQ(messages.Shown().size(), before + 1);
  EXPECT_EQ(messages.Shown().back().text, "Zadaná hodnota musí být větší než 1."_cp);
  EXPECT_EQ(Unit().GetQword("SPodil 1"), 1u);
  Type(dialog->KXIntEdit1, "");
  EXPECT_EQ(Unit().GetQword("SPodil 1"), kEmptyQword) << "an empty share is stored as not entered";
  EXPECT_EQ(messages.Shown().size(), before + 1);
}

TEST_F(FLVJednotkaTest, TheBuildingChoiceListsTheDeedsBuildingsAndAResetKeepsTheChosenBuilding) {
  auto dialog = Open();
  // An assertion, because the next line reads the first entry and a short list would make that
  // invalid.
  ASSERT_GE(dialog->BuildingItems.Count(), 3u);
  EXPECT_STREQ(dialog->BuildingItems.Items()[0].text, "Lhota, č.p. 12, LV 45"_cp);
  EXPECT_EQ(Shown(dialog->KXSelection2), "Lhota, č.p. 12, LV 45"_cp);

  // This unit is not kept by hand, so its type and use go with its number. Typing a new number
  // empties both, while building 10 and its text stay.
  Unit().SetDword("TypJednotkyCode", 3);
  Unit().SetDword("ZpusobVyuzitiCode", 1);
  Type(dialog->KXStringEdit1, "4");
  for (const char* item : {"TypJednotkyCode", "ZpusobVyuzitiCode"})
    EXPECT_EQ(Unit().GetDword(item), kEmptyDword) << item;
  EXPECT_EQ(Unit().GetDword("StavbaIdx"), 10u);
  EXPECT_EQ(Shown(dialog->KXSelection2), "Lhota, č.p. 12, LV 45"_cp);

  // Once the building is verified, choosing it also copies its Id to the unit. The verification
  // test needs that Id for its request.
  House().SetBool("IsValidated", true);
  House().SetString("Id", "B10");
  Choose(dialog->KXSelection2, 10);
  EXPECT_EQ(Unit().GetDword("StavbaIdx"), 10u);
  EXPECT_EQ(std::string(Unit().GetString("Stavba").c_str()), "Lhota, č.p. 12, LV 45"_cp);
  EXPECT_EQ(std::string(Unit().GetString("IdStavba").c_str()), "B10");
  EXPECT_EQ(Shown(dialog->KXSelection2), "Lhota, č.p. 12, LV 45"_cp);
}

TEST_F(FLVJednotkaTest, AVerifiedUnitKeepsItsNumberInCPAllAndAFailureTellsWhy) {
  // The fake answers are keyed by the unit's Index, 40. An answer with a refusal text makes the
  // verification fail with that text.
  cadastretest::FakeServices services;
  Unit().SetString("CP", "7");
  // The parts 7 and 8 differ from the unit's own CP of 7 on purpose: CPAll must end as 7 alone,
  // not as a list of the parts.
  Append(Unit(), "CastiBudovy").SetString("Název"_cp, "7");
  Append(Unit(), "CastiBudovy").SetString("Název"_cp, "8");
  House().SetBool("IsValidated", true);
  House().SetString("Id", "B10");
  auto dialog = Open();
  services.answers[40].refusal = "Jednotka nebyla nalezena."_cp;
  dialog->OveritButton->Click();
  ASSERT_FALSE(messages.Shown().empty());
  EXPECT_EQ(messages.Shown().back().text, "Jednotka nebyla nalezena."_cp);
  EXPECT_EQ(messages.Shown().back().caption, "Ověření v KN"_cp);
  EXPECT_EQ(dialog->OveritButton->GetCaption(), "Ověřit"_cp);

  // The same dialog can try again after a failure. The request names the unit by its Index and the
  // building by its Id, "unit #40 in B10".
  services.answers[40].refusal.clear();
  dialog->OveritButton->Click();
  EXPECT_EQ(services.requests.back(), "unit #40 in B10");
  EXPECT_TRUE(Unit().GetBool("IsValidated"));
  EXPECT_EQ(dialog->OveritButton->GetCaption(), "Ověřeno"_cp);
  EXPECT_TRUE(dialog->Overeno->GetChecked());
  EXPECT_TRUE(dialog->close());
  EXPECT_EQ(std::string(Unit().GetString("CPAll").c_str()), "7");
}

TEST_F(FLVJednotkaTest, ManualEntryEnablesTypeAndUseAndLeavingItTakesTheNumberFromTheParts) {
  Append(Unit(), "CastiBudovy").SetString("Název"_cp, "12");
  auto dialog = Open();
  EXPECT_FALSE(dialog->KXSelection1->isEnabled());
  EXPECT_TRUE(dialog->OveritButton->isEnabled());
  // Set after opening, so that the toggle has an Id to clear: a unit entered by hand no longer
  // carries the cadastre's Id.
  Unit().SetString("Id", "U1");
  dialog->Manual->Toggle();
  EXPECT_TRUE(dialog->KXSelection1->isEnabled());
  EXPECT_TRUE(dialog->KXSelection5->isEnabled());
  EXPECT_TRUE(dialog->KXCheckBox2->isEnabled());
  EXPECT_FALSE(dialog->OveritButton->isEnabled());
  EXPECT_EQ(std::string(Unit().GetString("Id").c_str()), "");
  Grab(*dialog, "unit_manual");

  // Marks the unit as unregistered, which empties its number and shows the edit for the auxiliary
  // identification instead.
  dialog->KXCheckBox2->Toggle();
  EXPECT_TRUE(dialog->KXStringEdit3->isVisible()) << "an unregistered unit has its auxiliary identification";
  EXPECT_EQ(std::string(Unit().GetString("CisloJednotky").c_str()), "");
  // Leaving manual entry undoes the unregistered state, locks the type again and takes CP from the
  // one part, 12.
  dialog->Manual->Toggle();
  EXPECT_EQ(Unit().GetByte("IsPomocnaIdent"), 1);
  EXPECT_EQ(std::string(Unit().GetString("CP").c_str()), "12");
  EXPECT_FALSE(dialog->KXSelection1->isEnabled());
}

// The building the user chose stays chosen and stored as the shares are typed, and is still there
// after OK when the unit is opened again.
TEST_F(FLVJednotkaTest, TheChosenBuildingSurvivesTypingTheSharesAndReopening) {
  // This building has Index 11. The unit starts with building 10, so a fall back to the old choice
  // would show.
  const char* const chosen = "bez čísla, LV 45"_cp;
  {
    // The block destroys the first dialog before the second opens, so what the second shows can
    // come only from the record.
    auto dialog = Open();
    ChooseFromMenu(dialog->KXSelection2, chosen);
    ASSERT_EQ(Unit().GetDword("StavbaIdx"), 11u);
    // Real keys and Tab are used because the focus moving between the fields is part of what might
    // disturb the building.
    TypeKeys(dialog->KXIntEdit1, "3");
    TypeKeys(dialog->KXIntEdit3, "40");
    EXPECT_EQ(Unit().GetQword("SPodil 1"), 3u);
    EXPECT_EQ(Unit().GetQword("SPodil 2"), 40u);
    EXPECT_EQ(Shown(dialog->KXSelection2), chosen);
    EXPECT_EQ(Unit().GetDword("StavbaIdx"), 11u);
    Grab(*dialog, "unit_building_kept");
    dialog->OkButton->Click();
    EXPECT_FALSE(dialog->isVisible());
  }
  EXPECT_EQ(Unit().GetDword("StavbaIdx"), 11u);
  EXPECT_EQ(std::string(Unit().GetString("Stavba").c_str()), chosen);
  auto again = Open();
  EXPECT_EQ(Shown(again->KXSelection2), chosen);
  EXPECT_EQ((std::vector<std::uint64_t>{Unit().GetQword("SPodil 1"), Unit().GetQword("SPodil 2")}),
            (std::vector<std::uint64_t>{3, 40}));
}

// An edit of one field leaves what the other fields hold: the building, the numbers, the shares
// and, on a unit kept by hand, its kind and use.
TEST_F(FLVJednotkaTest, EachEditLeavesTheOtherFieldsAsTheyWere) {
  using Edit = void (*)(TFLVJednotka&);
  // The registered value goes to IsPomocnaIdent and is 0 just where the auxiliary edit must be
  // visible for typing. The changed list names the items an edit may alter; dtto has three,
  // because the land's 3/5 is replaced by the house's 1/10.
  const struct {
    const char* field;
    std::uint8_t registered;
    Edit edit;
    std::vector<std::string> changed;
  } cases[] = {
      {"entrance number", 1, [](TFLVJednotka& d) { TypeKeys(d.KXStringEdit2, "7"); }, {"CisloStavby"}},
      {"unit number", 1, [](TFLVJednotka& d) { TypeKeys(d.KXStringEdit1, "8"); }, {"CisloJednotky"}},
      {"house numerator", 1, [](TFLVJednotka& d) { TypeKeys(d.KXIntEdit1, "2"); }, {"SPodil 1"}},
      {"house denominator", 1, [](TFLVJednotka& d) { TypeKeys(d.KXIntEdit3, "9"); }, {"SPodil 2"}},
      {"land numerator", 1, [](TFLVJednotka& d) { TypeKeys(d.KXIntEdit2, "4"); }, {"SPodil P1"}},
      {"land denominator", 1, [](TFLVJednotka& d) { TypeKeys(d.KXIntEdit4, "6"); }, {"SPodil P2"}},
      {"auxiliary identification", 0, [](TFLVJednotka& d) { TypeKeys(d.KXStringEdit3, "sklep"); }, {"PomocnaIdent"}},
      {"dtto", 1, [](TFLVJednotka& d) { d.KXCheckBox1->Toggle(); }, {"SPodil dtto", "SPodil P1", "SPodil P2"}},
      {"used", 1, [](TFLVJednotka& d) { d.Used->Toggle(); }, {"IsUsed"}},
  };
  // The nine edits run once with the unit from the cadastre and once by hand, 18 runs in total.
  for (const bool manual : {false, true})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.field) + (manual ? ", by hand" : ", from the cadastre"));
      // The unit record is shared by the runs, so every field is set afresh; otherwise one edit
      // would leak into the next.
      Unit().SetBool("IsManual", manual);
      Unit().SetDword("StavbaIdx", 11);
      Unit().SetDword("TypJednotkyCode", 3);
      Unit().SetDword("ZpusobVyuzitiCode", 1);
      Unit().SetString("CisloStavby", "12");
      Unit().SetString("CisloJednotky", "3");
      Unit().SetString("PomocnaIdent", "byt");
      Unit().SetByte("IsPomocnaIdent", c.registered);
      // Off, so that a house edit leaves the land alone: a house share of 2/10 must still stand
      // beside 3/5.
      Unit().SetBool("SPodil dtto", false);
      SetShares(1, 10, 3, 5);
      auto dialog = Open();
      // Taken after opening, so changes made by loading are not blamed on the edit.
      std::map<std::string, std::string> kept = Entries();
      const std::string shownType = Shown(dialog->KXSelection1);
      c.edit(*dialog);
      EXPECT_EQ(Unit().GetDword("StavbaIdx"), 11u);
      EXPECT_EQ(Shown(dialog->KXSelection2), "bez čísla, LV 45"_cp);
      std::map<std::string, std::string> now = Entries();
      // The edited items must differ from before, which proves that the edit took place. They are
      // then removed from both maps, and what is left has to be equal.
      for (const std::string& item : c.changed) {
        EXPECT_NE(now[item], kept[item]) << item << " is the field edited";
        now.erase(item);
        kept.erase(item);
      }
      EXPECT_EQ(now, kept);
      // On a unit from the cadastre an edit may empty the type and use, as a new unit number does,
      // so only a unit kept by hand must hold on to them.
      if (!manual) continue;
      EXPECT_EQ(Unit().GetDword("TypJednotkyCode"), 3u);
      EXPECT_EQ(Unit().GetDword("ZpusobVyuzitiCode"), 1u);
      EXPECT_EQ(Shown(dialog->KXSelection1), shownType);
    }
}

}  // namespace
