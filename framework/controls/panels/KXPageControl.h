#pragma once

#include "framework/controls/KXComponent.h"
#include "framework/document/KXUndoItem.h"
#include "platform/rtl/text/AnsiString.h"

#include <QFont>
#include <QPointer>
#include <QTabWidget>

#include <functional>
#include <vector>

class QPainter;
class TKXUndoStack;

// A page of a page control; the arrow keys search it as a container.
class TKXTabSheet : public QWidget, public TKXComponent {
  Q_OBJECT

 public:
  explicit TKXTabSheet(QWidget* parent = nullptr);
};

// The tabbed page control of the forms and section frames: tabs drawn in the configuration's
// colours, keys that fit the library's navigation (Enter moves on, Escape closes the form,
// the arrows leave the control at its ends through explicit neighbours), typed characters
// that go straight into the page's rich-text editor, the mouse wheel handed to the page's
// scroll box, pages that switch while something is dragged over their tabs, and undo items
// for page changes.
class TKXPageControl : public QTabWidget, public TKXComponent {
  Q_OBJECT

 public:
  using MakeUndoEvent = std::function<void(TKXPageControl* sender, TKXUndoItem* item, TKXUndoStack* stack)>;
  using CreateUndoEvent = std::function<void(TKXPageControl* sender, TKXUndoStack* stack)>;

  static constexpr std::uint8_t kUndoMarker = 10;
  // "Změna aktivní záložky" in code page 1250.
  static const char* const kUndoDescription;

  explicit TKXPageControl(QWidget* parent = nullptr);

  // A new page at the end with the caption (code page 1250).
  TKXTabSheet* AddPage(const AnsiString& caption);
  TKXTabSheet* Page(int index) const;
  // Selects the next (or previous) page; false on the last (or first) page.
  bool SelectNextPage(bool forward);
  // The page that shows the tab with that index among the visible tabs; -1 for none.
  int GetAbsoluteIndex(int tabIndex) const;
  // Paints one tab: the active one in the active-tab colours, the image of the same index
  // when there are images, and the page's caption centred.
  virtual void DrawTab(QPainter& painter, int tabIndex, const QRect& rect, bool active);

  void CreateUndo(eUndoItemKind kind);
  void MakeUndo(TKXUndoItem* item, bool remove);

  QPointer<QWidget> aaLeft;
  QPointer<QWidget> aaRight;
  QPointer<QWidget> aaUp;
  QPointer<QWidget> aaDown;
  // Kept for the forms that set them; drawing does not use the font.
  QFont aFocusedTabFont;
  std::vector<AnsiString> TopControlsNames;
  // Images drawn at the left of the tabs, by tab index.
  std::vector<QPixmap> Images;
  MakeUndoEvent OnMakeUndo;
  CreateUndoEvent OnCreateUndo;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PageChanged(int index);
  // Gives the character to the first rich-text editor of the active page; false when none.
  bool PassCharacter(QKeyEvent* event);
  void MarkPagesAsContainers();

  int lastIndex_ = -1;
  bool applyingUndo_ = false;
};
