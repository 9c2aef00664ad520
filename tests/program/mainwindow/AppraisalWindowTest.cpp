#include "KeptAppraisalWindowHooks.h"
#include "WindowCommandsFixture.h"

#include "program/AppraisalWindowHooks.h"
#include "appraisal/sections/forms/PosudekBar.h"
#include "services/banks/forms/BHSupervize.h"
#include "appraisal/sections/forms/PosudekTab.h"
#include "appraisal/sections/forms/PosudekWindowBuilder.h"
#include "appraisal/sections/forms/Rpriiframe.h"
#include "appraisal/sections/forms/TitulniStranaFrame.h"
#include "appraisal/sections/forms/SectionSideBar.h"
#include "framework/controls/KXWidgetHandles.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

#include <QApplication>
#include <QListWidget>
#include <QTabBar>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

// The findings section as a later frame will be: bound to its record, told its context.
class TFindingsTestFrame : public TKXRiiFrame {
 public:
  explicit TFindingsTestFrame(QWidget* owner) : TKXRiiFrame(owner) {
    resize(300, 120);
    Loaded();
  }
  // Notes its arguments instead of filling controls. Each call adds one entry, so the length of
  // the list also tells how often the window passed the context on.
  void UpdateFromData(std::uint16_t propertyType, std::uint8_t buildingType, std::uint8_t flag,
                      std::uint16_t methodology) override {
    contexts.push_back({propertyType, buildingType, flag, methodology});
  }
  // Each entry holds property type, building type, flag and methodology, in that order, widened to
  // int so that a test can compare them with plain literals.
  std::vector<std::array<int, 4>> contexts;
};

// The findings frame made last. Each new frame replaces it, so a test that wants to follow an
// earlier one takes its own QPointer copy first. Such a copy turns null when the frame is deleted,
// which is how the tests tell a freed section from a kept one.
QPointer<TFindingsTestFrame> findingsFrame;

// Matches TKXPageFrameRoutine. The frame is created on the form and then moved under the widget
// the window gives for the section. Qt hides a widget when its parent changes, so showing it is
// left to the window, and the tests check isVisible().
TWinControl* MakeFindingsTestFrame(TForm* window, TWinControl* parent) {
  auto* frame = new TFindingsTestFrame(FormOf(window));
  frame->setParent(WidgetOf(parent));
  findingsFrame = frame;
  return WinControlHandle(frame);
}

// The functional-unit identification as a later frame will be: it asks that the valued objects
// follow the title deeds when it is left.
class TUnitIdentificationTestFrame : public TKXRiiFrame {
 public:
  explicit TUnitIdentificationTestFrame(QWidget* owner) : TKXRiiFrame(owner) { Loaded(); }
  // The answer is the same each time, so the sync is asked for even when the objects already
  // follow the deeds. The second leave in the last test depends on this.
  bool SyncObjectsWhenLeft() const override { return true; }
};

TWinControl* MakeUnitIdentificationTestFrame(TForm* window, TWinControl* parent) {
  auto* frame = new TUnitIdentificationTestFrame(FormOf(window));
  frame->setParent(WidgetOf(parent));
  return WinControlHandle(frame);
}

// The new element takes its class from the very list it goes into, so its fields are those the
// list expects. The owner must have a list of that name, as the result of GetList is used
// unchecked. The reference stays useful after the insert, so callers fill in the fields
// afterwards.
TKXDataClassObject& Append(TKXDataObject& owner, const char* list) {
  auto* element = new TKXDataClassObject(owner.GetListClass(list));
  owner.GetList(list)->Insert(element);
  return *element;
}

// One title deed with one parcel in use.
void AddTitleDeed(TKXReview& review) {
  TKXDataObject& root = review.GetRootData();
  // The same name is used on two levels: the data object under the root, and the list inside it.
  TKXDataClassObject& deed = Append(*root.GetDataObject("Listy vlastnictvi"), "Listy vlastnictvi");
  deed.SetString("Nazev", "45");
  TKXDataClassObject& owner = Append(deed, "Vlastnici");
  owner.SetQword("Podil 1", 1);
  owner.SetQword("Podil 2", 1);
  TKXDataClassObject& parcel = Append(deed, "Pozemky");
  parcel.SetDword("Index", 12);
  parcel.SetString("PCKmen", "12");
  parcel.SetDword("Vymera", 120);
  parcel.SetBool("IsUsed", true);
}

// A new appraisal starts with its land object; these start as one an older version saved
// before its land valuation had one, so that leaving the identification is what brings it.
void DropLandObjects(TKXReview& review) {
  // The objects are gathered first and removed after the walk, so that the collection does not
  // change while ForEachObject is going through it.
  std::vector<TKXObject*> land;
  ForEachObject(review, false, [&](TKXObject& object) {
    if (SectionCodeOf(object) == "SG_POZEMKY") land.push_back(&object);
  });
  for (TKXObject* object : land) review.Objects(false)->Remove(object);
}

bool HasLandObject(TKXReview& review) {
  bool found = false;
  // Once one land object is seen the result stays true for the rest of the walk. A review without
  // objects gives false.
  ForEachObject(review, false, [&](TKXObject& object) { found = found || SectionCodeOf(object) == "SG_POZEMKY"; });
  return found;
}

class AppraisalWindowTest : public WindowCommandsFixture {
 protected:
  void SetUp() override {
    WindowCommandsFixture::SetUp();
    // The setter returns the routine it replaces, which is kept for TearDown.
    previousFindings = SetAppraisalPageFrame(AppraisalPageFrame::Findings, MakeFindingsTestFrame);
    // The window's own behaviour is tested on every page of the methodology: the title page's
    // rules, which show and hide pages as the appraisal needs, stay out unless a test asks.
    titlePage = SetAppraisalPageFrame(AppraisalPageFrame::TitlePage, nullptr);
  }
  void TearDown() override {
    // Puts the hooks back in the reverse order of SetUp. A test that has already restored the
    // title page itself loses nothing, since the same routine is set again.
    SetAppraisalPageFrame(AppraisalPageFrame::TitlePage, titlePage);
    SetAppraisalPageFrame(AppraisalPageFrame::Findings, previousFindings);
    WindowCommandsFixture::TearDown();
  }

  // Null when no window is active or when it is of another class, such as the tabbed look; the
  // test of both looks uses this to tell them apart.
  TFPosudekBar* ActiveBar() const { return dynamic_cast<TFPosudekBar*>(Status().GetActiveWindow()); }

  // Finds a page by its whole caption, given in the ANSI code page, hence the _cp literals for
  // Czech letters. Null means the bar has no such page, which some tests expect.
  static QListWidgetItem* Entry(QListWidget& bar, const char* caption) {
    const QList<QListWidgetItem*> found = bar.findItems(AnsiToQString(caption), Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
  }

  TKXPageFrameRoutine previousFindings = nullptr;
  TKXPageFrameRoutine titlePage = nullptr;
};

TEST_F(AppraisalWindowTest, ANewAppraisalShowsItsPagesAndBindsTheFindingsFrameToItsRecord) {
  window->Documents().New();
  auto* review = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
  ASSERT_NE(review, nullptr);
  TFPosudekBar* bar = ActiveBar();
  ASSERT_NE(bar, nullptr) << "the appraisal window, not the plain one";
  EXPECT_EQ(review->GetWindow(), bar);
  EXPECT_EQ(bar->GetReview(), review);
  auto* frame = qobject_cast<QMdiSubWindow*>(bar->parentWidget());
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isMaximized());
  EXPECT_EQ(bar->SideBar()->count(), 23) << "every page but the supervision";
  EXPECT_EQ(Entry(*bar->SideBar(), "Supervize"), nullptr);
  ASSERT_NE(dynamic_cast<TKXRiiFrame*>(bar->CurrentSectionFrame()), nullptr) << "the title page, empty until its frame";

  QListWidgetItem* findings = Entry(*bar->SideBar(), "Nález a místopis"_cp);
  ASSERT_NE(findings, nullptr);
  // The entry must be scrolled into view first: otherwise its rectangle may lie outside the
  // viewport and the click would miss it.
  bar->SideBar()->scrollToItem(findings);
  QTest::mouseClick(bar->SideBar()->viewport(), Qt::LeftButton, {}, bar->SideBar()->visualItemRect(findings).center());
  ASSERT_TRUE(findingsFrame);
  EXPECT_EQ(bar->CurrentSectionFrame(), findingsFrame.data());
  // Compares addresses: the frame must work on the appraisal's own record, not on a copy of it.
  EXPECT_EQ(findingsFrame->GetDataObject(), review->GetRootData().GetDataObject("Nalez"));
  // Comparing the whole list also proves that the context was told exactly once.
  EXPECT_EQ(findingsFrame->contexts, (std::vector<std::array<int, 4>>{{11, 1, 0, 9999}}));
  EXPECT_TRUE(findingsFrame->isVisible());
  Keep(*window, "appraisal-window");
}

TEST_F(AppraisalWindowTest, ANewAppraisalOpensOnTheTitlePageWhoseRulesDecideThePages) {
  SetAppraisalPageFrame(AppraisalPageFrame::TitlePage, titlePage);
  window->Documents().New();
  auto* review = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
  ASSERT_NE(review, nullptr);
  TFPosudekBar* bar = ActiveBar();
  ASSERT_NE(bar, nullptr);
  QApplication::processEvents();
  EXPECT_NE(dynamic_cast<TFTitulniStranaFrame*>(bar->CurrentSectionFrame()), nullptr);
  int shown = 0;
  // A page counts only when it is both shown and available; each such page adds 1 to the sum.
  for (const auto& page : review->InterfaceItems()) shown += page->shown && page->available;
  EXPECT_EQ(bar->SideBar()->count(), shown);
  EXPECT_LT(shown, 23) << "a family house of the HS bank has no future state, no units and no houses";
  EXPECT_EQ(review->FindInterfaceItem(15)->methodologyCode, 11) << "the pages know the appraisal's own methodology";
}

// The appraisal window sits in the main window's workspace, not on its own: the title page
// still finds it to rebuild its navigation.
TEST_F(AppraisalWindowTest, AnotherSubjectOfTheValuationRebuildsTheNavigationInTheWorkspace) {
  SetAppraisalPageFrame(AppraisalPageFrame::TitlePage, titlePage);
  window->Documents().New();
  TFPosudekBar* bar = ActiveBar();
  ASSERT_NE(bar, nullptr);
  QApplication::processEvents();
  auto* title = dynamic_cast<TFTitulniStranaFrame*>(bar->CurrentSectionFrame());
  ASSERT_NE(title, nullptr);
  // Makes sure the page is there beforehand, so that its absence below can only come from the
  // change of subject.
  ASSERT_NE(Entry(*bar->SideBar(), "Věcná hodnota"_cp), nullptr);
  bar->GetReview()->GetRootData().SetWord("Titulni strana.Typ nemovitosti", 161);
  // The handler is called directly, without a choice made in the control, so the test stores 161
  // in the record itself and passes the same value on.
  title->PredmetOceneniSelectionChangeData(nullptr, 161, false);
  QApplication::processEvents();
  EXPECT_EQ(Entry(*bar->SideBar(), "Věcná hodnota"_cp), nullptr) << "agricultural land has no buildings to value";
}

TEST_F(AppraisalWindowTest, TheInternalExternalSwitchRebuildsTheActiveAppraisalsNavigation) {
  window->Documents().New();
  auto* review = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
  ASSERT_NE(review, nullptr);
  review->GetRootData().SetByte("Druh odhadu", 1);
  review->GetRootData().SetDword("Titulni strana.Metodika", 41);
  TFPosudekBar* bar = ActiveBar();
  ASSERT_NE(bar, nullptr);
  QWidget* section = bar->CurrentSectionFrame();
  // The answer is set before the command, because the question is asked while the command runs.
  // Each of the two switches needs its own.
  messages.Answer(IDYES);
  window->Protocols().ChangeOdhadVersionClick();
  // The 23 pages of a new appraisal and the supervision; the second switch takes it away again.
  EXPECT_EQ(bar->SideBar()->count(), 24);
  EXPECT_NE(Entry(*bar->SideBar(), "Supervize"), nullptr);
  EXPECT_EQ(bar->CurrentSectionFrame(), section) << "the section on screen stays";
  messages.Answer(IDYES);
  window->Protocols().ChangeOdhadVersionClick();
  EXPECT_EQ(bar->SideBar()->count(), 23);
}

TEST_F(AppraisalWindowTest, AnInternalBhAppraisalShowsItsSupervisionPage) {
  window->Documents().New();
  auto* review = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
  ASSERT_NE(review, nullptr);
  review->GetRootData().SetByte("Druh odhadu", 1);
  review->GetRootData().SetDword("Titulni strana.Metodika", 41);
  TFPosudekBar* bar = ActiveBar();
  ASSERT_NE(bar, nullptr);
  messages.Answer(IDYES);
  window->Protocols().ChangeOdhadVersionClick();
  // Looked up only after the switch, as the entry is not in the bar of a new appraisal.
  QListWidgetItem* supervision = Entry(*bar->SideBar(), "Supervize");
  ASSERT_NE(supervision, nullptr);
  bar->dxSideBar1ItemClick(bar->SideBar(), supervision);
  auto* page = dynamic_cast<TFBHSupervize*>(bar->CurrentSectionFrame());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetDataObject(), review->GetRootData().GetDataObject("SupervizeBH"));
}

TEST_F(AppraisalWindowTest, LeavingTheUnitIdentificationBringsTheObjectsInLineWithTheDeedsInBothLooks) {
  const ScopedHook<TKXPageFrameRoutine> identificationFrame(AppraisalPageFrameSetter(AppraisalPageFrame::Identification),
                                                           MakeUnitIdentificationTestFrame);
  const ScopedHook<std::uint8_t> lookFound(ExchangingSetter(PosudekWindowLook, SetPosudekWindowLook));
  for (const std::uint8_t look : {0, 1}) {
    SCOPED_TRACE(int(look));
    // Set before the appraisal is opened, since the look decides which window class is created for
    // it.
    SetPosudekWindowLook(look);
    window->Documents().New();
    auto* review = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
    ASSERT_NE(review, nullptr);
    DropLandObjects(*review);
    AddTitleDeed(*review);
    // Opens a page by its position in whichever look is active, through the side bar's click
    // handler or the tab control.
    const auto open = [&](int index) {
      if (auto* bar = ActiveBar()) {
        bar->dxSideBar1ItemClick(bar->SideBar(), bar->SideBar()->item(index));
      } else if (auto* tabs = dynamic_cast<TFPosudekTab*>(Status().GetActiveWindow())) {
        tabs->TabControl()->setCurrentIndex(index);
      }
    };
    open(1);
    // Merely opening the identification must not bring the land object; only leaving it may.
    EXPECT_FALSE(HasLandObject(*review));
    // The status bar's summary follows the rebuilt objects at once: the window is told of them.
    std::vector<QObject*> told;
    // The earlier hook is copied and still called from the watching one, so the status bar goes on
    // being updated. The watch starts after the identification is open, so it sees only what
    // leaving it reports. It is declared after the list and the copy it refers to, and so is
    // removed before they are destroyed.
    const TKXConfigHook summary = Globals->OnDataChanged;
    const ScopedHook<TKXConfigHook> watch(
        ExchangingSetter([] { return Globals->OnDataChanged; },
                         [](TKXConfigHook hook) { Globals->OnDataChanged = std::move(hook); }),
        [&](QObject* sender) {
          told.push_back(sender);
          summary(sender);
        });
    open(4);
    EXPECT_TRUE(HasLandObject(*review)) << "the land object follows the parcel in use";
    EXPECT_NE(std::find(told.begin(), told.end(), Status().GetActiveWindow()), told.end())
        << "the window summarises the objects rebuilt as the identification was left";
  }
}

// A page opened again shows the section it had while the appraisal stays as it was; an edit,
// which every control reports through the program's data hook, makes the page build anew.
TEST_F(AppraisalWindowTest, APageSeenBeforeKeepsItsSectionUntilTheAppraisalIsEdited) {
  window->Documents().New();
  auto* review = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
  ASSERT_NE(review, nullptr);
  TFPosudekBar* bar = ActiveBar();
  ASSERT_NE(bar, nullptr);
  QListWidgetItem* findings = Entry(*bar->SideBar(), "Nález a místopis"_cp);
  QListWidgetItem* title = bar->SideBar()->item(0);
  ASSERT_NE(findings, nullptr);
  bar->dxSideBar1ItemClick(bar->SideBar(), findings);
  const QPointer<TFindingsTestFrame> first = findingsFrame;
  ASSERT_TRUE(first);
  bar->dxSideBar1ItemClick(bar->SideBar(), title);
  bar->dxSideBar1ItemClick(bar->SideBar(), findings);
  EXPECT_EQ(findingsFrame.data(), first.data());
  EXPECT_EQ(bar->CurrentSectionFrame(), first.data());
  EXPECT_TRUE(first->isVisible());
  // Still one entry: showing the kept section again does not tell it its context a second time.
  EXPECT_EQ(first->contexts.size(), 1u);

  bar->dxSideBar1ItemClick(bar->SideBar(), title);
  // Marked as written first, so that the cleared flag below can only come from the hook.
  review->SetWritten(true);
  CallHook(Globals->OnDataChanged, bar->CurrentSectionFrame());
  EXPECT_FALSE(review->IsWritten()) << "the edit marks the appraisal changed";
  bar->dxSideBar1ItemClick(bar->SideBar(), findings);
  // Qt carries out deleteLater through a posted event, so the pending deletions are forced here;
  // without that the old section could still exist at the next check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(first) << "the section kept from before the edit is freed";
  ASSERT_TRUE(findingsFrame);
  EXPECT_EQ(bar->CurrentSectionFrame(), findingsFrame.data());
  EXPECT_TRUE(findingsFrame->isVisible());
}

// Leaving the identification frees the sections kept aside only when its sync changed the
// valued objects: the first leave brings the land object, the second finds it in step.
TEST_F(AppraisalWindowTest, OnlyASyncThatChangedTheObjectsFreesTheKeptSections) {
  const ScopedHook<TKXPageFrameRoutine> identificationFrame(AppraisalPageFrameSetter(AppraisalPageFrame::Identification),
                                                           MakeUnitIdentificationTestFrame);
  window->Documents().New();
  auto* review = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
  ASSERT_NE(review, nullptr);
  DropLandObjects(*review);
  AddTitleDeed(*review);
  TFPosudekBar* bar = ActiveBar();
  ASSERT_NE(bar, nullptr);
  QListWidgetItem* findings = Entry(*bar->SideBar(), "Nález a místopis"_cp);
  QListWidgetItem* identification = bar->SideBar()->item(1);
  ASSERT_NE(findings, nullptr);
  // Passes through the identification and back to the findings; the second click is the one that
  // leaves the identification and runs its sync. Pending deletions are then carried out, so the
  // QPointers already show what was freed.
  const auto findingsAfterIdentification = [&] {
    bar->dxSideBar1ItemClick(bar->SideBar(), identification);
    bar->dxSideBar1ItemClick(bar->SideBar(), findings);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return findingsFrame;
  };
  // The findings must be opened once beforehand, so that a section is already kept aside when the
  // identification is first left.
  bar->dxSideBar1ItemClick(bar->SideBar(), findings);
  const QPointer<TFindingsTestFrame> first = findingsFrame;
  ASSERT_TRUE(first);

  EXPECT_NE(findingsAfterIdentification().data(), first.data());
  EXPECT_TRUE(HasLandObject(*review));
  EXPECT_FALSE(first) << "the section kept from before the land object came is freed";
  const QPointer<TFindingsTestFrame> second = findingsFrame;
  ASSERT_TRUE(second);

  // The land object now exists and the deed is unchanged, so this sync alters nothing and the same
  // frame comes back.
  EXPECT_EQ(findingsAfterIdentification().data(), second.data()) << "nothing changed: the section is kept";
  EXPECT_TRUE(second->isVisible());
}

}  // namespace
