#pragma once

#include "KXCustomListView.h"

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>
#include <vector>

class TKXBasic;
class TKXDataObject;
class TKXList;

// A report of the elements of one list item of the form's data object, found by Reference;
// each column shows the value at its path below the element. An optional last line invites
// the user to add an element; Insert, Delete, Enter and a double click add, delete and open
// elements. A line's data is its element's position in the list.
class TKXListView : public TKXCustomListView {
  Q_OBJECT

 public:
  static constexpr std::int32_t kTag = 0x3010C00;
  // The data of the adding line.
  static constexpr std::intptr_t kAddingLine = -1;

  using ItemEvent = std::function<void(TKXListView* sender, TKXList* list, TKXBasic* item)>;
  using CopyItemEvent =
      std::function<void(TKXListView* sender, TKXList* list, TKXBasic* item, TKXBasic* srcItem, int index)>;
  using CanDeleteItemEvent = std::function<void(TKXListView* sender, TKXList* list, TKXBasic* item, bool& canDelete)>;
  using GetDataObjectEvent = std::function<void(TKXListView* sender, TKXBasic* item)>;

  explicit TKXListView(QWidget* parent = nullptr);

  void Loaded() override;
  // Rebuilds every line from the bound list.
  void GetData() override;
  // Null when nothing was inserted. Position -1 is the adding line's position.
  TListItem* InsertOneItem(int position, TListItem* source, bool flag);
  void DeleteFocusedItem();
  void SetAutoHeight();
  void SetColumnReferences(const std::vector<AnsiString>& references) { ColumnReferences = references; }
  // The list at Reference, or null.
  TKXList* BoundList() const;
  // The element a line shows; null for the adding line and for no line.
  TKXBasic* ElementOf(const TListItem* item) const;
  // The line's texts from the element.
  void FillLine(TListItem* item, TKXBasic* element);
  // A column's text for the value at the path below the element.
  AnsiString ColumnText(TKXDataObject* element, const AnsiString& path) const;

  bool LinesKey(QKeyEvent* event) override;
  void LinesDoubleClick(QMouseEvent* event) override;
  void LinesFocusIn() override;

  bool EnableAdding = false;
  AnsiString Icon1Reference;
  AnsiString Icon2Reference;
  AnsiString LastLineText;
  int LastLineIcon1Index = -1;
  int LastLineIcon2Index = -1;
  bool RememberSelIndex = true;
  bool AutoHeight = true;
  std::vector<AnsiString> ColumnReferences;
  AnsiString NaNRepresentation;

  ItemEvent OnInsertItem;
  CopyItemEvent OnCopyItem;
  ItemEvent OnDeleteItem;
  CanDeleteItemEvent OnCanDeleteItem;
  ItemEvent OnCreateInterface;
  GetDataObjectEvent OnGetDataObject;

 private:
  bool IsAddingLine(const TListItem* item) const;
  int IconIndex(TKXDataObject* element, const AnsiString& path) const;
  // Moves the stored positions of the lines from the index on by the step.
  void ShiftPositions(int from, int step, const TListItem* except);
  // Opens the line, adding an element first on the adding line; false when that failed.
  bool OpenLine(TListItem* item);
};
