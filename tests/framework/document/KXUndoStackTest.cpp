/*
 * Drives TKXUndoStack with ValueControl, a small QObject that records its old value before a
 * change and puts a saved value back when the stack sends it WM_MAKEUNDO. An edit runs as
 * GroupBegin, one IntermediateStep per keystroke and GroupEnd; ending it drops the steps and
 * leaves a group, or one SingleValue if no dependent recorded anything. Controls record through
 * the same call while an item is being applied, and such items end up in the opposite list. The
 * tests judge the stack by the kinds it keeps and the values restored.
 */
#include "framework/document/KXUndoEvent.h"
#include "framework/document/KXUndoStack.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Holds the value from before a change. Apply casts an item's data to this type without a check,
// so a ValueControl may only be handed items that carry it.
struct ValueState : TKXUndoData {
  explicit ValueState(int v) : value(v) {}
  int value;
};

// A control holding one number, recording and applying undo items as the library's controls
// do; its dependents reload from it whenever it stores a value.
class ValueControl : public QObject {
 public:
  ValueControl(TKXUndoStack& stack, int value) : stack_(stack), value_(value) {}

  // Like the page control, the control records the value it leaves when it applies an item.
  void RecordWhenApplying() { recordsWhenApplying_ = true; }

  int Value() const { return value_; }
  void AddDependent(ValueControl* dependent) { dependents_.push_back(dependent); }

  // Saves value_ as it stands, so it has to run before the change. GroupEnd is the exception: it
  // is recorded after the final value was stored.
  void Record(eUndoItemKind kind) {
    TKXUndoItem item;
    item.window = this;
    item.kind = kind;
    item.data = std::make_unique<ValueState>(value_);
    // The stack may refuse the item or file it for redo. The control is not told which, and
    // records the same way in each case.
    stack_.AddItem(std::move(item));
  }
  void BeginEdit() { Record(eUndoItemKind::GroupBegin); }
  // Each keystroke records the text before it.
  void Type(int value) {
    // Typing sets value_ directly, not through Store, so dependents do not follow until the edit
    // ends.
    Record(eUndoItemKind::IntermediateStep);
    value_ = value;
  }
  void EndEdit() {
    // Storing comes first so that the dependents reload and record while the group is still open.
    // With the end recorded first, Reload would find no open group and the dependents' old values
    // would be lost to undo.
    Store(value_);
    Record(eUndoItemKind::GroupEnd);
  }
  // A standalone change such as a page switch.
  void Switch(int value) {
    Record(eUndoItemKind::SingleValue);
    Store(value);
  }

  bool event(QEvent* e) override {
    if (e->type() != QEvent::Type(WM_MAKEUNDO)) return QObject::event(e);
    auto* undo = static_cast<TKXMakeUndoEvent*>(e);
    Apply(*undo->Item());
    // Apply reads the item's data, so the item may leave the stack only afterwards.
    if (undo->RemovesItself()) stack_.RemoveItem(undo->Item());
    return true;
  }

 private:
  void Apply(const TKXUndoItem& item) {
    const int saved = static_cast<const ValueState&>(*item.data).value;
    // A keystroke never reached the dependents, so taking it back must not reload them either.
    if (item.kind == eUndoItemKind::IntermediateStep) {
      value_ = saved;
      return;
    }
    // The present value is recorded before Store overwrites it, which gives the opposite list its
    // way back. Group begins and ends record nothing here and only store.
    if (item.kind == eUndoItemKind::DependentValue) Record(eUndoItemKind::DependentValue);
    if (item.kind == eUndoItemKind::SingleValue && recordsWhenApplying_) Record(eUndoItemKind::SingleValue);
    Store(saved);
  }
  void Store(int value) {
    value_ = value;
    for (ValueControl* dependent : dependents_) dependent->Reload(value);
  }
  void Reload(int source) {
    // A dependent is kept at twice its source. With value 2 and source 5 it records the 2 and
    // becomes 10; if it already held 10, nothing is recorded. Outside a group it follows without
    // recording.
    if (stack_.IsGroupOpen() && value_ != source * 2) Record(eUndoItemKind::DependentValue);
    value_ = source * 2;
  }

  TKXUndoStack& stack_;
  int value_;
  bool recordsWhenApplying_ = false;
  std::vector<ValueControl*> dependents_;
};

// Reduces a list to its kinds in the same order, so that a whole stack can be compared in one
// check.
std::vector<eUndoItemKind> Kinds(const std::deque<TKXUndoItem>& items) {
  std::vector<eUndoItemKind> kinds;
  for (const TKXUndoItem& item : items) kinds.push_back(item.kind);
  return kinds;
}

using K = eUndoItemKind;

class UndoStackTest : public testing::Test {
 protected:
  // Counts the stack's notifications, which lets a test see that a refused item causes none.
  UndoStackTest() { stack.OnChange = [this](TKXUndoStack*) { ++changes; }; }

  TKXUndoStack stack;
  int changes = 0;
};

TEST_F(UndoStackTest, AnEditThatChangedNothingElseIsOneSingleValue) {
  ValueControl edit(stack, 0);
  edit.BeginEdit();
  edit.Type(1);
  edit.Type(12);
  edit.EndEdit();

  // Recorded were the begin with 0, steps with 0 and 1, and the end with 12. The steps go, and the
  // begin alone stays as the single value 0.
  EXPECT_EQ(Kinds(stack.UndoItems()), std::vector<K>{K::SingleValue});
  EXPECT_FALSE(stack.IsGroupOpen());
  stack.Undo();
  EXPECT_EQ(edit.Value(), 0);
  EXPECT_FALSE(stack.IsUndo());
}

TEST_F(UndoStackTest, AGroupWithDependentsIsUndoneAndRedoneWhole) {
  ValueControl edit(stack, 1);
  // Starts at twice the value of edit, the relation Reload keeps.
  ValueControl sum(stack, 2);
  edit.AddDependent(&sum);
  edit.BeginEdit();
  edit.Type(5);
  edit.EndEdit();
  ASSERT_EQ(sum.Value(), 10);
  EXPECT_EQ(Kinds(stack.UndoItems()),
            (std::vector<K>{K::GroupBegin, K::DependentValue, K::GroupEnd}));

  stack.Undo();
  EXPECT_EQ(edit.Value(), 1);
  EXPECT_EQ(sum.Value(), 2);
  EXPECT_FALSE(stack.IsUndo());
  // Only the two ends of the redo group are fixed; how many dependent items lie between them is
  // left open.
  const std::vector<K> redo = Kinds(stack.RedoItems());
  ASSERT_GE(redo.size(), 2u);
  EXPECT_EQ(redo.front(), K::GroupBegin);
  EXPECT_EQ(redo.back(), K::GroupEnd);

  stack.Redo();
  EXPECT_EQ(edit.Value(), 5);
  EXPECT_EQ(sum.Value(), 10);
  EXPECT_FALSE(stack.IsRedo());
  EXPECT_EQ(Kinds(stack.UndoItems()).front(), K::GroupBegin);
  EXPECT_EQ(Kinds(stack.UndoItems()).back(), K::GroupEnd);

  stack.Undo();
  EXPECT_EQ(edit.Value(), 1);
  EXPECT_EQ(sum.Value(), 2);
}

TEST_F(UndoStackTest, UndoingASingleValueLeavesTheValueItLeftForRedo) {
  ValueControl pages(stack, 0);
  pages.RecordWhenApplying();
  pages.Switch(1);
  pages.Switch(2);
  // The items hold 0 and 1. The first undo restores 1 and records 2 for redo, the second restores
  // 0 and records 1. The redo then takes the 1 and leaves the item with 2.
  stack.Undo();
  EXPECT_EQ(pages.Value(), 1);
  stack.Undo();
  EXPECT_EQ(pages.Value(), 0);
  stack.Redo();
  EXPECT_EQ(pages.Value(), 1);
  EXPECT_EQ(stack.RedoItems().size(), 1u);

  // A new change drops what could still be redone, here the way to 2.
  pages.Switch(3);
  EXPECT_FALSE(stack.IsRedo());
}

TEST_F(UndoStackTest, WithoutMakeRedoUndoingRecordsNothing) {
  ValueControl pages(stack, 0);
  pages.RecordWhenApplying();
  // The control still records while its item is applied, but the stack now keeps nothing for redo.
  stack.SetMakeRedo(false);
  pages.Switch(1);
  stack.Undo();
  EXPECT_EQ(pages.Value(), 0);
  EXPECT_FALSE(stack.IsRedo());
}

TEST_F(UndoStackTest, KindsAreAcceptedOnlyFromTheirWindow) {
  ValueControl owner(stack, 0);
  ValueControl other(stack, 0);
  // Steps and ends mean something only inside a group, so both are dropped here.
  other.Record(K::IntermediateStep);
  other.Record(K::GroupEnd);
  EXPECT_FALSE(stack.IsUndo()) << "no group is open";

  owner.BeginEdit();
  // All four are refused: while a group is open, another window can neither begin, end nor add a
  // step, and the owner cannot be its own dependent. Only the owner's begin was counted as a
  // change.
  other.BeginEdit();
  other.Record(K::GroupEnd);
  other.Record(K::IntermediateStep);
  owner.Record(K::DependentValue);
  EXPECT_EQ(Kinds(stack.UndoItems()), std::vector<K>{K::GroupBegin});
  EXPECT_EQ(changes, 1);

  other.Record(K::DependentValue);
  owner.Record(K::SingleValue);
  EXPECT_EQ(Kinds(stack.UndoItems()),
            (std::vector<K>{K::GroupBegin, K::DependentValue, K::SingleValue}));
  EXPECT_EQ(changes, 3);
}

TEST_F(UndoStackTest, UndoOfAnOpenGroupMovesItsBeginToRedo) {
  ValueControl edit(stack, 3);
  edit.BeginEdit();
  edit.Type(4);
  edit.Type(5);
  stack.Undo();
  EXPECT_EQ(edit.Value(), 4) << "one keystroke back";
  EXPECT_EQ(Kinds(stack.UndoItems()), (std::vector<K>{K::GroupBegin, K::IntermediateStep}));
  // This undo takes the step holding 3 and the next takes the begin, which also holds 3. Steps are
  // not kept for redo, so the begin arrives there alone.
  stack.Undo();
  stack.Undo();
  EXPECT_EQ(edit.Value(), 3);
  EXPECT_FALSE(stack.IsUndo());
  EXPECT_EQ(Kinds(stack.RedoItems()), std::vector<K>{K::GroupBegin});
}

TEST_F(UndoStackTest, MaxUndoDepthHasAFloorOfTen) {
  EXPECT_EQ(stack.GetMaxUndoDepth(), 100);
  stack.SetMaxUndoDepth(5);
  EXPECT_EQ(stack.GetMaxUndoDepth(), 10);
  stack.SetMaxUndoDepth(30);
  EXPECT_EQ(stack.GetMaxUndoDepth(), 30);
}

TEST_F(UndoStackTest, ShrinkingTrimsTheOldestItems) {
  ValueControl pages(stack, 0);
  stack.SetMaxUndoDepth(10);
  for (int i = 1; i <= 12; ++i) pages.Switch(i);
  EXPECT_EQ(stack.UndoItems().size(), 12u);
  // The limit is soft: twelve items were left alone at depth 10, and the thirteenth starts the
  // trimming. The items hold 0 to 12; those with 0 and 1 go, so 2 comes to the front and 11
  // remain.
  pages.Switch(13);
  ASSERT_EQ(stack.UndoItems().size(), 11u);
  EXPECT_EQ(static_cast<const ValueState&>(*stack.UndoItems().front().data).value, 2);
}

TEST_F(UndoStackTest, ShrinkingNeverCutsAGroup) {
  ValueControl edit(stack, 1);
  ValueControl sum(stack, 2);
  ValueControl pages(stack, 0);
  edit.AddDependent(&sum);
  stack.SetMaxUndoDepth(10);
  edit.BeginEdit();
  edit.Type(5);
  edit.EndEdit();
  for (int i = 1; i <= 9; ++i) pages.Switch(i);
  ASSERT_EQ(stack.UndoItems().size(), 12u);
  // The group's three items and nine switches make 12, and this one makes 13. Dropping just the
  // two oldest would leave the group's end behind, so all three go and 10 remain.
  pages.Switch(10);
  EXPECT_EQ(stack.UndoItems().size(), 10u);
  EXPECT_EQ(stack.UndoItems().front().kind, K::SingleValue);
}


TEST_F(UndoStackTest, ALongEditKeepsItsBeginAndIsUndoneAndRedoneWhole) {
  ValueControl pages(stack, 0);
  ValueControl edit(stack, 7);
  // As the edits do, undoing records the value it leaves for redo.
  edit.RecordWhenApplying();
  for (int i = 1; i <= 30; ++i) pages.Switch(i);
  edit.BeginEdit();
  // With 30 switches, the begin and 150 steps, 181 items are recorded. Dropping the switches is
  // not enough, so older steps go too, while the begin stays because it alone holds the 7 to
  // return to.
  for (int i = 1; i <= 150; ++i) edit.Type(1000 + i);
  EXPECT_LE(stack.UndoItems().size(), 120u);
  EXPECT_EQ(stack.UndoItems().front().kind, K::GroupBegin) << "older values went first, never the begin";
  EXPECT_EQ(stack.UndoItems().front().window, &edit);
  edit.EndEdit();
  ASSERT_EQ(Kinds(stack.UndoItems()), std::vector<K>{K::SingleValue});

  stack.Undo();
  EXPECT_EQ(edit.Value(), 7);
  EXPECT_FALSE(stack.IsUndo());
  stack.Redo();
  EXPECT_EQ(edit.Value(), 1150);
}

TEST_F(UndoStackTest, ALongEditWithDependentsStaysOneGroup) {
  ValueControl edit(stack, 1);
  ValueControl sum(stack, 2);
  edit.AddDependent(&sum);
  stack.SetMaxUndoDepth(10);
  edit.BeginEdit();
  // The 39 keystrokes go far past the depth of 10, yet the sum changes once, from 2 to 80, when
  // the edit ends.
  for (int i = 2; i <= 40; ++i) edit.Type(i);
  edit.EndEdit();
  ASSERT_EQ(Kinds(stack.UndoItems()), (std::vector<K>{K::GroupBegin, K::DependentValue, K::GroupEnd}));
  stack.Undo();
  EXPECT_EQ(edit.Value(), 1);
  EXPECT_EQ(sum.Value(), 2);
  EXPECT_FALSE(stack.IsUndo());
}

TEST_F(UndoStackTest, AnEndWithoutItsBeginNeverBlocksUndo) {
  ValueControl pages(stack, 0);
  ValueControl edit(stack, 3);
  pages.Switch(1);
  edit.BeginEdit();
  edit.Type(4);
  // Undone while typing down to the value before the edit: the begin went to the redo list.
  stack.Undo();
  stack.Undo();
  ASSERT_EQ(edit.Value(), 3);
  // The end finds no open group and is refused. Left on top of the list, it would stand without a
  // begin between the user and the page switch below.
  edit.EndEdit();
  EXPECT_EQ(Kinds(stack.UndoItems()), std::vector<K>{K::SingleValue});
  stack.Undo();
  EXPECT_EQ(pages.Value(), 0);
  EXPECT_FALSE(stack.IsUndo());
}

}  // namespace
