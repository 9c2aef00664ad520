#pragma once

#include "KXMainEdit.h"

#include "core/text/KXString.h"

#include <functional>

// The edit box of a real number held in a double item. The entry may be an expression; it is
// evaluated, refused when it needs more than 15 characters with the box's decimals, rounded
// half up to DecimalPlaces, checked against the limits and stored. An item holding NaN (no
// value) shows an empty box.
class TKXDoubleEdit : public TKXMainEdit {
  Q_OBJECT

 public:
  using ChangeDataEvent = std::function<void(TKXDoubleEdit* sender, double value, bool fromLoaded)>;
  using ValidateEvent = std::function<void(TKXDoubleEdit* sender, double value, TKXString& message, bool& result)>;

  explicit TKXDoubleEdit(QWidget* parent = nullptr);

  AnsiString FormatValue(double value) const;
  void GetData() override;
  // Stores the double given, or the entry in the window when none is given.
  bool SetData(const void* value, eSetOperation operation) override;
  void ChangeData(bool fromLoaded) override;
  void CopyFromPattern(TKXWinControl* pattern, int index, bool clear) override;
  // A hook for derived boxes; every character is allowed here.
  virtual bool IsAllowedChar(char) { return true; }
  // The value of the window's text; NaN for an empty or invalid text.
  double ShownValue() const;

  ChangeDataEvent OnChangeData;
  ValidateEvent OnValidate;
  int DecimalPlaces = 0;
  bool DecimalPlacesFixed = false;
  double MinValue = 0;
  double MaxValue = 0;

 protected:
  bool RecordsUndo() const override { return true; }
  void StoreUndoneText(const AnsiString& text, eUndoItemKind kind) override;

 private:
  bool Refuse(const AnsiString& message);
};
