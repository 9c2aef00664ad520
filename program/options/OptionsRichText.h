#pragma once

#include "framework/controls/KXWinControl.h"

#include <functional>
#include <memory>

class QTextEdit;
class TWPRichText;

// An editor of a rich-text item of the options (the header and footer texts, the
// appraiser's standard texts): it shows the item's text and writes every change back, and it
// inserts fields and texts at its caret.
class TOptionsRichText : public TKXWinControl {
  Q_OBJECT

 public:
  using EditedEvent = std::function<void(TOptionsRichText* sender)>;

  explicit TOptionsRichText(QWidget* parent = nullptr);
  ~TOptionsRichText() override;

  void GetData() override;
  // The text as RTF, as it is stored.
  AnsiString Rtf() const;
  QTextEdit* Editor() const { return editor_; }

  // A field of the name at the caret; the text is what it shows until a report fills it.
  void InsertFieldAtCaret(const AnsiString& name, const AnsiString& shown);
  void InsertTextAtCaret(const AnsiString& text);

  // Wraps the text at the width of the page's text (page width less its side margins), as a
  // report lays it, and leaves the rest of the control empty.
  void SetTextWidth(int twips);

  // The user changed the text.
  EditedEvent OnTextEdited;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The view's text into the model, and the model into the item.
  void TakeView();
  void Store();
  void ShowModel(int caret);

  std::unique_ptr<TWPRichText> model_;
  QTextEdit* editor_;
  int loading_ = 0;
};
