#pragma once

#include "framework/controls/KXWinControl.h"
#include "framework/document/KXColor.h"

#include <QTreeWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TCustomImageList;
class TKXCustomListView;
class TListItem;

// A column of a report-style list view: what the header does not hold itself.
struct TListColumn {
  int Index = 0;
  // The check image in the header: 0 not checked, 1 checked, -1 none.
  int ImageIndex = -1;
  void* Tag = nullptr;
  bool AutoSize = false;
  int MinWidth = 0;
};

// The system list view inside a list control: a report of lines without branches. It hands
// its keys, mouse, focus, drags, wheel and context menu to its owner first.
class TKXListLines : public QTreeWidget {
  Q_OBJECT

 public:
  explicit TKXListLines(TKXCustomListView* owner);

  // The height every line is drawn with; 0 leaves it to the style.
  void SetRowHeight(int height);
  int RowHeight() const { return rowHeight_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  TKXCustomListView* owner_;
  int rowHeight_ = 0;
};

// What the data sequence and the list view share: a report of lines with numbered or bound
// columns, a distinct last line, focus moves to the declared neighbours and a wheel that
// scrolls the surrounding box instead of the list.
class TKXCustomListView : public TKXWinControl {
  Q_OBJECT

 public:
  using DeletionEvent = std::function<void(TKXCustomListView* sender, TListItem* item)>;

  explicit TKXCustomListView(QWidget* parent = nullptr);
  ~TKXCustomListView() override;

  TKXListLines* Lines() const { return lines_; }

  int Count() const;
  // Null outside the lines.
  TListItem* Item(int index) const;
  int IndexOf(const QTreeWidgetItem* item) const;
  TListItem* AddLine();
  TListItem* InsertLine(int index);
  // Raises OnDeletion, then removes and frees the line.
  void DeleteLine(TListItem* item);
  void ClearLines();
  TListItem* ItemFocused() const;
  // Makes the line focused and selected (null: none).
  void SetItemFocused(TListItem* item);
  TListItem* Selected() const;
  // The line under a point of the control.
  TListItem* LineAt(const QPoint& position) const;
  // Exchanges data, caption, images and sub-items of the two lines.
  void SwapLines(TListItem* a, TListItem* b);
  // Shows the line's image from SmallImages.
  void ShowImage(TListItem* item);

  int ColumnCount() const { return int(columns_.size()); }
  TListColumn* Column(int index) const;
  // A column at the end with its caption, width and alignment.
  TListColumn* AppendColumn(const QString& caption, int width, Qt::Alignment alignment);
  void SetColumnWidth(int index, int width);
  int ColumnWidth(int index) const;
  void SetColumnImage(TListColumn* column, int imageIndex);
  void RemoveColumns();
  // The width of the text in the control's font.
  int TextWidth(const QString& text) const;

  bool HasNavigationTarget() const override { return Count() > 0; }

  // Handlers of the inner list's events; true when the event was used up.
  virtual bool LinesKey(QKeyEvent* event);
  virtual void LinesPress(QMouseEvent*) {}
  virtual void LinesMove(QMouseEvent*) {}
  virtual void LinesDoubleClick(QMouseEvent*) {}
  virtual void LinesFocusIn() {}
  virtual void LinesContextMenu(QContextMenuEvent*) {}
  virtual void LinesDragMove(QDragMoveEvent* event);
  virtual void LinesDrop(QDropEvent*) {}
  virtual void ColumnClick(int) {}

  TColor LastLineColor = 0xFF0000;
  TCustomImageList* SmallImages = nullptr;
  TCustomImageList* StateImages = nullptr;
  DeletionEvent OnDeletion;

 protected:
  // Moves the focus out of the list from its first or last line; true when it moved.
  bool FocusOut(int key);

 private:
  TKXListLines* lines_;
  std::vector<std::unique_ptr<TListColumn>> columns_;
};
