#include "ControlTesting.h"

#include "framework/controls/KXForm.h"
#include "framework/controls/KXSheetCell.h"
#include "framework/controls/KXSheetMenu.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A sheet standing at a line that the test chooses.
class RecordingLineSheet : public MessageRecorder, public TKXSheetHost {
 public:
  void SubComponentFocused(TKXWinControl* control) override { focused = control; }
  void OnPaste() override { ++pastes; }
  bool HasPopupMenu() const override { return false; }
  bool IsFirstLine() const override { return first; }
  bool IsLastDataLine() const override { return last; }
  bool IsExtraLine() const override { return extra; }

  bool first = false;
  bool last = false;
  bool extra = false;
  TKXWinControl* focused = nullptr;
  int pastes = 0;
};

// Claims to have a selected text and notes text commands in place of running them.
class SelectingControl : public TTextControl {
 public:
  using TTextControl::TTextControl;
  bool HasTextSelection() const override { return true; }
  void TextCommand(eTextCommand command) override { commands.push_back(command); }
  std::vector<eTextCommand> commands;
};

std::vector<std::string> Enabled(const QMenu& menu) {
  std::vector<std::string> names;
  for (const QAction* action : menu.actions()) {
    if (!action->isSeparator() && action->isEnabled()) names.push_back(action->text().toStdString());
  }
  return names;
}

QAction* ItemTagged(const QMenu& menu, eSheetMenuTag tag) {
  for (QAction* action : menu.actions()) {
    // Separators are passed over first: an action without data would read as 0 and could be taken
    // for a tag.
    if (!action->isSeparator() && action->data().toInt() == tag) return action;
  }
  return nullptr;
}

TEST(SheetMenuTest, ItemsFollowTheLineTheSelectionAndTheClipboard) {
  QGuiApplication::clipboard()->clear();
  RecordingLineSheet sheet;
  SelectingControl cell(nullptr);
  cell.Sheet = &sheet;
  // On the first line with an empty clipboard, moving the line up and pasting are both disabled.
  sheet.first = true;
  auto menu = BuildSheetMenu(&cell);
  EXPECT_EQ(menu->actions().size(), 13);
  EXPECT_EQ(Enabled(*menu), (std::vector<std::string>{"Vyjmout", "Kopírovat", "Odstranit", "Posunout řádek dolů",
                                                       "Vyjmout objekt", "Kopírovat objekt", "Odstranit objekt"}));

  auto* object = new QMimeData;
  object->setData(kSheetObjectFormat, QByteArray("x"));
  // The clipboard takes ownership of the data object, so the test does not delete it.
  QGuiApplication::clipboard()->setMimeData(object);
  sheet.first = false;
  sheet.last = true;
  sheet.extra = true;
  menu = BuildSheetMenu(&cell);
  EXPECT_EQ(Enabled(*menu), (std::vector<std::string>{"Vyjmout", "Kopírovat", "Odstranit", "Posunout řádek nahoru",
                                                       "Vložit objekt"}));
  QGuiApplication::clipboard()->clear();
}

TEST(SheetMenuTest, ItemsRunTheirCommands) {
  RecordingLineSheet sheet;
  SelectingControl cell(nullptr);
  cell.Sheet = &sheet;
  const auto menu = BuildSheetMenu(&cell);
  for (eSheetMenuTag tag : {smCut, smLineUp, smLineDown, smCopyObject, smPasteObject, smCutObject, smDeleteObject}) {
    QAction* item = ItemTagged(*menu, tag);
    ASSERT_NE(item, nullptr) << tag;
    // Calls the handler directly and not through trigger(), which does nothing for a disabled
    // item.
    cell.PopupMenuItemOnClick(item);
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(cell.commands, std::vector<eTextCommand>{tcCut});
  std::vector<std::intptr_t> codes;
  for (const MessageRecorder::Message& message : sheet.messages) codes.push_back(message.wParam);
  // Cutting text stays in the cell. The other six tags send codes in the order of the list above:
  // 13 and 14 for the line moves, then 15, 17, 16 and 7 for copying, pasting, cutting and deleting
  // the object.
  EXPECT_EQ(codes, (std::vector<std::intptr_t>{13, 14, 15, 17, 16, 7}));
}

}  // namespace

namespace {

TEST(SheetCellTest, ACellTellsItsSheetOfFocusAndPaste) {
  RecordingLineSheet sheet;
  TKXForm form;
  auto* cell = new TTextControl(&form);
  auto* other = new TTextControl(&form);
  other->move(0, 40);
  cell->Sheet = &sheet;
  form.show();
  form.activateWindow();
  // setFocus() gives a widget the focus only once its window is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  cell->setFocus();
  EXPECT_EQ(sheet.focused, cell);
  QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(sheet.pastes, 1);
  // The other control has no sheet, so the message that follows comes from the cell losing the
  // focus.
  other->setFocus();
  ASSERT_FALSE(sheet.messages.empty());
  EXPECT_EQ(sheet.messages.back(), (MessageRecorder::Message{WM_SHEET_COMMAND, 12, 0})) << "the cell was left";
}

}  // namespace
