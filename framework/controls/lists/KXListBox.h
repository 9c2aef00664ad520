#pragma once

#include "framework/controls/KXWinControl.h"
#include "platform/rtl/text/AnsiText.h"

#include <QFont>
#include <QIcon>
#include <QListWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class TCustomImageList;
class TKXListBox;

enum eType : std::uint8_t { tStrings, tIcons, tImageList };
enum eListBoxStyle : std::uint8_t { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };

// The system list box inside TKXListBox: it hands keys, mouse, focus and drags to its owner.
class TKXListBoxWindow : public QListWidget {
  Q_OBJECT

 public:
  explicit TKXListBoxWindow(TKXListBox* owner);

  // The item list's own handling of a key.
  void DefaultKey(QKeyEvent* event) { QListWidget::keyPressEvent(event); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  TKXListBox* owner_;
};

// A list of texts, each with a 32-bit item value that holds an icon handle, an image index with
// a font choice, or whatever the caller likes, drawn by the control itself as Type says. Every
// item can also carry one user pointer, which stays with its item when items move. Items are
// reordered by dragging with the left button and copied with the right one.
class TKXListBox : public TKXWinControl {
  Q_OBJECT

 public:
  static constexpr std::int32_t kTag = 0x3010800;
  // Icons and images are drawn in cells of this width; icon items are this much + 2 high.
  static constexpr int kImageWidth = 16;
  // The role under which an item keeps its value.
  static constexpr int kValueRole = Qt::UserRole;

  using SelectedEvent = std::function<void(TKXListBox* sender, int curSel)>;
  using NotifyEvent = std::function<void(TKXListBox* sender)>;
  enum eDragMode : std::uint8_t { dmNone, dmMove, dmCopy };

  explicit TKXListBox(QWidget* parent = nullptr);

  TKXListBoxWindow* Window() const { return window_; }

  int AddString(const AnsiString& text);
  int AddItem(AnsiText text, int identifier, int image);
  int AddItem(AnsiText text, int identifier, int image, int font);
  int AddIcon(const AnsiString& text, const QIcon& icon);
  // A 32 x 32 icon from an icon file.
  int AddIcon(const AnsiString& text, const QString& fileName);
  // The program's icon resource of that number or name.
  int AddIcon(const AnsiString& text, int resourceNumber);
  int AddIconFromResource(const AnsiString& text, const AnsiString& resourceName);
  // The icon an icon item's value stands for.
  QIcon IconOf(std::int32_t handle) const;

  int GetCount() const;
  int GetCurSel() const;
  void SetCurSel(int position, bool scroll);
  AnsiString GetItemText(int position) const;
  AnsiString GetCurSelText() const;
  std::int32_t GetItemData(int position) const;
  std::int32_t GetCurSelData() const;
  bool ChangeItem(int position, const AnsiString& text, std::int32_t value);
  bool ChangeItemData(int position, std::int32_t value);
  void UpdateItem(const AnsiString& text, int position, int image);
  void DeleteItem(int position);
  void Clear();
  bool SwapItems(int a, int b);
  bool CopyItem(int from, int to);
  bool SetUserData(int position, void* pointer);
  void* GetUserData(int position) const;
  int ItemUnderPoint(int x, int y) const;
  int ItemAtPos(int x, int y) const;
  void PerformAutoSizing();
  // The height the item is drawn with.
  int ItemHeight(int position) const;

  // Drops the current drag of this control on the point; drags of others are refused.
  bool AcceptsDrag() const;
  void DragDrop(const QPoint& position, eDragMode mode);

  void SetType(eType type);
  eType GetType() const { return type_; }
  void SetImages(TCustomImageList* images);
  void SetImagesSelected(TCustomImageList* images);
  TCustomImageList* Images() const { return images_; }
  TCustomImageList* ImagesSelected() const { return imagesSelected_; }
  void SetFont2(const QFont& font);
  const QFont& Font2() const { return font2_; }
  void SetSorted(bool sorted) { Sorted = sorted; }

 protected:
  void showEvent(QShowEvent* event) override;

 public:

  // The inner list's events; true when the key was used up.
  bool WindowKey(QKeyEvent* event);
  void WindowPress(QMouseEvent* event);
  void WindowMove(QMouseEvent* event);
  void WindowDoubleClick();
  void WindowFocusOut();
  void WindowDragMove(QDragMoveEvent* event);
  void WindowDrop(QDropEvent* event);

  bool Sorted = false;
  bool SelectOnMouseMove = false;
  bool AutoHeight = false;
  bool AutoWidth = false;
  bool VScrollBar = false;
  bool HScrollBar = false;
  eListBoxStyle Style = lbStandard;
  bool HideSelection = false;
  AnsiString Text;

  SelectedEvent OnSelected;
  NotifyEvent OnEnterDown;
  NotifyEvent OnClear;
  NotifyEvent OnSelChange;

 private:
  int InsertAt(int position, const AnsiString& text, std::int32_t value);
  // Where a new text goes: the end, or its place in the order when Sorted.
  int PlaceFor(const AnsiString& text) const;
  void ApplyScrollBars();
  // Selects the position as the user's move: OnSelect for the change and once more.
  void SelectByKey(int position);
  void StartDrag(eDragMode mode);
  void ReportSelection();
  // Without a selection, the list box selects its last item when the focus came from below,
  // else its first.
  void FocusArrived(QWidget* lost);
  // Moves the user pointers from the position on by the step.
  void ShiftUserData(int from, int step);

  TKXListBoxWindow* window_;
  eType type_ = tIcons;
  TCustomImageList* images_ = nullptr;
  TCustomImageList* imagesSelected_ = nullptr;
  QFont font2_;
  std::map<int, void*> userData_;
  std::vector<QIcon> icons_;
  eDragMode dragMode_ = dmNone;
  bool quietSelection_ = false;
};
