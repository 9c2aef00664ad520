#pragma once

#include "KXChoiceItem.h"

#include "framework/controls/KXWinControl.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>
#include <vector>

class TCustomImageList;
class TKXMenuItem;
class TKXPopupMenu;
struct BookCodeItem;
struct SelItem;
struct TKXChoiceMenuEntry;

// The choice control: a one-line box showing the text of the chosen value with an arrow at
// its right end, which opens a menu of every choice of its table. The table is a choice table
// (an id per choice, with groups) or a code-list table (a text code per row) that the form
// supplies through OnSetParams. Nothing can be typed: the menu (or undo) alone changes it.
class TKXSelection : public TKXWinControl {
  Q_OBJECT

 public:
  static constexpr std::int32_t kTag = 0x3010600;

  using ExecuteEvent = std::function<void(TKXSelection* sender, bool clickOnIcon)>;
  using ChangeEvent = std::function<void(TKXSelection* sender, std::uint32_t index)>;
  using ChangeDataEvent = std::function<void(TKXSelection* sender, std::int32_t value, bool fromLoaded)>;
  using EraseDataEvent = std::function<void(TKXSelection* sender, const SelItem* items)>;
  using EraseSpecDataEvent = std::function<void(TKXSelection* sender, const BookCodeItem* items)>;
  using SetParamsEvent = std::function<void(TKXSelection* sender)>;
  using CanChangeEvent = std::function<void(TKXSelection* sender, std::int32_t value, bool& canChange)>;
  using ResizeEvent = std::function<void(TKXSelection* sender)>;

  // The type of the bound item: an integer, or a code-list item (itBookCode).
  enum eSelectionIntType : std::uint8_t { itByte, itWord, itDWord, itInt8, itInt16, itInt32, itBookCode };

  explicit TKXSelection(QWidget* parent = nullptr);
  ~TKXSelection() override;

  void SetParams(const SelItem* items);
  void SetSpecParams(const BookCodeItem* items);
  void UpdateParams();
  // The text of the current value; "Neuvedeno" when the table lacks it.
  void GetText(AnsiString& text);
  void SetFirst(bool onlyIfUnset);
  std::int32_t GetFirstId();
  const SelItem* GetParams() const { return items_; }
  std::int32_t GetCurrentValue() const { return value_; }
  // The text the box shows now.
  const AnsiString& ShownText() const { return shown_; }
  // Builds the menu of the choices, as a click opens it.
  void BuildMenu();
  TKXPopupMenu* GetPopupMenu() const { return popup_; }
  bool IsMenuOpen() const { return menuOpen_; }

  void GetData() override;
  bool SetData(const void* value, eSetOperation operation) override;
  void ChangeData(bool fromLoaded) override;
  void CopyFromPattern(TKXWinControl* pattern, int, bool) override;
  void SetEdited() override;
  void SetActive() override;
  void SetInactive() override;

  // Items in one screen column, shared by all selection boxes; measured from the screen when
  // the first box is made, unless already set.
  static int MenuColumnItems;

  eSelectionIntType IntType = itByte;
  bool AlwaysSetParams = false;
  bool AlwaysChange = false;
  bool ResetData4Unknown = true;
  bool AutoWidth = true;
  bool CaretInvisible = true;
  bool EnableFullText = false;
  bool AutoEraseData = false;
  TCustomImageList* Images = nullptr;
  int MenuBreakCount = 0;
  // Shown as the menu's one disabled line when the table offers no choice; without it an
  // empty table opens no menu.
  AnsiString EmptyListText;
  // The text item in which the record keeps a name beside the value, for a value that the
  // source of the table does not know: the box shows that name for a value its table does not
  // list, and "Neuvedeno" only where the record keeps none.
  AnsiString UnlistedNameReference;
  ExecuteEvent OnExecute;
  ChangeEvent OnChange;
  ChangeDataEvent OnChangeData;
  EraseDataEvent OnEraseData;
  EraseSpecDataEvent OnEraseSpecData;
  SetParamsEvent OnSetParams;
  CanChangeEvent OnCanChange;
  ResizeEvent OnResize;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void ApplyUndo(TKXUndoItem& item) override;
  void DefaultKeyHandling(QKeyEvent* event) override;

 private:
  // Opens the menu; the key (Enter) or the mouse opened it.
  void Launch(bool openedByKey);
  void FillMenu(QMenu* menu, const std::vector<TKXChoiceMenuEntry>& entries);
  void SelectionMenuItemClick(TKXMenuItem* item);
  // The text of a numeric value; false when the table lacks it.
  bool CreateText(AnsiString& text, std::int32_t value);
  void EnsureParams();
  bool HasTable() const;
  void ShowText(const AnsiString& text);
  // Shows the current value by the table set now, without asking the form for a table.
  void ShowCurrentText();
  // The name the record keeps for the current value when the table does not list it.
  void TakeUnlistedName(AnsiString& text);
  void Notify(std::int32_t value);
  bool StoreCode(eSetOperation operation);
  bool StoreNumber(eSetOperation operation);
  void EraseItems();
  void EraseCodeItems();
  bool IsGridPattern() const;
  void SetTextColor(TColor color);
  // The integer type of a numeric selection box.
  eIntType ItemType() const { return eIntType(IntType); }
  void PaintArrow(QPainter& painter);

  TKXPopupMenu* popup_ = nullptr;
  bool menuOpen_ = false;
  bool destroying_ = false;
  bool applyingUndo_ = false;
  const SelItem* items_ = nullptr;
  const BookCodeItem* codeItems_ = nullptr;
  std::int32_t value_ = -1;
  AnsiString shown_;
};
