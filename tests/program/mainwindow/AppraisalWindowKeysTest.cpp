#include "WindowCommandsFixture.h"

#include "appraisal/sections/forms/PosudekBar.h"
#include "framework/controls/choices/KXComboBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <QAbstractItemView>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTest>

namespace {

// The keys a user presses while an appraisal is open in the work space.
class AppraisalWindowKeysTest : public WindowCommandsFixture {
 protected:
  TFPosudekBar* OpenAppraisal() {
    window->Documents().New();
    QApplication::processEvents();
    return dynamic_cast<TFPosudekBar*>(Status().GetActiveWindow());
  }

  QMenu* Menu(const char* caption) const {
    for (QMenu* menu : window->findChildren<QMenu*>())
      if (menu->title() == AnsiToQString(caption)) return menu;
    return nullptr;
  }
};

TEST_F(AppraisalWindowKeysTest, EscapeOnAComboBoxClosesItsListAndLeavesTheAppraisalOpen) {
  QPointer<TFPosudekBar> appraisal = OpenAppraisal();
  ASSERT_TRUE(appraisal);
  auto* page = appraisal->CurrentSectionFrame();
  ASSERT_NE(page, nullptr);
  auto* combo = new TKXComboBox(page);
  combo->setGeometry(10, 10, 150, 22);
  combo->AddItem("Zděná"_cp, 1, 0);
  combo->AddItem("Dřevěná"_cp, 2, 0);
  combo->Loaded();
  combo->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  combo->setFocus();
  QApplication::processEvents();
  combo->Combo()->showPopup();
  ASSERT_TRUE(combo->Combo()->view()->isVisible());
  QTest::keyClick(combo->Combo()->view(), Qt::Key_Escape);
  EXPECT_FALSE(combo->Combo()->view()->isVisible());
  combo->setFocus();
  QApplication::processEvents();
  // The state in which any other control's Escape closes its form.
  combo->SetActive();
  QTest::keyClick(combo->Combo(), Qt::Key_Escape);
  QApplication::processEvents();
  ASSERT_TRUE(appraisal) << "the appraisal window was closed";
  EXPECT_TRUE(appraisal->isVisible());
  EXPECT_EQ(Status().GetActiveWindow(), appraisal.data());
  EXPECT_TRUE(ShownTexts().empty());
}

// "Soubor ▸ Tisk" and "Výstup ▸ Tisk" are one command with one Ctrl+P: two actions on the same
// keys would leave the keys to neither.
TEST_F(AppraisalWindowKeysTest, CtrlPBelongsToOnePrintCommandInBothMenus) {
  QAction* print = nullptr;
  for (QAction* item : window->findChildren<QAction*>())
    if (item->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_P)) {
      EXPECT_EQ(print, nullptr) << "a second action on Ctrl+P";
      print = item;
    }
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->text(), AnsiToQString("&Tisk ..."_cp));
  for (const char* menu : {"&Soubor", "&Výstup"_cp}) {
    SCOPED_TRACE(menu);
    ASSERT_NE(Menu(menu), nullptr);
    EXPECT_TRUE(Menu(menu)->actions().contains(print));
  }
}

}  // namespace
