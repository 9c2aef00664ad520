/*
 * Drives the protocol editor through real controls over an in-memory review and checks what it
 * shows, stores and reports. A test prepares the appraisal's root and a protocol record, opens the
 * editor on them, then changes a record value and lets the matching control report the change, or
 * calls a button or handler. Results are read from three places: the visibility of panels and
 * tabs, the record's fields, and the recorders for window commands, message boxes and row
 * refreshes. The later tests cover the identification pages, which work on the protocol's own
 * records and must leave the appraisal's identification alone. The fixture must be set up before
 * an editor opens and has to delete open editors before the review goes.
 */
#include "services/protocols/forms/ProtokolyItem.h"

#include "appraisal/sections/forms/AppraisalWindowServices.h"
#include "appraisal/sections/forms/FormRows.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/image/KXImage.h"
#include "framework/controls/image/PictureMatrix.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPageControl.h"
#include "core/data/KXEmptyValues.h"
#include "core/text/KXString.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/forms/FFCFunkcniCelky.h"
#include "appraisal/identification/forms/FFCFunkcniCelkyForm.h"
#include "appraisal/identification/forms/FFCIdentifikaceFrame.h"
#include "appraisal/identification/forms/FLVKatastrFrame.h"
#include "appraisal/identification/forms/FLVNemovitosti.h"
#include "appraisal/identification/forms/IdentifikaceFrame.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/protocols/send/ProtocolSenders.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/appraisal/identification/CadastreFakes.h"
#include "tests/appraisal/identification/LvTestTrees.h"
#include "tests/services/protocols/ProtocolAppraisalFixture.h"
#include "tests/support/MessageSink.h"
#include "tests/support/Utf8InCp1250.h"
#include "Shots.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace protokolyitemtest {
namespace {

// The main window's commands as the editor switches them.
class CommandRecorder : public TAppraisalWindowServices {
 public:
  void DisableEditorCommands() override {}
  // Reports success without writing anything, so a save requested by the editor cannot stop a
  // test.
  bool SaveDocument(TKXDocument&) override { return true; }
  void AskBeforeClosing(TKXForm&, TKXDocument&, bool&) override {}
  // Keeps only the last state of each command, so a test sees the outcome and not how often it was
  // switched.
  void ShowMainCommand(const char* name, bool shown) override { commands[name] = shown; }

  std::map<std::string, bool> commands;
};

class ProtokolyItemTest : public protocoltest::ProtocolAppraisalFixture {
 protected:
  ProtokolyItemTest() {
    // The data class comes first because the field paths written below are resolved through it.
    Root().SetDataClass(&protocoltest::DC_TEST_PROTOCOL_ROOT);
    Root().SetByte("Druh odhadu", 0);
    Root().SetDword("Titulni strana.Typ stavby", 2);
    Root().SetDouble("Rekapitulace.Obvykla cena BS", 4000000.0);
    // The replaced services are kept so that the destructor can put them back.
    previous = InstallAppraisalWindowServices(&recorder);
  }
  ~ProtokolyItemTest() override {
    // Editors go first, while the recorder is still installed and the review they refer to still
    // exists; members are destroyed only after this body has run.
    for (TFProtokolyItem* editor : OpenProtocolEditors()) delete editor;
    // The recorder is a member of this fixture, so it must not stay installed after the test.
    InstallAppraisalWindowServices(previous);
  }

  TKXDataClassObject& Root() { return review.GetRootData(); }
  TKXDataObject& NewProtocol() {
    TKXDataObject& made = *AppendListRecord(&Root(), "Protokoly");
    // With the land price below, these prices leave 3000000 for the building, which the first test
    // expects the editor to work out.
    made.SetDouble("Obvykla cena B", 4000000.0);
    made.SetDouble("Obvykla cena pozemku B", 1000000.0);
    return made;
  }
  // Stores the methodology and property type in the root and also passes them on, so that both
  // sources agree. The callback counts refreshes of the list row. The default property type 11 is
  // used where a test does not depend on it.
  TFProtokolyItem& Open(TKXDataObject& record, std::int16_t methodology, std::int16_t propertyType = 11) {
    Root().SetDword("Titulni strana.Metodika", std::uint32_t(methodology));
    Root().SetWord("Titulni strana.Typ nemovitosti", std::uint16_t(propertyType));
    TFProtokolyItem* editor =
        OpenProtocolEditor(record, review, nullptr, methodology, propertyType, [this] { ++refreshed; });
    // Lets events queued during opening run before a test looks at the layout.
    QApplication::processEvents();
    return *editor;
  }
  // A panel that does not exist counts as not shown. The rule that hides a panel is asked rather
  // than its actual visibility on screen.
  static bool Shown(const TFProtokolyItem& editor, const char* panel) {
    QWidget* found = editor.Panel(panel);
    return found && !IsHiddenByRule(found);
  }
  // The visible panels of the first page from the top.
  static std::vector<std::string> Stack(const TFProtokolyItem& editor) {
    // Pairs sort by the vertical position first, so the names come out from top to bottom whatever
    // the order of the list below. A panel outside that list is not reported and has to be checked
    // with Shown.
    std::vector<std::pair<int, std::string>> placed;
    for (const char* name : {"KXPanel55", "KXPanel20", "KXPanel1", "KXPanel16", "KXPanel45", "KXPanel42", "KXPanelPENB",
                             "KXPanel26", "KXPanel52", "KXPanel71", "KXPanel24", "KXPanel22"})
      if (Shown(editor, name)) placed.emplace_back(editor.Panel(name)->y(), name);
    std::sort(placed.begin(), placed.end());
    std::vector<std::string> names;
    for (const auto& [y, name] : placed) names.push_back(name);
    return names;
  }
  static bool TabShown(const TFProtokolyItem& editor, QWidget* page) {
    // A page that the control does not hold has index -1, which Qt reports as not visible.
    return editor.KXPageControl1->isTabVisible(editor.KXPageControl1->indexOf(page));
  }
  // A choice as the user makes it: the record takes the value and the control reports it.
  template <typename Control>
  static void Choose(TFProtokolyItem& editor, const char* name, const char* item, std::uint8_t value) {
    // The order matters: the record gets the value, GetData brings the control in line with it,
    // and ChangeData then runs the reaction. Reporting before GetData would work with the
    // control's old value.
    editor.Protocol().SetByte(item, value);
    auto* control = editor.Find<Control>(name);
    control->GetData();
    control->ChangeData(false);
  }

  TKXReview review;
  CommandRecorder recorder;
  TAppraisalWindowServices* previous = nullptr;
  // Collects message boxes with their text, caption and flags so that tests can compare them.
  MessageSink messages;
  // Counts calls of the refresh callback from all editors opened in one test.
  int refreshed = 0;
};

TEST_F(ProtokolyItemTest, OpensWithTheReportPagesAndPanelsOfTheTypeAndMethodology) {
  Root().SetByte("Titulni strana.Typ dokumentu", 2);
  TFProtokolyItem& editor = Open(NewProtocol(), 11);
  EXPECT_EQ(editor.windowTitle().toStdString(), "Dohlídka nemovitosti");
  EXPECT_TRUE(TabShown(editor, editor.TabSheet1));
  EXPECT_TRUE(TabShown(editor, editor.TabSheet2));
  EXPECT_FALSE(TabShown(editor, editor.TabSheet3));
  EXPECT_FALSE(TabShown(editor, editor.TabSheet5));
  EXPECT_TRUE(TabShown(editor, editor.TabSheet4));
  // Group 1 offers all four types and the energy certificate.
  EXPECT_EQ(Stack(editor), (std::vector<std::string>{"KXPanel20", "KXPanel1", "KXPanel16", "KXPanel45", "KXPanel42",
                                                     "KXPanelPENB", "KXPanel26", "KXPanel71", "KXPanel22"}));
  // The name was not set in the record, so it comes from opening the editor. The same goes for the
  // building price below: 4000000 less 1000000 for the land gives 3000000.
  EXPECT_STREQ(editor.Protocol().GetString("Nazev protokolu").c_str(), "Zpráva o stavu výstavby"_cp);
  EXPECT_EQ(editor.Protocol().GetDouble("Obvykla cena stavby B"), 3000000.0);
  EXPECT_STREQ(editor.Find<TKXButton>("KXButton4")->GetCaption().c_str(), "Vygenerovat protokol pro systém REV"_cp);
  EXPECT_STREQ(editor.Find<TKXLabel>("KXLabel26")->GetText().c_str(), "Aktualizace obvyklé ceny"_cp);
  // While an editor is open the review cannot be sent, and under methodology 11 the command for
  // sending a protocol stays off as well.
  EXPECT_EQ(recorder.commands["SendReview"], false);
  EXPECT_EQ(recorder.commands["SendProtokol"], false);
  editor.resize(960, 900);
  SaveShot(editor.grab(), "protokoly-item-report.png");
  // The picture shows the current page only, so the second page has to be selected before it is
  // taken.
  editor.KXPageControl1->setCurrentWidget(editor.TabSheet2);
  SaveShot(editor.grab(), "protokoly-item-constructions.png");
}

TEST_F(ProtokolyItemTest, ThePricePanelHeadsItsColumnsAndEveryLabelAndChoiceIsCodePage1250) {
  TFProtokolyItem& editor = Open(NewProtocol(), 11);
  EXPECT_STREQ(editor.Find<TKXLabel>("KXLabel67")->GetText().c_str(), "Stav ke dni dohlídky"_cp);
  EXPECT_STREQ(editor.Find<TKXLabel>("KXLabel68")->GetText().c_str(), "Budoucí stav po dokončení"_cp);
  const QList<TKXLabel*> labels = editor.findChildren<TKXLabel*>();
  // Without this check an editor with no labels would pass the loop below without comparing
  // anything.
  ASSERT_FALSE(labels.isEmpty());
  for (const TKXLabel* label : labels)
    EXPECT_FALSE(HoldsUtf8Letter(label->GetText())) << label->objectName().toStdString() << ": " << label->GetText();
  // The type choice of methodology group 1 offers all four types.
  const QList<TKXSelection*> choices = editor.findChildren<TKXSelection*>();
  ASSERT_FALSE(choices.isEmpty());
  // Counts the choice rows walked up to the end marker; a choice without a list adds none, and a
  // row without text is examined as an empty string.
  int rows = 0;
  for (const TKXSelection* choice : choices)
    for (const SelItem* row = choice->GetParams(); row && row->id != kSelItemEnd; ++row, ++rows)
      EXPECT_FALSE(HoldsUtf8Letter(row->text ? row->text : "")) << choice->objectName().toStdString() << ": " << row->text;
  // A single list of four types is not enough, so at least one row of another choice must have
  // been examined too.
  EXPECT_GT(rows, 4);
}

TEST_F(ProtokolyItemTest, AMethodologyWithOneTypeHidesTheChoiceAndTheMortgageBankShowsItsPanelsOnTop) {
  TKXDataObject& record = NewProtocol();
  // Type 4 is stored, but methodology 25 offers a single type, so opening has to replace it with 1
  // in the record itself.
  record.SetByte("Typ protokolu", 4);
  TFProtokolyItem& editor = Open(record, 25);
  EXPECT_EQ(record.GetByte("Typ protokolu"), 1);
  EXPECT_FALSE(Shown(editor, "KXPanel1"));
  EXPECT_EQ(Stack(editor).front(), "KXPanel20");
  EXPECT_TRUE(Shown(editor, "PanelObjednavka"));

  // The first editor stays open while the second one opens under methodology 21. Each has to keep
  // its own layout, with KXPanel55 on top here and KXPanel20 on top there.
  TFProtokolyItem& other = Open(NewProtocol(), 21);
  EXPECT_EQ(Stack(other).front(), "KXPanel55");
  EXPECT_TRUE(Shown(other, "KXPanel58"));
  EXPECT_FALSE(Shown(other, "PanelObjednavka"));
  EXPECT_STREQ(other.Find<TKXLabel>("KXStringEdit34RowCaption")->GetText().c_str(), "Hash ID Workflow:");
}

TEST_F(ProtokolyItemTest, ChangingTheTypeLaysOutTheReportAgain) {
  TFProtokolyItem& editor = Open(NewProtocol(), 11);
  // The record is fresh, so the editor starts with the layout of the first test and has to
  // rearrange it for type 4 while open.
  Choose<TKXSelection>(editor, "TypProtokolu", "Typ protokolu", 4);
  EXPECT_EQ(Stack(editor),
            (std::vector<std::string>{"KXPanel20", "KXPanel1", "KXPanel16", "KXPanel24", "KXPanel26", "KXPanel22"}));
  // The insurance event's number is a row of the header.
  EXPECT_TRUE(Shown(editor, "KXPanel5"));
  EXPECT_TRUE(Shown(editor, "KXPanel70"));
  EXPECT_FALSE(Shown(editor, "KXPanel64"));
  EXPECT_FALSE(TabShown(editor, editor.TabSheet2));
  // The flags in the record follow the type: the one for the insurance event is set and the one
  // for construction is cleared. The protocol's name is replaced as well.
  EXPECT_TRUE(editor.Protocol().GetBool("IsPojistna"));
  EXPECT_FALSE(editor.Protocol().GetBool("IsVystavba"));
  EXPECT_STREQ(editor.Protocol().GetString("Nazev protokolu").c_str(), "Protokol o pojistné události"_cp);
  // Group 1 prices the report of an insurance event.
  EXPECT_TRUE(Shown(editor, "KXPanel76"));

  // Going on from type 4 to type 3 in the same editor proves that the layout is worked out anew:
  // TabSheet2 returns and KXPanel76, shown a moment ago, is hidden again.
  Choose<TKXSelection>(editor, "TypProtokolu", "Typ protokolu", 3);
  EXPECT_TRUE(TabShown(editor, editor.TabSheet3));
  EXPECT_TRUE(TabShown(editor, editor.TabSheet2));
  EXPECT_TRUE(Shown(editor, "KXPanel64"));
  EXPECT_FALSE(Shown(editor, "KXPanel76"));
  SaveShot(editor.grab(), "protokoly-item-type3.png");
}

TEST_F(ProtokolyItemTest, ChangingTheBudgetShowsTheOriginalCostsAndReturnsThemWhenUndone) {
  TKXDataObject& record = NewProtocol();
  // Value 2 is the unchanged budget and 1 the changed one. The stored original of 1500000 differs
  // from the costs on purpose, so that its replacement can be seen.
  record.SetByte("Rozpocet zmenen", 2);
  record.SetDouble("Naklady", 2000000.0);
  record.SetDouble("NakladyPH", 1500000.0);
  TFProtokolyItem& editor = Open(record, 21);
  EXPECT_FALSE(Shown(editor, "KXPanel44"));
  // Marking the budget as changed copies the present 2000000 from "Naklady" to "NakladyPH" and
  // opens the costs for editing.
  Choose<TKXGroupBox>(editor, "KXGroupBox5", "Rozpocet zmenen", 1);
  EXPECT_TRUE(Shown(editor, "KXPanel44"));
  EXPECT_STREQ(editor.Find<TKXLabel>("KXLabel001")->GetText().c_str(), "Upravené rozpočtové náklady celkem:"_cp);
  EXPECT_EQ(record.GetDouble("NakladyPH"), 2000000.0);
  EXPECT_FALSE(editor.Find<TKXDoubleEdit>("KXDoubleEdit001")->ReadOnly);
  // Stands for the user's edit. Undoing the change must drop 2500000 and bring back the 2000000
  // kept in "NakladyPH".
  record.SetDouble("Naklady", 2500000.0);
  Choose<TKXGroupBox>(editor, "KXGroupBox5", "Rozpocet zmenen", 2);
  EXPECT_FALSE(Shown(editor, "KXPanel44"));
  EXPECT_EQ(record.GetDouble("Naklady"), 2000000.0);
  EXPECT_STREQ(editor.Find<TKXLabel>("KXLabel001")->GetText().c_str(), "Rozpočtové náklady celkem:"_cp);
  // The costs are locked again, so they can be edited only while the budget is marked as changed.
  EXPECT_TRUE(editor.Find<TKXDoubleEdit>("KXDoubleEdit001")->ReadOnly);
}

TEST_F(ProtokolyItemTest, SwitchesGovernTheirFieldsAndTheEnergyCategoryItsRows) {
  TKXDataObject& record = NewProtocol();
  // Set before opening, so the first two checks cover the state the editor derives from a stored
  // switch. The later ones cover the same switch turned off in the open editor.
  record.SetBool("IsAutoProstaveno", true);
  TFProtokolyItem& editor = Open(record, 11);
  EXPECT_TRUE(editor.Find<TKXDoubleEdit>("KXDoubleEdit003")->ReadOnly);
  EXPECT_FALSE(Shown(editor, "KXRichText43Row"));
  record.SetBool("IsAutoProstaveno", false);
  editor.Find<TKXCheckBox>("KXCheckBox1")->GetData();
  editor.Find<TKXCheckBox>("KXCheckBox1")->ChangeData(false);
  EXPECT_FALSE(editor.Find<TKXDoubleEdit>("KXDoubleEdit003")->ReadOnly);
  EXPECT_TRUE(Shown(editor, "KXRichText43Row"));

  // Category 3 shows the two detail panels and hides KXPanel97; category 0 does the exact
  // opposite. Both directions run in one editor, so panels must return as well as go.
  record.SetDword("Energeticky prukaz", 3);
  editor.Find<TKXSelection>("KXSelection2")->GetData();
  editor.Find<TKXSelection>("KXSelection2")->ChangeData(false);
  EXPECT_TRUE(Shown(editor, "KXPanel95"));
  EXPECT_TRUE(Shown(editor, "PENBPanel1"));
  EXPECT_FALSE(Shown(editor, "KXPanel97"));
  record.SetDword("Energeticky prukaz", 0);
  editor.Find<TKXSelection>("KXSelection2")->GetData();
  editor.Find<TKXSelection>("KXSelection2")->ChangeData(false);
  EXPECT_FALSE(Shown(editor, "KXPanel95"));
  EXPECT_FALSE(Shown(editor, "PENBPanel1"));
  EXPECT_TRUE(Shown(editor, "KXPanel97"));
}

TEST_F(ProtokolyItemTest, FieldsRefuseWhatTheirChecksReject) {
  TFProtokolyItem& editor = Open(NewProtocol(), 11);
  // Calls the field's check directly, without typing into it, and returns the verdict together
  // with the message. The verdict starts as true, so a refusal has to be set by the check itself.
  auto validate = [&editor](const char* name, const char* value) {
    TKXStringEdit* edit = editor.Find<TKXStringEdit>(name);
    TKXString message;
    bool result = true;
    edit->OnValidate(edit, value, message, result);
    return std::pair<bool, std::string>(result, message.c_str());
  };
  // Three characters are short enough, so it is the letter that is refused here. The next value
  // has digits only and fails by its length of four.
  EXPECT_EQ(validate("KXStringEdit001", "12a").first, false);
  EXPECT_EQ(validate("KXStringEdit001", "1234").second, std::string("Číslo dohlídky musí být maximálně 3 místné."_cp));
  // Leading zeros are accepted as part of the number.
  EXPECT_TRUE(validate("KXStringEdit001", "007").first);
  // The part before the semicolon is well formed and the part after it has no @, so one bad item
  // refuses the whole value.
  EXPECT_EQ(validate("KXStringEdit39", "a@b.cz;x").first, false);

  // The limit depends on the energy category, so it is stored before the check is called. Category
  // 3 is class C in the message.
  editor.Protocol().SetDword("Energeticky prukaz", 3);
  TKXDoubleEdit* delivered = editor.Find<TKXDoubleEdit>("KXDoubleEdit8");
  TKXString message;
  bool result = true;
  // The limit itself is already refused: 600.0 fails and 599.9 passes.
  delivered->OnValidate(delivered, 600.0, message, result);
  EXPECT_FALSE(result);
  EXPECT_STREQ(message.c_str(), "Celková dodaná energie pro třídu C nesmí přesáhnout 600 kWh/(m2*rok)"_cp);
  // Reset because the refusal above left false in it.
  result = true;
  delivered->OnValidate(delivered, 599.9, message, result);
  EXPECT_TRUE(result);
}

TEST_F(ProtokolyItemTest, ClosingRefreshesTheRowAndBringsTheSendCommandBackWithTheLastEditor) {
  // Two editors are needed to tell closing one of them from closing the last one.
  TFProtokolyItem& first = Open(NewProtocol(), 11);
  TFProtokolyItem& second = Open(NewProtocol(), 11);
  first.close();
  // The row is refreshed at each close, but the review can be sent again only once no editor is
  // left, so the command is still off here.
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(recorder.commands["SendReview"], false);
  // The editor's own button has to take the same closing path as close(), so the refresh count
  // rises to 2 and the command returns.
  second.Find<TKXButton>("KXButton2")->OnClick(nullptr);
  EXPECT_EQ(refreshed, 2);
  EXPECT_EQ(recorder.commands["SendReview"], true);
  EXPECT_EQ(recorder.commands["SendProtokol"], false);
}

TEST_F(ProtokolyItemTest, DeletingAProtocolClosesItsEditorAndSendingGoesToTheActiveOne) {
  TKXDataObject& record = NewProtocol();
  // The guarded pointer turns null when the editor is destroyed, which lets the test check for
  // destruction without touching a dead object.
  QPointer<TFProtokolyItem> editor = &Open(record, 21);
  std::vector<TKXDataObject*> sent;
  // Replaces the sender that methodology 21 uses with one that only notes the record, so nothing
  // is really sent.
  SetProtocolSender("SendHbProtocol",
                    [&sent](TKXReview&, TKXDataObject& protocol, TKXForm*) { sent.push_back(&protocol); });
  SendFromActiveProtocolEditor();
  // The size is asserted first because the next line reads the first element.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], &record);
  // The sender holds a reference to the local vector, so it must be withdrawn before the test
  // ends.
  SetProtocolSender("SendHbProtocol", nullptr);

  // The editor is found by the address of its record. It has to be gone as soon as the call
  // returns, after one refresh of the row, with no further events processed.
  CloseProtocolEditorsOf(&record);
  EXPECT_TRUE(editor.isNull());
  EXPECT_EQ(refreshed, 1);
  EXPECT_TRUE(OpenProtocolEditors().empty());
}

// The identification switch as the user ticks it.
void SwitchIdentification(TFProtokolyItem& editor, bool on) {
  // Same order as in Choose: record, control, report.
  editor.Protocol().SetBool("Prot Identifikace", on);
  auto* box = editor.Find<TKXCheckBox>("KXCheckBox6");
  box->GetData();
  box->ChangeData(false);
}

TEST_F(ProtokolyItemTest, TheIdentificationSwitchShowsTheTitleDeedPageLaidOutForTheProperty) {
  struct Case {
    std::uint16_t propertyType;
    std::uint8_t lvMode;
    bool buildingRight;
    // Expected "LV form type" in the protocol's identification once the page has been laid out.
    // The two flags below are the expected visibility of the frame and of its band.
    std::uint8_t formType;
    bool areaFrameShown;
    bool deedNumberBandShown;
  };
  // A unit on one deed loses the area's deed-number band; on deeds of several areas the area
  // frame goes; a building right brings the band back.
  const Case cases[] = {{11, 0, false, 0, true, true}, {91, 0, false, 2, true, true},  {111, 0, false, 0, true, true},
                        {21, 0, false, 1, true, false}, {21, 2, false, 2, false, true}, {21, 0, true, 1, true, true},
                        {73, 1, false, 0, true, false}};
  // Each case works with a fresh record and editor, so the page is created anew and no layout is
  // carried over from the previous case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.propertyType);
    SCOPED_TRACE(int(c.lvMode));
    Root().SetBool("Titulni strana.Is pravo stavby", c.buildingRight);
    TKXDataObject& record = NewProtocol();
    // The mode has to be in the record before the switch is turned on, because the layout of the
    // page depends on it.
    record.GetDataObject("IdentCasual")->SetByte("LV mode", c.lvMode);
    TFProtokolyItem& editor = Open(record, 11, std::int16_t(c.propertyType));
    EXPECT_TRUE(Shown(editor, "KXPanel78"));
    EXPECT_FALSE(TabShown(editor, editor.TabSheet6));
    EXPECT_FALSE(TabShown(editor, editor.TabSheet7));
    EXPECT_EQ(editor.FIdentifikaceFrame1, nullptr) << "the page is made when first asked for";

    SwitchIdentification(editor, true);
    EXPECT_FALSE(TabShown(editor, editor.TabSheet6));
    // Asserted, not just expected, because the page is dereferenced below.
    ASSERT_TRUE(TabShown(editor, editor.TabSheet7));
    EXPECT_EQ(editor.KXPageControl1->tabText(editor.KXPageControl1->indexOf(editor.TabSheet7)).toStdString(),
              "Identifikace nemovité věci");
    TKXDataObject& identification = *record.GetDataObject("IdentCasual");
    TFIdentifikaceFrame& page = *editor.FIdentifikaceFrame1;
    EXPECT_EQ(page.GetDataObject(), &identification) << "the protocol's own identification";
    EXPECT_EQ(identification.GetByte("LV form type"), c.formType);
    EXPECT_EQ(identification.GetList("Listy vlastnictvi")->GetCount(), 1) << "one empty deed to start with";
    // isHidden tells whether the widget itself was hidden, so the result does not depend on which
    // page is current.
    EXPECT_EQ(!page.FLVKatastrFrame1->isHidden(), c.areaFrameShown);
    EXPECT_EQ(!page.FLVKatastrFrame1->KXPanel3->isHidden(), c.deedNumberBandShown);
    // The list of deeds is of use only with several deeds, so it is hidden in mode 0 and shown in
    // modes 1 and 2.
    EXPECT_EQ(page.SeznamLV->isHidden(), c.lvMode == 0);
    // A root without the list is as good as one with an empty list: either way nothing was written
    // to the appraisal.
    EXPECT_TRUE(Root().GetDataObject("Listy vlastnictvi")->GetList("Listy vlastnictvi") == nullptr ||
                Root().GetDataObject("Listy vlastnictvi")->GetList("Listy vlastnictvi")->GetCount() == 0)
        << "the appraisal's identification is not touched";

    SwitchIdentification(editor, false);
    EXPECT_FALSE(TabShown(editor, editor.TabSheet6));
    EXPECT_FALSE(TabShown(editor, editor.TabSheet7));
    EXPECT_FALSE(record.GetBool("Prot Identifikace"));
    // On again: the same page, laid out as before.
    SwitchIdentification(editor, true);
    // Switching off only hides the tab. The same object must come back, otherwise references to
    // the page would dangle.
    EXPECT_EQ(editor.FIdentifikaceFrame1, &page);
    EXPECT_EQ(identification.GetByte("LV form type"), c.formType);
    EXPECT_TRUE(record.GetBool("Prot Identifikace"));
    // One picture is enough, taken for a unit on one deed without a building right, where the band
    // with the deed number is hidden.
    if (c.propertyType == 21 && c.lvMode == 0 && !c.buildingRight) {
      editor.resize(1000, 760);
      editor.KXPageControl1->setCurrentWidget(editor.TabSheet7);
      SaveShot(editor.grab(), "protokoly-item-identification.png");
    }
    // Closes the case. The references to the editor and its page are not used after this.
    delete &editor;
  }
  Root().SetBool("Titulni strana.Is pravo stavby", false);
}

TEST_F(ProtokolyItemTest, AStoredSwitchShowsThePageAtOnceAndAFunctionalUnitGetsItsOwnPage) {
  TKXDataObject& record = NewProtocol();
  // Stored before opening, so the page has to appear without any report from the check box.
  record.SetBool("Prot Identifikace", true);
  TFProtokolyItem& deeds = Open(record, 11, 11);
  EXPECT_TRUE(TabShown(deeds, deeds.TabSheet7));
  EXPECT_TRUE(deeds.Find<TKXCheckBox>("KXCheckBox6")->GetChecked());
  // The same record is opened again below, so the first editor is removed to let the second one
  // start from the stored data.
  delete &deeds;

  // A methodology identifying by functional unit, with the appraisal identified so.
  Root().SetByte("Listy vlastnictvi.Identifikace mode", 2);
  // Property type 91 got the title-deed page in the test above, where the appraisal was not in
  // mode 2. The mode, together with the methodology, therefore decides between the two pages.
  TFProtokolyItem& unit = Open(record, 11, 91);
  EXPECT_TRUE(TabShown(unit, unit.TabSheet6));
  EXPECT_FALSE(TabShown(unit, unit.TabSheet7));
  EXPECT_EQ(unit.FIdentifikaceFrame1, nullptr);
  ASSERT_NE(unit.FFCIdentifikaceFrame1, nullptr);
  // The two pages work on different records of the protocol: this one on "IdentXML", the
  // title-deed page on "IdentCasual".
  EXPECT_EQ(unit.FFCIdentifikaceFrame1->GetDataObject(), record.GetDataObject("IdentXML"));
  delete &unit;
  Root().SetByte("Listy vlastnictvi.Identifikace mode", 0);
}

// The functional-unit page of an appraisal identified by functional unit, over the protocol's
// "IdentXML"; the appraisal's own identification must stay as it was.
class ProtokolyItemFcTest : public ProtokolyItemTest {
 protected:
  // Runs after the base constructor has prepared the root and before a test opens an editor, which
  // reads the mode when it chooses the page.
  ProtokolyItemFcTest() { Root().SetByte("Listy vlastnictvi.Identifikace mode", 2); }
  TFProtokolyItem& OpenUnit(TKXDataObject& record) {
    record.SetBool("Prot Identifikace", true);
    TFProtokolyItem& editor = Open(record, 11, 91);
    editor.resize(1100, 800);
    // Makes the page current so that its widgets are laid out and appear in the pictures.
    editor.KXPageControl1->setCurrentWidget(editor.TabSheet6);
    return editor;
  }
  // Copies the texts of all messages so far, in the order they were shown.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& shown : messages.Shown()) texts.emplace_back(shown.text.c_str());
    return texts;
  }
  // Searching backwards from position 0 can match only at the very start, so a prefix found later
  // in the text does not count.
  static bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }
};

TEST_F(ProtokolyItemFcTest, ThePageShowsTheProtocolsUnitForViewingWithItsCheck) {
  TKXDataObject& record = NewProtocol();
  record.CreateDataObject("IdentCasual", TKXDataObject::kNoIndex);
  // The mark is set on the title-deed record only. Opening has to carry it over to "IdentXML",
  // which is checked below.
  record.GetDataObject("IdentCasual")->SetBool("IsValidated", true);
  TFProtokolyItem& editor = OpenUnit(record);
  EXPECT_TRUE(TabShown(editor, editor.TabSheet6));
  EXPECT_FALSE(TabShown(editor, editor.TabSheet7));
  TFFCIdentifikaceFrame& frame = *editor.FFCIdentifikaceFrame1;
  TFFCFunkcniCelky& unit = *frame.FFCFunkcniCelky1;
  EXPECT_STREQ(frame.KXLabel16->GetText().c_str(), "Identifikace funkčního celku"_cp);
  EXPECT_TRUE(frame.CopyFCButton->isHidden());
  EXPECT_TRUE(frame.DeleteFCButton->isHidden());
  EXPECT_TRUE(unit.KXPanel1->isHidden());
  EXPECT_TRUE(unit.KXPanel2->isHidden());
  EXPECT_FALSE(unit.KXPanel4->isHidden()) << "the check stays at hand in the viewing mode";
  // Asks whether the button would show if the frame did, so a hidden parent in between counts too.
  EXPECT_FALSE(unit.KXButton13->isVisibleTo(&frame)) << "nothing is added from the current state in a protocol";
  EXPECT_TRUE(record.GetDataObject("IdentXML")->GetBool("IsValidated")) << "the mark of the verified deeds";
  SaveShot(editor.grab(), "protokoly-item-identification-fc.png");
  // Reached through the frame's member and not by name, so the check cannot land on the panel of
  // the report page.
  EXPECT_FALSE(frame.KXPanel5->isHidden()) << "the deed list, whose name the report page's panel shares";
}

TEST_F(ProtokolyItemFcTest, TheCheckOfAUnitWithoutDeedsRefusesItAndLeavesTheAppraisalAlone) {
  // Both identifications start as verified, so the test can tell which of them the failed check
  // clears.
  Root().SetBool("Listy vlastnictvi.IsValidated", true);
  TKXDataObject& record = NewProtocol();
  TFProtokolyItem& editor = OpenUnit(record);
  TKXDataObject& identification = *record.GetDataObject("IdentXML");
  // Removes any deed made while opening, since the refusal is expected for a unit with none.
  identification.GetList("Listy vlastnictvi")->Clear(true);
  identification.SetBool("IsValidated", true);
  editor.FFCIdentifikaceFrame1->FFCFunkcniCelky1->KXButton12->Click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  const std::string text = messages.Shown()[0].text.c_str();
  // The message opens with a fixed heading and a blank line, and the problems follow; the exact
  // text after the heading is left open.
  EXPECT_TRUE(StartsWith(text, "Při kontrole identifikace nemovitosti byly zjištěny následující problémy:\r\n\r\n"_cp))
      << text;
  EXPECT_NE(text.find("Musí být vložen alespoň jeden list vlastnictví."_cp), std::string::npos) << text;
  EXPECT_STREQ(messages.Shown()[0].caption.c_str(), "Upozornění programu Taxaro"_cp);
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_OK | MB_ICONWARNING));
  EXPECT_FALSE(identification.GetBool("IsValidated"));
  EXPECT_TRUE(Root().GetBool("Listy vlastnictvi.IsValidated")) << "the appraisal's identification is not the protocol's";
  // A failed check must leave the button usable so that the user can correct the unit and try
  // again.
  EXPECT_TRUE(editor.FFCIdentifikaceFrame1->FFCFunkcniCelky1->KXButton12->isEnabled());
}

TEST_F(ProtokolyItemFcTest, APassingCheckMarksTheFutureIdentificationAndComposesTheFutureStateOfTheProtocol) {
  // Takes the place of the cadastre's services for the length of the test, so no request leaves
  // the program.
  cadastretest::FakeServices registry;
  Root().SetDword("Titulni strana.Typ stavby", 1);
  TKXDataObject& record = NewProtocol();
  record.SetBool("Prot Identifikace", true);
  // Property type 11 is used here instead of 91. In mode 2 the functional-unit page is still the
  // one that opens.
  TFProtokolyItem& editor = Open(record, 11, 11);
  TKXDataObject& identification = *record.GetDataObject("IdentXML");
  // Both the current and the future state are emptied, so the deed built below is the only source
  // of what the check composes.
  identification.GetList("Listy vlastnictvi")->Clear(true);
  identification.GetList("Listy vlastnictvi BS")->Clear(true);
  // A deed of two owners sharing it, a used building on two parcels and an unused parcel.
  TKXDataObject& deed = lvtest::AddLv(identification, "10", 600001);
  deed.SetDword("Id", 1);
  for (int i = 0; i < 2; ++i) {
    TKXDataObject& owner = lvtest::Add(deed, "Vlastnici", {{"IsUsed", true}});
    // One half for each owner, so the shares add up to the whole: 1/2 + 1/2 = 1.
    owner.SetQword("Podil 1", 1);
    owner.SetQword("Podil 2", 2);
  }
  // Buildings and parcels carry distinct index numbers, here 1 to 4, so that no two items of the
  // deed are taken for the same one.
  TKXDataObject& building = lvtest::Add(deed, "Stavby", {{"IsUsed", true}, {"Index", 1u}, {"Id", "S1"}});
  lvtest::Add(building, "NaPozemcich", {{"Index", 2u}, {"Id", "P2"}, {"ParcelniCislo", "12/2"}});
  lvtest::Add(building, "NaPozemcich", {{"Index", 3u}, {"Id", "P3"}, {"ParcelniCislo", "12/3"}});
  // The unused parcel belongs to the deed but not to the unit, and must not make the check fail.
  lvtest::Add(deed, "Pozemky", {{"IsUsed", false}, {"Index", 4u}, {"Id", "P4"}, {"ParcelniCislo", "40"}});
  // Taken before the check, so the comparison below holds whatever number of deeds the appraisal
  // started with.
  const std::uint32_t appraisalFuture = Root().GetDataObject("Listy vlastnictvi")->GetList("Listy vlastnictvi BS")->GetCount();

  editor.FFCIdentifikaceFrame1->FFCFunkcniCelky1->KXButton12->Click();
  // Other messages may appear; only one that lists problems would mean that the check failed.
  for (const std::string& text : Texts()) EXPECT_EQ(text.find("problémy"_cp), std::string::npos) << text;
  EXPECT_TRUE(identification.GetBool("IsValidated"));
  EXPECT_TRUE(identification.GetBool("IsBudouciIdentifikace")) << "the protocol marks it whichever state was checked";
  TKXList& future = *identification.GetList("Listy vlastnictvi BS");
  ASSERT_EQ(future.GetCount(), 1u) << "building class 1 without a change in the cadastre: composed from the current";
  // The future deed carries the name of the current one, which shows that it was composed from it.
  EXPECT_STREQ(static_cast<TKXDataObject*>(future.GetItem(0)->GetInternalData())->GetString("Nazev").c_str(), "10");
  EXPECT_EQ(Root().GetDataObject("Listy vlastnictvi")->GetList("Listy vlastnictvi BS")->GetCount(), appraisalFuture);
  EXPECT_EQ(editor.FFCIdentifikaceFrame1->FFCFunkcniCelky1->KXButton12->GetImageIndex(), 6);
  EXPECT_TRUE(editor.FFCIdentifikaceFrame1->FFCFunkcniCelky1->KXButton12->isEnabled());

  // The overview shows the protocol's unit in its dialog.
  QString shownTitle;
  // Queued before the click because the dialog runs its own event loop and the click returns only
  // once it is closed. The callback finds the dialog among the top-level windows, notes its title
  // and closes it. If no dialog appeared, the title stays empty and the comparison fails.
  QTimer::singleShot(0, [&shownTitle] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* form = qobject_cast<TFFCFunkcniCelkyForm*>(window); form && form->isVisible()) {
        shownTitle = form->windowTitle();
        SaveShot(form->grab(), "protokoly-item-fc-overview.png");
        form->close();
      }
  });
  // The check above may have shown messages, so only the difference is compared. A unit with
  // property must open the dialog without any message.
  const std::size_t before = messages.Shown().size();
  editor.FFCIdentifikaceFrame1->ShowFCButton->Click();
  EXPECT_EQ(shownTitle, QString::fromUtf8("Zobrazení funkčního celku"));
  EXPECT_EQ(messages.Shown().size(), before);
}

TEST_F(ProtokolyItemFcTest, TheOverviewOfAnEmptyUnitSaysSoAndTheTransferKeepsTheUnnumberedDeed) {
  cadastretest::FakeServices registry;
  TKXDataObject& record = NewProtocol();
  TFProtokolyItem& editor = OpenUnit(record);
  TKXDataObject& identification = *record.GetDataObject("IdentXML");
  // No timer is needed here: with no property in the unit a message takes the place of the dialog.
  editor.FFCIdentifikaceFrame1->ShowFCButton->Click();
  EXPECT_EQ(Texts(), std::vector<std::string>{"Definice funkčního celku neobsahuje žádnou nemovitost."_cp});
  EXPECT_STREQ(messages.Shown()[0].caption.c_str(), "Zpráva programu Taxaro"_cp);

  // A deed without a number, entered for the future state only, survives the transfer.
  TKXDataObject& unnamed = *AppendListRecord(&identification, "Listy vlastnictvi BS");
  AppendListRecord(&unnamed, "Stavby")->SetBool("FCAddItem", true);
  // Called directly because the button for it is hidden on the protocol's page.
  editor.FFCIdentifikaceFrame1CopyFCButtonClick();
  // The count is still the one from the overview, so the transfer itself says nothing.
  EXPECT_EQ(messages.Shown().size(), 1u);
  TKXList& future = *identification.GetList("Listy vlastnictvi BS");
  ASSERT_EQ(future.GetCount(), 1u);
  EXPECT_STREQ(static_cast<TKXDataObject*>(future.GetItem(0)->GetInternalData())->GetString("Nazev").c_str(), "");
}

TEST_F(ProtokolyItemFcTest, ThePackageImportAsksForAFileForTheProtocolsRecord) {
  TKXDataObject& record = NewProtocol();
  TFProtokolyItem& editor = OpenUnit(record);
  int asked = 0;
  // The chooser is shared by all frames, so the previous one is kept and put back after the click.
  // The replacement also refers to a local counter and must not outlive the test.
  TFFCIdentifikaceFrame::FileChooser previousChooser =
      TFFCIdentifikaceFrame::SetFileChooser([&asked](const TFFCIdentifikaceFrame::FileRequest&) {
        ++asked;
        // An empty result stands for a cancelled dialog.
        return TFFCIdentifikaceFrame::ChosenFile{};
      });
  editor.FFCIdentifikaceFrame1->KXButton2->Click();
  TFFCIdentifikaceFrame::SetFileChooser(previousChooser);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(messages.Shown().empty()) << "a cancelled choice reads nothing";
}

TEST_F(ProtokolyItemTest, VerifyingTheProtocolsDeedsMarksOnlyTheProtocolsIdentification) {
  cadastretest::FakeServices registry;
  // Notes the calls made to the window during the verification, in order, so that its course can
  // be checked afterwards.
  cadastretest::FakeWindow window;
  Root().SetBool("Listy vlastnictvi.IsValidated", true);
  TKXDataObject& record = NewProtocol();
  record.SetBool("Prot Identifikace", true);
  TFProtokolyItem& editor = Open(record, 11, 11);
  TKXDataObject& identification = *record.GetDataObject("IdentCasual");
  identification.SetString("Obec TXT", "Brno");
  // The protocol took the appraisal's identification; it is on one deed now.
  identification.SetByte("LV mode", 0);
  // Turning the switch off and on lays the page out again, which is how the new mode takes effect
  // in an open editor.
  SwitchIdentification(editor, false);
  SwitchIdentification(editor, true);
  TFIdentifikaceFrame& page = *editor.FIdentifikaceFrame1;
  // The list holds items, and the record sits in the item's internal data. The first deed exists
  // because the page starts with one.
  TKXDataObject& deed = *static_cast<TKXDataObject*>(
      identification.GetList("Listy vlastnictvi")->GetItem(0)->GetInternalData());
  deed.SetString("Nazev", "1234");
  TKXDataObject& parcel = *AppendListRecord(&deed, "Pozemky");
  // The registry's answer is found by this index, so 7 here and in the prepared refusal below must
  // stay equal.
  parcel.SetDword("Index", 7);
  parcel.SetBool("IsUsed", true);
  parcel.SetString("PCKmen", "120");
  registry.answers[7].refusal = "Parcela nebyla nalezena."_cp;

  page.KXButton1->OnClick(nullptr);
  EXPECT_STREQ(identification.GetString("Obec TXT").c_str(), "Brno");
  EXPECT_STREQ(deed.GetString("Obec TXT").c_str(), "Brno") << "on one deed the deed takes the location";
  // An empty list of calls would make the access to the last one invalid.
  ASSERT_FALSE(window.calls.empty());
  // The window has to be told of the end even though the cadastre refused the parcel, and the
  // problem must have been reported as well.
  EXPECT_EQ(window.calls.back(), "end");
  EXPECT_NE(std::find_if(window.calls.begin(), window.calls.end(),
                         [](const std::string& call) { return call.rfind("problems", 0) == 0; }),
            window.calls.end());
  EXPECT_FALSE(identification.GetBool("IsValidated"));
  // After a failure the button offers the verification again instead of showing a verified state.
  EXPECT_EQ(page.KXButton1->GetCaption(), "Ověřit v katastru nemovitostí"_cp);
  EXPECT_TRUE(Root().GetBool("Listy vlastnictvi.IsValidated")) << "the appraisal's identification is not touched";
  EXPECT_TRUE(page.isEnabled());

  // Choosing another cadastral area forgets the protocol's verification, not the appraisal's.
  identification.SetBool("IsValidated", true);
  // Calls the reaction to the choice directly; the mark is set again just before so that its loss
  // can be seen.
  page.FLVKatastrFrame1KXSelection4ChangeData(false);
  EXPECT_FALSE(identification.GetBool("IsValidated"));
  EXPECT_TRUE(Root().GetBool("Listy vlastnictvi.IsValidated"));
}

TEST_F(ProtokolyItemTest, BothPhotosAreReducedToThePrintSizeAtTheResolutionOfTheSettings) {
  TFProtokolyItem& editor = Open(NewProtocol(), 11);
  // The editor is already open when the resolution changes, so each request must read the current
  // setting and not a value kept from opening.
  for (const std::uint16_t dpi : {150, 300}) {
    OptionGroup(ogProgram)->SetWord("DPI", dpi);
    for (const char* name : {"KXImage1", "KXImage2"}) {
      auto* photo = editor.Find<TKXImage>(name);
      ASSERT_NE(photo, nullptr) << name;
      // The handler is called directly below, so it has to be set.
      ASSERT_TRUE(photo->OnGetPictureMatrix) << name;
      TPictureMatrix matrix;
      photo->OnGetPictureMatrix(photo, matrix);
      EXPECT_EQ(matrix.Resolution, dpi) << name;
    }
  }
}

}  // namespace
}  // namespace protokolyitemtest
