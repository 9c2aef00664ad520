#pragma once

#include "program/mainwindow/commands/EditorFormatting.h"

#include <QObject>

class TKXRichText;
class TMainWindowEditor;

// The zoom, colours and cell borders of the editor's rich-text control. The adapter lives as a
// child of the control, so it goes with it.
class TRichTextFormatting : public QObject, public TEditorFormatting {
  Q_OBJECT

 public:
  explicit TRichTextFormatting(TKXRichText* richText);

  void SetZoom(int percent) override;
  void SetTextColour(int number) override;
  void SetHighlightColour(int number) override;
  void SetParagraphColour(int number) override;
  void SetCellBorders(const CellBorderArguments& arguments) override;

 private:
  TKXRichText* richText_;
};

// The formatting side of an attached editor: the editor itself when it offers one, the adapter
// of its rich-text control (made once, on first use), otherwise null.
TEditorFormatting* EditorFormattingOf(TMainWindowEditor* editor);
