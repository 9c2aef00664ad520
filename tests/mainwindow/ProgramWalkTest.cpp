// A walk through the program as a new user takes it: a new appraisal under each methodology
// the title page offers, every page, tab and control of it, every command of the main menu
// and the tool bars, windows closed, reopened and switched. It passes when the program is
// still running at the end; under the sanitizers it also shows every use of a control, an
// editor or a window that has gone.
#include "WalkGuards.h"
#include "EventSteps.h"
#include "WindowCommandsFixture.h"

#include "appraisal/forms/PosudekBar.h"
#include "appraisal/forms/SectionSideBar.h"
#include "appraisal/forms/TitulniStranaFrame.h"
#include "appraisal/title/MethodologyChoiceItems.h"
#include "controls/choices/KXSelection.h"
#include "controls/menus/KXMainMenu.h"
#include "controls/menus/KXToolBar.h"
#include "core/classes/KXBasic.h"
#include "editor/KXRichText.h"
#include "editor/KXRichTextInternal.h"
#include "editor/documents/KXTextDocument.h"
#include "review/model/Posudek.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QWidgetAction>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using mainwindowtest::Settle;


// The methodology a new appraisal is made with, and the title page's first entry of each
// bank group and the user's own methodology.
constexpr std::uint32_t kAsMade = 0;

std::vector<std::uint32_t> WalkedMethodologies() {
  std::vector<std::uint32_t> codes = {kAsMade};
  bool groupStarts = false;
  for (const SelItem* item = MethodologyChoiceItems(); item->id != kSelItemEnd; ++item) {
    if (item->id == kSelItemGroupStart) {
      groupStarts = true;
      continue;
    }
    if (item->id == kSelItemGroupEnd) continue;
    if (groupStarts || item->id == 9001) codes.push_back(item->id);
    groupStarts = false;
  }
  return codes;
}

class ProgramWalkTest : public WindowCommandsFixture, public testing::WithParamInterface<std::uint32_t> {
 protected:
  void SetUp() override {
    WindowCommandsFixture::SetUp();
    window->resize(1100, 760);
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    Settle();
    // The windows the commands open modally have their controls focused before they close.
    closer.Visit = [this](QWidget* open) {
      if (!qobject_cast<QMenu*>(open)) FocusEveryControl(open, watchdog.Step() + ", modal " + open->metaObject()->className());
    };
  }

  void TearDown() override {
    watchdog.Begin("closing the program");
    WindowCommandsFixture::TearDown();
  }

  void Step(const std::string& step) { watchdog.Begin(step); }

  TFPosudekBar* ActiveBar() const { return dynamic_cast<TFPosudekBar*>(Status().GetActiveWindow()); }

  // A new appraisal on its title page, under the methodology chosen there.
  TKXReview* NewAppraisal(std::uint32_t methodology) {
    Step("new appraisal");
    window->New();
    Settle();
    auto* review = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
    if (!review || methodology == kAsMade) return review;
    Step("methodology " + std::to_string(methodology));
    TFPosudekBar* bar = ActiveBar();
    auto* title = bar ? dynamic_cast<TFTitulniStranaFrame*>(bar->CurrentSectionFrame()) : nullptr;
    auto* choice = title ? title->findChild<TKXSelection*>("MetodikaSelection") : nullptr;
    EXPECT_NE(choice, nullptr) << "the title page offers the methodologies";
    if (!choice) return review;
    std::int32_t value = std::int32_t(methodology);
    choice->SetData(&value, setStore);
    Settle();
    EXPECT_EQ(review->GetRootData().GetDword("Titulni strana.Metodika"), methodology);
    return review;
  }

  // Gives the focus to each control inside the widget that takes it, one after another.
  void FocusEveryControl(QWidget* root, const std::string& where) {
    if (!root) return;
    std::vector<QPointer<QWidget>> controls;
    for (QWidget* control : root->findChildren<QWidget*>())
      if ((control->focusPolicy() & Qt::TabFocus) && control->isVisible() && control->isEnabled())
        controls.emplace_back(control);
    for (std::size_t i = 0; i < controls.size(); ++i) {
      // A control that an earlier one's focus rebuilt or hid is passed over.
      if (!controls[i] || !controls[i]->isVisible() || !controls[i]->isEnabled()) continue;
      Step(where + ", control " + std::to_string(i) + " " + controls[i]->metaObject()->className() + " " +
           controls[i]->objectName().toStdString());
      mainwindowtest::FocusInItsWindow(controls[i], Qt::TabFocusReason);
      QWidget* focus = QApplication::focusWidget();
      if (controls[i] && focus && (focus == controls[i] || controls[i]->isAncestorOf(focus))) ++focused;
    }
  }

  // Every tab of every tab row inside the section, each with its controls focused.
  void VisitTabs(QWidget* section, const std::string& where) {
    if (!section) return;
    std::vector<QPointer<QTabWidget>> rows;
    for (QTabWidget* row : section->findChildren<QTabWidget*>()) rows.emplace_back(row);
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (int tab = 0; rows[r] && tab < rows[r]->count(); ++tab) {
        if (!rows[r]->isVisible() || !rows[r]->isTabEnabled(tab)) continue;
        const std::string place = where + ", tabs " + std::to_string(r) + " tab " + std::to_string(tab);
        Step(place);
        rows[r]->setCurrentIndex(tab);
        Settle();
        if (rows[r]) FocusEveryControl(rows[r]->currentWidget(), place);
      }
  }

  // Every page of the side bar of the active appraisal, its tabs and its controls.
  void WalkPages(const std::string& methodology) {
    for (int page = 0;; ++page) {
      TFPosudekBar* bar = ActiveBar();
      ASSERT_NE(bar, nullptr) << "the appraisal stays the active window";
      if (page >= bar->SideBar()->count()) break;
      const std::string where = methodology + ", page " + std::to_string(page) + " " +
                                bar->SideBar()->item(page)->text().toStdString();
      Step(where);
      bar->dxSideBar1ItemClick(bar->SideBar(), bar->SideBar()->item(page));
      Settle();
      const QPointer<QWidget> section = bar->CurrentSectionFrame() ? bar->CurrentSectionFrame()
                                                                   : bar->CurrentSectionControl();
      FocusEveryControl(section, where);
      if (section) VisitTabs(section, where);
      // The header's check box and the side bar itself take the focus too.
      if (ActiveBar() == bar) FocusEveryControl(bar->HeaderPanel(), where + ", header");
    }
  }

  // The commands a user reaches: the visible, enabled items of the main menu and the buttons
  // of the tool bars, without those that end the program.
  std::vector<QPointer<QAction>> Commands() const {
    std::vector<QPointer<QAction>> commands;
    std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& actions) {
      for (QAction* action : actions) {
        if (action->isSeparator() || qobject_cast<QWidgetAction*>(action)) continue;
        if (action->menu()) {
          collect(action->menu()->actions());
          continue;
        }
        if (action->text() == QStringLiteral("&Konec")) continue;
        commands.emplace_back(action);
      }
    };
    collect(window->KXMainMenu1->actions());
    collect(window->KXToolBar1->actions());
    collect(window->KXToolBar2->actions());
    return commands;
  }

  void TriggerEveryCommand(const std::string& methodology) {
    const std::vector<QPointer<QAction>> commands = Commands();
    ASSERT_GT(commands.size(), 50u);
    int triggered = 0;
    for (const QPointer<QAction>& command : commands) {
      if (!command || !command->isVisible() || !command->isEnabled()) continue;
      Step(methodology + ", command " + command->text().toStdString());
      command->trigger();
      Settle();
      ++triggered;
    }
    EXPECT_GT(triggered, 40);
  }

  // Saves the appraisal under a name, closes its window and opens it again from the recent
  // files; the reopened appraisal becomes the active one.
  TKXReview* CloseAndReopen(TKXReview* review, const std::string& name) {
    Step(name + ", saving");
    auto* frame = qobject_cast<QMdiSubWindow*>(review->GetWindow()->parentWidget());
    EXPECT_NE(frame, nullptr);
    if (!frame) return review;
    window->WorkSpace()->setActiveSubWindow(frame);
    Settle();
    chosenPaths = {dir.File("odhady/" + name + ".pos")};
    window->SaveAs();
    Settle();
    Step(name + ", closing the window");
    frame->close();
    Settle();
    Step(name + ", reopening");
    window->BSouborClick();
    for (QAction* item : window->MSoubor->actions())
      if (item->data().toInt() == TFMainWindow::kMRUItemTag) {
        item->trigger();
        break;
      }
    Settle();
    return dynamic_cast<TKXReview*>(Status().GetActiveDocument());
  }

  // Brings each of the windows to the front in turn, a few times, focusing its first
  // control that takes the focus.
  void SwitchBetween(const std::vector<QPointer<TKXForm>>& windows, const std::string& where) {
    for (int round = 0; round < 3; ++round)
      for (std::size_t i = 0; i < windows.size(); ++i) {
        if (!windows[i]) continue;
        Step(where + ", switch " + std::to_string(round) + "/" + std::to_string(i));
        if (auto* frame = qobject_cast<QMdiSubWindow*>(windows[i]->parentWidget()))
          window->WorkSpace()->setActiveSubWindow(frame);
        Settle();
        for (QWidget* control : windows[i]->findChildren<QWidget*>())
          if ((control->focusPolicy() & Qt::TabFocus) && control->isVisible() && control->isEnabled()) {
            mainwindowtest::FocusInItsWindow(control, Qt::TabFocusReason);
            break;
          }
        Settle();
      }
  }

  // The controls that took the focus when the walk gave it to them.
  int focused = 0;
  ModalCloser closer;
  StepWatchdog watchdog{std::chrono::seconds(120)};
};

TEST_P(ProgramWalkTest, EveryPageControlAndCommandLeavesTheProgramRunning) {
  const std::uint32_t methodology = GetParam();
  const std::string name = "methodology " + std::to_string(methodology);
  TKXReview* review = NewAppraisal(methodology);
  ASSERT_NE(review, nullptr);
  ASSERT_NE(ActiveBar(), nullptr);
  WalkPages(name);

  review = CloseAndReopen(review, "walk" + std::to_string(methodology));
  ASSERT_NE(review, nullptr) << "the appraisal opens again from the recent files";
  ASSERT_NE(ActiveBar(), nullptr);
  const QPointer<TKXForm> first = review->GetWindow();
  // The reopened window's pages once more, now that its predecessor's controls are gone.
  if (TFPosudekBar* bar = ActiveBar(); bar && bar->SideBar()->count() > 1) {
    Step(name + ", reopened");
    bar->dxSideBar1ItemClick(bar->SideBar(), bar->SideBar()->item(1));
    Settle();
    FocusEveryControl(bar, name + ", reopened");
  }

  Step(name + ", second appraisal");
  window->New();
  Settle();
  const QPointer<TKXForm> second = Status().GetActiveWindow();
  Step(name + ", text document");
  window->BNewDocClick();
  Settle();
  auto* text = dynamic_cast<TKXTextDocument*>(Status().GetActiveDocument());
  ASSERT_NE(text, nullptr);
  const QPointer<TKXForm> textWindow = text->GetWindow();
  if (TKXRichText* editor = text->EditorRichText()) {
    mainwindowtest::FocusInItsWindow(editor->Internal(), Qt::TabFocusReason);
    QTest::keyClicks(editor->Internal(), "Prohlidka");
  }
  SwitchBetween({first, second, textWindow}, name);

  TriggerEveryCommand(name);
  EXPECT_GT(closer.Closed(), 10) << "the commands' windows were visited and closed";
  // The windows the commands left open: their controls focused, then each closed with the
  // appraisal's controls focused again after it.
  std::vector<QPointer<QMdiSubWindow>> frames;
  for (QMdiSubWindow* frame : window->WorkSpace()->subWindowList()) frames.emplace_back(frame);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (!frames[i] || !frames[i]->widget()) continue;
    const std::string where = name + ", window " + std::to_string(i) + " " + frames[i]->widget()->metaObject()->className();
    window->WorkSpace()->setActiveSubWindow(frames[i]);
    Settle();
    if (frames[i]) FocusEveryControl(frames[i]->widget(), where);
    if (!frames[i] || frames[i]->widget() == first.data()) continue;
    Step(where + ", closing");
    frames[i]->close();
    Settle();
    if (first) SwitchBetween({first}, where + ", closed");
  }
  EXPECT_GT(focused, 300) << "the walk reached the controls";
  Step(name + ", end");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Methodologies, ProgramWalkTest, testing::ValuesIn(WalkedMethodologies()),
                         [](const testing::TestParamInfo<std::uint32_t>& info) {
                           return info.param == kAsMade ? std::string("AsMade") : "M" + std::to_string(info.param);
                         });

}  // namespace
