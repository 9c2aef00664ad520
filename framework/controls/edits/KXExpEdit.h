#pragma once

#include "KXStringEdit.h"

#include <functional>

class TKXLabel;

// The edit box inside an expression edit: a string edit that leaves loading and storing to the
// expression edit that holds it.
class TKXStringEditExp : public TKXStringEdit {
  Q_OBJECT

 public:
  explicit TKXStringEditExp(QWidget* parent = nullptr);

  void GetData() override;
  bool SetData(const void* text, eSetOperation operation) override;

 protected:
  void DefaultKeyHandling(QKeyEvent* event) override;
  void TextChanged() override;
  void focusInEvent(QFocusEvent* event) override;
};

// The control of an Expression item: on its left the box in which the user types the
// expression, on its right a label that shows the computed result through a template.
class TKXExpEdit : public TKXWinControl {
  Q_OBJECT

 public:
  using ChangeDataEvent = std::function<void(TKXExpEdit* sender, double value, bool fromLoaded)>;

  explicit TKXExpEdit(QWidget* parent = nullptr);

  void Loaded() override;
  void GetData() override;
  // Stores the text given, or the box's text: refused with a warning when it does not evaluate.
  bool SetData(const void* text, eSetOperation operation) override;
  void CopyFromPattern(TKXWinControl* pattern, int index, bool clear) override;
  // Shows the box's result in the label.
  void WriteLabelResult();

  void SetResultText(const AnsiString& text) { ResultText = text; }
  void SetDecimalPlaces(int decimals) { DecimalPlaces = decimals; }
  void SetEditWidth(int width);
  int GetEditWidth() const;
  TKXStringEditExp* Edit() const { return edit_; }
  TKXLabel* ResultLabel() const { return label_; }

  AnsiString ResultText;
  int DecimalPlaces = 0;
  ChangeDataEvent OnChangeData;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  TKXStringEditExp* edit_;
  TKXLabel* label_;
};
