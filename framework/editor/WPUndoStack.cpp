/*
 * Orders the undo steps of several editors by remembering only which editor made each one; the
 * changes themselves stay in each document's own history. Signals connected in Join add and drop
 * entries, while Undo and Redo move one entry between the two lists and let its editor do the
 * work.
 */
#include "framework/editor/WPUndoStack.h"

#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"

#include <QTextDocument>

#include <algorithm>

TWPUndoStack::TWPUndoStack(QObject* parent) : QObject(parent) {}

// An editor that has since joined another history keeps that one.
TWPUndoStack::~TWPUndoStack() {
  for (const QPointer<TKXRichText>& editor : editors_)
    if (editor && editor->WPUndoStack() == this) editor->SetWPUndoStack(nullptr);
}

void TWPUndoStack::Join(TKXRichText* editor) {
  editors_.emplace_back(editor);
  editor->SetWPUndoStack(this);
  QTextDocument* text = editor->Internal()->document();
  connect(text, &QTextDocument::undoCommandAdded, this, [this, editor] { Added(editor); });
  connect(text, &QTextDocument::undoAvailable, this, [this, editor](bool available) {
    if (!available) Forget(done_, editor);
  });
  connect(text, &QTextDocument::redoAvailable, this, [this, editor](bool available) {
    if (!available) Forget(undone_, editor);
  });
}

bool TWPUndoStack::CanUndo() const { return !done_.empty(); }

bool TWPUndoStack::CanRedo() const { return !undone_.empty(); }

void TWPUndoStack::Undo() {
  TKXRichText* editor = TakeLast(done_, &QTextDocument::isUndoAvailable);
  if (!editor) return;
  // Set before the focus moves, so commands added by the focus change or the replay neither count
  // as new edits nor clear the redo list.
  replaying_ = true;
  editor->SetFocus();
  editor->Internal()->undo();
  replaying_ = false;
  undone_.emplace_back(editor);
}

void TWPUndoStack::Redo() {
  TKXRichText* editor = TakeLast(undone_, &QTextDocument::isRedoAvailable);
  if (!editor) return;
  replaying_ = true;
  editor->SetFocus();
  editor->Internal()->redo();
  replaying_ = false;
  done_.emplace_back(editor);
}

void TWPUndoStack::Added(TKXRichText* editor) {
  if (replaying_) return;
  done_.emplace_back(editor);
  undone_.clear();
}

void TWPUndoStack::Forget(Steps& steps, const TKXRichText* editor) {
  steps.erase(std::remove_if(steps.begin(), steps.end(),
                             [editor](const QPointer<TKXRichText>& step) { return step.data() == editor; }),
              steps.end());
}

// Stale entries are discarded on the way: if the last one's editor is destroyed, the one before it
// is tried.
TKXRichText* TWPUndoStack::TakeLast(Steps& steps, bool (QTextDocument::*available)() const) {
  while (!steps.empty()) {
    TKXRichText* editor = steps.back().data();
    steps.pop_back();
    if (editor && (editor->Internal()->document()->*available)()) return editor;
  }
  return nullptr;
}
