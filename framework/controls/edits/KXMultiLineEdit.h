#pragma once

#include "KXMainEdit.h"

#include <functional>
#include <vector>

class QPlainTextEdit;
class TGridCell;
class TKXLabel;

enum TMemoContentType : std::uint8_t { mctAuto, mctString, mctExpression };

// The wrapping, multi-line edit bound to a text item or to an expression item. It keeps its
// display lines, can follow their count with its height, and in the expression-division mode
// wraps long expressions only after their operators and shows the result in a label. It
// records no undo items.
class TKXMultiLineEdit : public TKXMainEdit {
  Q_OBJECT

 public:
  using ChangeDataEvent =
      std::function<void(TKXMultiLineEdit* sender, const char* text, double value, bool fromLoaded)>;

  explicit TKXMultiLineEdit(QWidget* parent = nullptr);

  void Loaded() override;
  void GetData() override;
  // Stores the text given, or the content; an expression that does not evaluate is refused.
  bool SetData(const void* text, eSetOperation operation) override;
  bool OnVK_UP() override;
  bool OnVK_DOWN() override;

  // 1 for a text, 2 for an expression.
  int DetermineContentType() const;
  // The lines joined without separators in the division mode, else the window text.
  AnsiString GetContent() const;
  virtual void Clear();
  const std::vector<AnsiString>& GetLines() const { return lines_; }
  void SetLines(const std::vector<AnsiString>& lines);
  void SetExprAutoDivide(bool divide);
  bool GetExprAutoDivide() const { return exprAutoDivide_; }
  void SetContentType(TMemoContentType type);
  TMemoContentType GetContentType() const { return contentType_; }
  void SetResultLabel(TKXLabel* label);
  // The sheet cell that shows the result while the expression is typed, and the pattern of its
  // text (its first "%" marks the result); a null cell shows it nowhere.
  void SetResultCell(TGridCell* cell, const AnsiString& pattern);
  TGridCell* GetResultCell() const { return resultCell_; }
  void SetResultDecPlaces(int decimals);
  void SetAutoHeight(bool autoHeight);
  bool GetAutoHeight() const { return autoHeight_; }
  // The line and the 1-based column of a position in the lines; both -1 beyond the last line.
  void PosToIndexes(int position, int& line, int& column) const;
  int IndexesToPos(int line, int column) const;
  // The height the lines need.
  int LinesHeight() const;
  // The selection: its start, its length (setting it keeps the start) and its text.
  int SelStart() const;
  void SetSelStart(int start);
  int SelLength() const;
  void SetSelLength(int length);
  AnsiString SelText() const;

  ChangeDataEvent OnChangeData;
  AnsiString ResultText;

 protected:
  void TextChanged() override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  QString WindowText() const override;
  void SetWindowText(const QString& text) override;
  void WindowSelection(int& start, int& end) const override;
  void SetWindowSelection(int start, int end) override;
  int WindowCharacterAt(QPoint point) const override;
  void SetWindowReadOnly(bool readOnly) override;
  void WindowCut() override;
  void WindowCopy() override;
  void WindowPaste() override;
  void WindowReplaceSelection(const QString& text) override;
  bool WindowCanUndo() const override;
  void WindowUndo() override;

 private:
  // Refills the lines from the window, re-wraps an expression, shows its result and fits the height.
  void TextHandling();
  void RefillLines();
  void WriteResult();
  int ToContent(int position) const;
  int ToDocument(int index) const;

  QPlainTextEdit* text_;
  bool exprAutoDivide_ = false;
  bool storedDivide_ = false;
  bool autoHeight_ = false;
  bool loaded_ = false;
  TMemoContentType contentType_ = mctAuto;
  TKXLabel* resultLabel_ = nullptr;
  TGridCell* resultCell_ = nullptr;
  int resultDecPlaces_ = 2;
  std::vector<AnsiString> lines_;
  bool textSync_ = false;
};
