#pragma once

#include "SheetTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

class TGridColumns;

// One column of a sheet: what the header says, which item of a line's element it binds, how
// it shows it and which editor it gets. The editor is shared by all lines and made by the sheet
// on its first paint; the item type comes from the list's element class.
class TGridColumn {
 public:
  explicit TGridColumn(TGridColumns* collection = nullptr);
  TGridColumn(const TGridColumn&) = delete;
  TGridColumn& operator=(const TGridColumn&) = delete;

  TAlignment GetCaptionAlignment() const { return captionAlignment_; }
  void SetCaptionAlignment(TAlignment alignment);
  TAlignment GetContentAlignment() const { return contentAlignment_; }
  void SetContentAlignment(TAlignment alignment);
  const AnsiString& GetCaption() const { return caption_; }
  void SetCaption(const AnsiString& caption);
  const AnsiString& GetReference() const { return reference_; }
  // Outside loading the item type is resolved again; the editor stays.
  void SetReference(const AnsiString& reference);
  TGridColumnType GetColumnType() const { return columnType_; }
  void SetColumnType(TGridColumnType type) { columnType_ = type; }
  int GetWidth() const { return width_; }
  // Lays out this column and the following ones by their widths.
  void SetWidth(int width);
  bool GetVisible() const { return visible_; }
  // A column hidden while its editor is bound stores the editor's value first.
  void SetVisible(bool visible);
  double GetMinValue() const { return minValue_; }
  void SetMinValue(double value);
  double GetMaxValue() const { return maxValue_; }
  void SetMaxValue(double value);

  AnsiString Name;
  AnsiString StaticText;
  int ImageIndex = -1;
  bool VisibleInExtraLine = true;
  bool UseNrSeparator = true;
  int IntFixedDigits = 0;
  int DblDecimalPlaces = 0;
  bool DblDecimalPlacesFixed = false;
  bool SelEraseData = false;
  bool SelAlwaysChange = false;
  bool AllowedNaN = false;
  bool Enabled = true;
  int HeaderColSpan = 0;

  // Copies what a column definition carries between columns (not the switches of the extra
  // line, the choice tables, empty numbers, enabling and the header span).
  void Assign(const TGridColumn& source);
  void AssignTo(TGridColumn& dest) const { dest.Assign(*this); }

  // The item type code of the column's path in the list's element class; 0 when unresolved.
  void DetermineDataType();
  std::uint8_t GetDataType() const { return dataType_; }
  void SetDataType(std::uint8_t type) { dataType_ = type; }

  int GetLeft() const { return left_; }
  void SetLeft(int left) { left_ = left; }
  int Index() const;
  TSheetModel* Sheet() const;
  TGridColumns* Collection() const { return collection_; }

  // The shared editor of the column's cells, owned by the sheet; null when the column has none.
  TKXWinControl* EditControl = nullptr;

 private:
  friend class TGridColumns;
  void Repaint();

  TGridColumns* collection_;
  TAlignment captionAlignment_ = taLeftJustify;
  TAlignment contentAlignment_ = taLeftJustify;
  AnsiString caption_;
  AnsiString reference_;
  TGridColumnType columnType_ = gctAuto;
  int width_ = 50;
  bool visible_ = true;
  double minValue_ = 0;
  double maxValue_ = 0;
  std::uint8_t dataType_ = 0;
  int left_ = 0;
};

// The columns of a sheet, in order.
class TGridColumns {
 public:
  explicit TGridColumns(TSheetModel* sheet) : sheet_(sheet) {}
  TGridColumns(const TGridColumns&) = delete;
  TGridColumns& operator=(const TGridColumns&) = delete;
  ~TGridColumns();

  // The sheet, for streaming the collection with the form.
  TSheetModel* GetOwner() const { return sheet_; }
  int Count() const { return int(items_.size()); }
  // Null outside 0 .. Count - 1.
  TGridColumn* GetItem(int index) const;
  // Assigns the column's definition to the column at the index; nothing outside the range.
  void SetItem(int index, const TGridColumn& column);
  TGridColumn* operator[](int index) const { return GetItem(index); }
  // A new column at the end; the sheet is repainted.
  TGridColumn* Add();
  // Replaces the columns by copies of the other collection's; the columns stay this sheet's.
  void Assign(const TGridColumns& source);
  void Clear();
  int IndexOf(const TGridColumn* column) const;

 private:
  TSheetModel* sheet_;
  std::vector<std::unique_ptr<TGridColumn>> items_;
};
