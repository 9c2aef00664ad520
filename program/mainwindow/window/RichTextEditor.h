#pragma once

#include "MainWindowEditor.h"

#include <QObject>

class TKXRichText;

// The editor's rich-text control as the main window uses it. The adapter lives as a child of
// the control, so it goes with it, and passes the inner editor's caret moves on.
class TRichTextEditor : public QObject, public TMainWindowEditor {
  Q_OBJECT

 public:
  explicit TRichTextEditor(TKXRichText* richText);

  QWidget* EditorWidget() override;
  std::uint32_t GetContext() override;
  AnsiString CurrentStyleName() override;
  bool HasActiveParagraph() override;
  bool HasSelection() override;
  void ApplyStyleToCurPar(const AnsiString& styleName) override;
  void ApplyStyleAttrToCurSel(const AnsiString& styleName) override;
  TKXRichText* RichText() override { return richText_; }

 private:
  TKXRichText* richText_;
};

// The main window's view of a control that enters edit: the control itself when it is one,
// the adapter of a rich-text control (made once, on first use), otherwise null.
TMainWindowEditor* MainWindowEditorOf(QObject* control);
