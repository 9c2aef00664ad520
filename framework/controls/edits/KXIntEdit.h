#pragma once

#include "KXMainEdit.h"
#include "KXNumberText.h"

#include "core/text/KXString.h"

#include <cstdint>
#include <functional>

// The edit box of a whole number held in an integer item of one of eight widths. The entry may
// be an expression; it is evaluated, rounded half up, checked against the type's range and the
// box's limits, and stored. An empty item shows as an empty box when allowedNaN is set.
class TKXIntEdit : public TKXMainEdit {
  Q_OBJECT

 public:
  using ChangeDataEvent = std::function<void(TKXIntEdit* sender, std::int32_t value, bool fromLoaded)>;
  using ChangeData64Event = std::function<void(TKXIntEdit* sender, std::int64_t value, bool fromLoaded)>;
  using ValidateEvent = std::function<void(TKXIntEdit* sender, std::int32_t value, TKXString& message, bool& result)>;
  using Validate64Event = std::function<void(TKXIntEdit* sender, std::int64_t value, TKXString& message, bool& result)>;

  explicit TKXIntEdit(QWidget* parent = nullptr);

  AnsiString FormatValue(std::int64_t value) const;
  void GetData() override;
  // Stores the 32-bit number given, or the entry in the window when none is given.
  bool SetData(const void* value, eSetOperation operation) override;
  void ChangeData(bool fromLoaded) override;
  void CopyFromPattern(TKXWinControl* pattern, int index, bool clear) override;
  // The number the window shows, or the type's empty value for an empty or invalid text.
  std::int64_t ShownValue() const;

  eIntType IntType = itByte;
  std::int64_t MinValue = 0;
  std::int64_t MaxValue = 0;
  int FixedDigits = 0;
  // A commit of the number already stored is reported as a change too, as a selection's
  // AlwaysChange reports its current choice picked again: entering a value again can mean
  // "take it again" (a cadastral area's code typed again takes the figures of the day).
  bool AlwaysChange = false;
  ChangeDataEvent OnChangeData;
  ChangeData64Event OnChangeData64;
  ValidateEvent OnValidate;
  Validate64Event OnValidate64;

 protected:
  bool RecordsUndo() const override { return true; }
  void StoreUndoneText(const AnsiString& text, eUndoItemKind kind) override;

 private:
  // Refuses the entry with a warning; the typed text stays.
  bool Refuse(const AnsiString& message);
  void FireChanged(std::int64_t value);
};
