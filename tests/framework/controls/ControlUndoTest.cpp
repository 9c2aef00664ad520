/*
 * Checks how a control's undo records reach the undo stack and are applied again. The fixture
 * publishes its own stack through Globals, and RecordUndo on a control adds to it. Undo on the
 * stack then ends in the control's ApplyUndo, or in OnMakeUndo where a test sets it.
 */
#include "ControlTesting.h"

#include "framework/controls/KXForm.h"
#include "framework/document/KXConfig.h"
#include "framework/document/KXUndoStack.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct TextState : TKXUndoData {
  explicit TextState(AnsiString t) : text(std::move(t)) {}
  AnsiString text;
};

// A control whose text the user edits: one group per edit, as the library's edits record it.
class EditedText : public TTextControl {
 public:
  using TTextControl::TTextControl;

  // Each step records the text before its character is added: typing "12" into an empty control
  // records "" at the start, "" and "1" as steps, and "12" at the end.
  void Edit(const char* typed) {
    SetEdited();
    RecordUndo(eUndoItemKind::GroupBegin, std::make_unique<TextState>(text), 0, "Změna hodnoty editačního políčka"_cp);
    for (const char* c = typed; *c; ++c) {
      RecordUndo(eUndoItemKind::IntermediateStep, std::make_unique<TextState>(text), 0, nullptr);
      text += *c;
    }
    RecordUndo(eUndoItemKind::GroupEnd, std::make_unique<TextState>(text), 0, nullptr);
    SetInactive();
  }

 protected:
  // The cast is unchecked, so an item recorded for this control must carry a TextState.
  void ApplyUndo(TKXUndoItem& item) override { text = static_cast<TextState&>(*item.data).text; }
};

class ControlUndoTest : public testing::Test {
 protected:
  ControlUndoTest() { Globals->UndoStack = &stack; }
  // Globals must not keep a pointer to the stack, which dies with the fixture.
  ~ControlUndoTest() override { Globals->UndoStack = nullptr; }

  TKXUndoStack stack;
};

// The four records of the edit collapse into one SingleValue, and undoing it brings back the ""
// from before the first character.
TEST_F(ControlUndoTest, AnEditIsOneStepThatAControlOnAFormUndoes) {
  TKXForm form;
  auto* edit = new EditedText(&form);
  edit->Edit("12");
  ASSERT_EQ(stack.UndoItems().size(), 1u);
  EXPECT_EQ(stack.UndoItems().front().kind, eUndoItemKind::SingleValue);
  EXPECT_EQ(stack.UndoItems().front().form, &form);
  EXPECT_EQ(AnsiString(stack.UndoItems().front().description), "Změna hodnoty editačního políčka"_cp);
  stack.Undo();
  EXPECT_EQ(edit->text, "");
  EXPECT_FALSE(stack.IsUndo());
}

TEST_F(ControlUndoTest, StepsOutsideAGroupAreNotRecordedAndOnCreateUndoReplacesRecording) {
  EditedText edit(nullptr);
  edit.RecordUndo(eUndoItemKind::IntermediateStep, std::make_unique<TextState>("a"), 0, nullptr);
  edit.RecordUndo(eUndoItemKind::DependentValue, std::make_unique<TextState>("a"), 0, nullptr);
  EXPECT_FALSE(stack.IsUndo());

  int created = 0;
  // The handler only counts, so the empty stack afterwards shows that the usual record was not
  // made.
  edit.OnCreateUndo = [&created](TKXWinControl*, TKXUndoStack*) { ++created; };
  edit.RecordUndo(eUndoItemKind::SingleValue, std::make_unique<TextState>("a"), 0, nullptr);
  EXPECT_EQ(created, 1);
  EXPECT_FALSE(stack.IsUndo());
}

TEST_F(ControlUndoTest, OnMakeUndoReplacesApplying) {
  EditedText edit(nullptr);
  edit.text = "před";
  // The item holds a different text from the control's, so an ApplyUndo that ran after all would
  // show.
  edit.RecordUndo(eUndoItemKind::SingleValue, std::make_unique<TextState>("jiný"), 0, nullptr);
  int applied = 0;
  edit.OnMakeUndo = [&applied](TKXWinControl*, TKXUndoItem*, TKXUndoStack*) { ++applied; };
  stack.Undo();
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(edit.text, "před");
  EXPECT_FALSE(stack.IsUndo()) << "the control removed the item";
}

}  // namespace
