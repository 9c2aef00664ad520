#pragma once

// What a control inside a sheet asks its sheet about the current line; the sheet implements it.
class TKXSheetLineState {
 public:
  virtual ~TKXSheetLineState() = default;

  virtual bool HasPopupMenu() const = 0;
  virtual bool IsFirstLine() const = 0;
  // The last line that holds data (the extra line below it holds none).
  virtual bool IsLastDataLine() const = 0;
  // The empty line for a new entry, when the sheet shows one.
  virtual bool IsExtraLine() const = 0;
};

// The clipboard format of a sheet line's element: its record as it writes itself.
inline constexpr const char* kSheetObjectFormat = "CorvinaDObject";
