#pragma once

#include "KXCustomListView.h"

#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/AnsiText.h"

#include <QPoint>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class TKXBasic;
class TKXList;

// The commands of the data sequence's context menu, by the tag each entry carries.
enum eDataSeqMenuTag : std::int32_t {
  dsUndo = 0x7FFFFFFE,
  dsCutObject = 0x7FFFFFFD,
  dsCopyObject = 0x7FFFFFFC,
  dsPasteObject = 0x7FFFFFFB,
  dsDeleteObject = 0x7FFFFFFA,
  dsLineUp = 0x7FFFFFF7,
  dsLineDown = 0x7FFFFFF6,
};

// A report of data objects, one line per object, numbered "1.", "2.", ... and closed by an
// insertion line that invites the user to add an object. The control knows nothing of the
// objects: the host supplies the columns, fills the lines, makes new objects and decides what
// may be inserted or deleted, through the events. Lines and objects are edited by keys, mouse,
// the context menu, the clipboard and drags between sequences.
class TKXDataSeq : public TKXCustomListView {
  Q_OBJECT

 public:
  static constexpr std::int32_t kTag = 0x3010B00;
  // The data of the insertion line, never an object's address.
  static constexpr std::intptr_t kInsertionLine = 1;
  // How far the pointer moves with the button down before a drag starts.
  static constexpr int kDragThreshold = 5;

  using NotifyEvent = std::function<void(TKXDataSeq* sender)>;
  using SetColumnsEvent = std::function<void(TKXDataSeq* sender, void* data)>;
  using CreateInterfaceEvent = std::function<void(TKXDataSeq* sender, TKXBasic* item)>;
  using CreateItemEvent = std::function<void(TKXDataSeq* sender, TKXList* objects, TKXBasic* src, TKXBasic*& dest)>;
  using UpdateItemEvent = std::function<void(TKXDataSeq* sender, TListItem* item, void* data)>;
  using DeleteItemEvent = std::function<void(TKXDataSeq* sender, TListItem* item)>;
  using FillItemsEvent = std::function<void(TKXDataSeq* sender, TKXDataSeq* items, TKXList* objects, void* data)>;
  using CanDeleteItemEvent = std::function<void(TKXDataSeq* sender, TKXBasic* data, bool& canDelete)>;
  using CanInsertItemEvent = std::function<void(TKXDataSeq* sender, bool& canInsert)>;
  using DragOverEvent = std::function<void(TKXDataSeq* sender, TKXDataSeq* source, bool& accept)>;
  using ColumnStatusChangedEvent = std::function<void(TKXDataSeq* sender, bool checked, void* data)>;
  using MoveLineEvent = std::function<void(QObject* sender, TKXList* objects, TListItem* item)>;
  using PasteItemEvent = std::function<void(TKXDataSeq* sender, TKXBasic* data, TKXBasic* source)>;

  explicit TKXDataSeq(QWidget* parent = nullptr);

  // The object a line holds; null for the insertion line and for no line.
  static TKXBasic* ObjectOf(const TListItem* item);
  static void SetObject(TListItem* item, TKXBasic* object);
  bool IsInsertionLine(const TListItem* item) const;
  // The focused line when it holds an object.
  TListItem* FocusedObjectLine() const;

  // Raises OnAttachData; the host binds the list there.
  void Loaded() override;
  void AttachedData(TKXList* list, void* data, void* owner);
  TKXList* Objects() const { return objects_; }
  void* Data() const { return data_; }
  void* Owner() const { return owner_; }

  TListColumn* AddColumn(AnsiText caption, AnsiText secondText, bool withoutCheck, void* tag);
  TListColumn* AddColumn(AnsiText caption, int width, bool autoSize);
  TListColumn* AddColumn();
  void ResetColumns();

  void UpdateName(TListItem* item, const AnsiString& text);
  void UpdateLine(TListItem* item);
  void UpdateAllLines();
  // Null when the insertion was refused. Index -1 is the insertion line's position.
  TListItem* InsertOneItem(int index, TListItem* source, bool drop);
  void DeleteItem(TListItem* item);
  bool MoveLineUp();
  bool MoveLineDown();
  void CopyObject();
  void CutObject();
  void PasteObject();
  void DeleteObject();
  void UpdateNumbering(int first);
  void SetAutoHeight();

  std::unique_ptr<QMenu> BuildPopupMenu();
  void PopupMenuItemOnClick(QAction* item) override;

  // Whether a drag at the point (of this control) may drop here, and the drop itself.
  bool AcceptsDrag(const QPoint& position);
  void DragDrop(const QPoint& position);

  bool LinesKey(QKeyEvent* event) override;
  void LinesPress(QMouseEvent* event) override;
  void LinesMove(QMouseEvent* event) override;
  void LinesDoubleClick(QMouseEvent* event) override;
  void LinesContextMenu(QContextMenuEvent* event) override;
  void LinesDragMove(QDragMoveEvent* event) override;
  void LinesDrop(QDropEvent* event) override;
  void ColumnClick(int index) override;

  AnsiString SectionId;
  AnsiString LastLineText;

  NotifyEvent OnAttachData;
  SetColumnsEvent OnSetColumns;
  CreateInterfaceEvent OnCreateInterface;
  CreateItemEvent OnCreateItem;
  UpdateItemEvent OnUpdateItem;
  DeleteItemEvent OnDeleteItem;
  FillItemsEvent OnFillItems;
  CanDeleteItemEvent OnCanDeleteItem;
  CanInsertItemEvent OnCanInsertItem;
  DragOverEvent OnDragOver;
  ColumnStatusChangedEvent OnColumnStatusChanged;
  MoveLineEvent OnMoveLineUp;
  MoveLineEvent OnMoveLineDown;
  PasteItemEvent OnPasteItem;

 private:
  void AppendInsertionLine();
  // Opens the line; on the insertion line a new object is made first. False when refused.
  bool OpenLine(TListItem* item);
  bool CanDelete(TListItem* item);
  bool CanInsert();
  // A new object from the host, or null.
  TKXBasic* CreateItem(TKXBasic* source);
  void PlaceObject(TKXBasic* object, const TKXBasic* after);
  void FocusNewLine(TListItem* item);
  bool CanMoveUp(const TListItem* item) const;
  bool CanMoveDown(const TListItem* item) const;

  TKXList* objects_ = nullptr;
  void* data_ = nullptr;
  void* owner_ = nullptr;
  // The press that may become a drag.
  QPoint pressPoint_;
  bool dragPending_ = false;
};
