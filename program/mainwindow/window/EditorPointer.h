#pragma once

#include "MainWindowEditor.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

// The editor the main window's editor commands are attached to, held only while it lives. An
// editor goes with its control when a page is replaced or a window closes, without detaching
// itself first; from then on the pointer is null, never a pointer into freed memory. Its life
// is that of the editor's own object, or of its control when the editor is no object itself.
class TEditorPointer {
 public:
  TEditorPointer() = default;
  TEditorPointer(TMainWindowEditor* editor) : editor_(editor), life_(LifeOf(editor)) {}

  TMainWindowEditor* get() const { return life_ ? editor_ : nullptr; }
  operator TMainWindowEditor*() const { return get(); }
  TMainWindowEditor* operator->() const { return get(); }

 private:
  static QObject* LifeOf(TMainWindowEditor* editor) {
    if (!editor) return nullptr;
    if (auto* object = dynamic_cast<QObject*>(editor)) return object;
    return editor->EditorWidget();
  }

  TMainWindowEditor* editor_ = nullptr;
  QPointer<QObject> life_;
};
