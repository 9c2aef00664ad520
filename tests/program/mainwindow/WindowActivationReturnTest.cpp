#include "WindowCommandsFixture.h"

#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "appraisal/methods/comparison/forms/PorovTrhItem.h"
#include "core/data/KXDataClassObject.h"
#include "framework/controls/KXFocusNavigation.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "program/startup/forms/QtMessageBoxes.h"
#include "tests/support/ScopedHook.h"

#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

// Two appraisals open in the work space; the user works in the second, which opens message
// boxes, dialogs and the cadastre's check window, as an import of an extract does.
class WindowActivationReturnTest : public WindowCommandsFixture {
 protected:
  TKXForm* OpenAppraisal() {
    window->Documents().New();
    QApplication::processEvents();
    return Status().GetActiveWindow();
  }

  static QMdiSubWindow* FrameOf(QWidget* form) { return qobject_cast<QMdiSubWindow*>(form->parentWidget()); }

  // A box of the appraisal's page that the user typed in last.
  static QLineEdit* TypedIn(QWidget* form) {
    for (QLineEdit* line : form->findChildren<QLineEdit*>())
      if (line->isVisible() && line->isEnabled() && line->focusPolicy() != Qt::NoFocus) return line;
    return nullptr;
  }

  // Answers the window that opens next as the user does: Enter in a message box, the close
  // button of a dialog. Keeps whose the box is and whether it stands over its window.
  void AnswerNextModal() {
    WhenModalOpens([this](QWidget* modal) {
      if (qobject_cast<QMessageBox*>(modal)) {
        QWidget* owner = modal->parentWidget();
        boxOwners.push_back(owner);
        if (owner)
          boxesOverOwner += QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size()).contains(modal->geometry().center());
        QTest::keyClick(modal, Qt::Key_Return);
      } else {
        modal->close();
      }
    });
  }

  std::vector<QWidget*> boxOwners;
  int boxesOverOwner = 0;
};

// The ways the work space lays its windows out: the appraisals open maximised.
struct WorkSpaceLayout {
  const char* name;
  std::function<void(QMdiArea&)> arrange;
};

struct WindowOpening {
  const char* name;
  std::function<void(QWidget* from)> open;
};

TEST_F(WindowActivationReturnTest, ABoxADialogOrTheCheckWindowOfTheSecondAppraisalGiveTheActivationBackToIt) {
  const ScopedHook<MessageBoxHandler> boxes(SetMessageBoxHandler, ShowMessageBoxWindow);
  ShowAtWorkingSize();
  TKXForm* first = OpenAppraisal();
  QPointer<TKXForm> second = OpenAppraisal();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second.data(), nullptr);
  ASSERT_NE(first, second.data());
  QLineEdit* typed = TypedIn(second);
  ASSERT_NE(typed, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  typed->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  ASSERT_EQ(window->WorkSpace()->activeSubWindow(), FrameOf(second));

  const std::vector<WindowOpening> openings = {
      {"a warning box",
       [this](QWidget*) {
         AnswerNextModal();
         ShowMessageBox("Katastrální území lexikon obcí programu nezná."_cp, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
       }},
      {"a question after a warning, as the import asks them",
       [this](QWidget*) {
         AnswerNextModal();
         ShowMessageBox("Katastrální území lexikon obcí programu nezná."_cp, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
         AnswerNextModal();
         ShowMessageBox("Chcete již zadaný list vlastnictví aktualizovat?"_cp, "Dotaz programu Taxaro"_cp,
                        MB_YESNO | MB_ICONQUESTION);
       }},
      {"a warning, then the page waits for the cadastre's check, as the import's check does",
       [this](QWidget* from) {
         AnswerNextModal();
         ShowMessageBox("Katastrální území lexikon obcí programu nezná."_cp, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
         QWidget* page = from->parentWidget();
         DisableKeepingFocus(page);
         QApplication::processEvents();
         page->setEnabled(true);
       }},
      {"the check window, on top of the others, used and closed by its button",
       [](QWidget*) {
         QWidget check(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
         check.resize(400, 200);
         check.show();
         check.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&check));
         check.close();
       }},
      {"a library dialog opened from a control of the appraisal",
       [this](QWidget* from) {
         AnswerNextModal();
         TKXForm dialog(from);
         dialog.resize(300, 200);
         dialog.ShowModal();
       }},
      {"a plain dialog of the appraisal",
       [this](QWidget* from) {
         AnswerNextModal();
         QDialog dialog(from);
         dialog.exec();
       }},
  };
  for (const WindowOpening& opening : openings) {
    SCOPED_TRACE(opening.name);
    typed->setFocus(Qt::MouseFocusReason);
    opening.open(typed);
    // What runs right after the box, before any event, works over the window the box came from:
    // the check window of an import centres on the active window.
    EXPECT_EQ(QApplication::activeWindow(), window.get()) << "the program's window is active again at once";
    QApplication::processEvents();
    ASSERT_TRUE(second);
    EXPECT_EQ(QApplication::activeWindow(), window.get());
    EXPECT_EQ(window->WorkSpace()->activeSubWindow(), FrameOf(second)) << "the second appraisal stays in front";
    EXPECT_EQ(Status().GetActiveWindow(), second.data());
    EXPECT_TRUE(second->isAncestorOf(QApplication::focusWidget())) << "the focus is in the second appraisal";
  }
  EXPECT_EQ(boxOwners, std::vector<QWidget*>(4, second.data())) << "each box belongs to the second appraisal's window";
  EXPECT_EQ(boxesOverOwner, 4) << "and stands over it";
}

// Three appraisals, the second brought forward, which opens a comparable window from its
// comparison page. Saving the comparable gives the activation back to the second appraisal, where
// the user goes on typing, not to the one the work space made first; "..." of the comparable
// while its window stands behind the appraisal brings that window forward.
TEST_F(WindowActivationReturnTest, AComparableWindowGivesTheActivationBackToTheAppraisalItWasOpenedFrom) {
  ShowAtWorkingSize();
  TKXForm* first = OpenAppraisal();
  QPointer<TKXForm> second = OpenAppraisal();
  TKXForm* third = OpenAppraisal();
  ASSERT_TRUE(first && second && third);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QMdiArea& workSpace = *window->WorkSpace();
  TKXDataClassObject method(&DC_POROVNAVACI_TRH);
  auto* record = new TKXDataClassObject(method.GetListClass("Seznam"));
  method.GetList("Seznam")->Insert(record);
  // Stands for the comparison page of the second appraisal, which holds the comparables.
  auto* page = new QWidget(second);
  const auto openComparable = [&] {
    return QPointer<TFPorovTrhItem>(
        OpenPorovTrhItem(method.GetList("Seznam"), 0, 0, 0, {page, FindComparisonRules(1), nullptr}, true));
  };
  // Through "Okno", then a click into its page, where the user last worked.
  const auto bringSecondForward = [&] {
    window->ShowListedWindow(second);
    QApplication::processEvents();
    ASSERT_EQ(workSpace.activeSubWindow(), FrameOf(second));
    TypedIn(second)->setFocus(Qt::MouseFocusReason);
  };

  const WorkSpaceLayout layouts[] = {
      {"maximised", [](QMdiArea&) {}},
      {"tiled", [](QMdiArea& space) { space.tileSubWindows(); }},
      {"cascaded", [](QMdiArea& space) { space.cascadeSubWindows(); }},
  };
  for (const WorkSpaceLayout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    layout.arrange(workSpace);
    bringSecondForward();
    QPointer<TFPorovTrhItem> comparable = openComparable();
    ASSERT_TRUE(comparable);
    QApplication::processEvents();
    ASSERT_EQ(workSpace.activeSubWindow(), FrameOf(comparable));
    auto* name = comparable->findChild<TKXStringEdit*>("KXStringEdit1");
    ASSERT_NE(name, nullptr);
    name->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), "Byt 2+1");
    QTest::mouseClick(comparable->findChild<TKXButton*>("KXButton1"), Qt::LeftButton);
    for (int pass = 0; pass < 2; ++pass) {
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ASSERT_FALSE(comparable) << "the comparable window closed";
    ASSERT_TRUE(second);
    EXPECT_EQ(record->GetString("Nazev"), "Byt 2+1") << "what was typed is saved";
    EXPECT_EQ(workSpace.activeSubWindow(), FrameOf(second)) << "the second appraisal is in front again";
    EXPECT_EQ(Status().GetActiveWindow(), second.data());
    EXPECT_TRUE(second->isAncestorOf(QApplication::focusWidget())) << "and takes the next keys";
  }

  bringSecondForward();
  FrameOf(second)->showMaximized();
  QPointer<TFPorovTrhItem> comparable = openComparable();
  ASSERT_TRUE(comparable);
  bringSecondForward();
  for (int click = 0; click < 2; ++click) {
    SCOPED_TRACE(click);
    EXPECT_EQ(openComparable().data(), comparable.data()) << "the window already open";
    QApplication::processEvents();
    EXPECT_EQ(workSpace.activeSubWindow(), FrameOf(comparable)) << "comes forward";
    EXPECT_EQ(Status().GetActiveWindow(), comparable.data());
    bringSecondForward();
  }
  comparable->close();
}

}  // namespace
