#pragma once

#include "framework/controls/KXForm.h"

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class TKXRichText;

// The stack editor "Editor zásobníku textů": a tree of the contexts with their snippets, the
// shown snippet's name, shortcut and text in an editor, and the commands to add, change,
// delete, make default, import and export snippets. One window at a time (WZasobnikEdit);
// the text typed into the shown snippet is stored when another is chosen and when the window
// closes, and the stack is saved when the window goes.
class TFZasobnikEdit : public TKXForm {
  Q_OBJECT

 public:
  // Tree node roles: whether the node is a snippet, and its data (the snippet's stack index,
  // or a context node's row of the context table), and the state image it shows (-1 none).
  static constexpr int kIsItemRole = Qt::UserRole;
  static constexpr int kNodeDataRole = Qt::UserRole + 1;
  static constexpr int kStateImageRole = Qt::UserRole + 2;
  // The state images: the user's default text, another of the maker's snippets, the maker's
  // default text; the selected image.
  enum : int { kUserDefaultImage = 5, kSelectedImage = 6, kMakerItemImage = 10, kMakerDefaultImage = 11 };
  // The export and import dialog's modes for the text stack.
  enum : int { kImportMode = 4, kExportMode = 5 };

  explicit TFZasobnikEdit(QWidget* owner = nullptr);
  ~TFZasobnikEdit() override;

  void FillTree(int selectIndex);
  void StoreEditedText();
  void ClearView();
  void FocusTree();

  void AddText();
  void UpdateText();
  void DelText();
  void SetDefaultText();
  void ImportText();
  void ExportText();
  void KXPopupMenu1Popup();

  // The stack index of the shown snippet; -1 when none is shown.
  int ShownIndex() const { return shownIndex_; }
  // The node of the snippet with the stack index; null when the tree shows none.
  QTreeWidgetItem* NodeOf(int index) const;

  // Opens the export and import dialog in one of its text-stack modes; the program sets it.
  static std::function<void(int mode, TFZasobnikEdit* editor)> TransferDialog;

  QTreeWidget* KXTreeView1;
  QLabel* NazevLabel;
  QLabel* ShortcutLabel;
  TKXRichText* FTextEditorFrame1;
  QToolBar* KXToolBar1;
  QAction* ToolButton8;
  QAction* ToolButton1;
  QAction* ToolButton2;
  QAction* ToolButton3;
  QAction* ToolButton6;
  QAction* ToolButton7;
  QMenu* KXPopupMenu1;
  QAction* PridatPol;
  QAction* UpravitPol;
  QAction* DelPol;
  QAction* DefaultPol;

 protected:
  // Ctrl+Delete in the tree deletes the selected snippet.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildToolBar();
  void BuildPopupMenu();
  void KXTreeView1Select(QTreeWidgetItem* node, QTreeWidgetItem* previous);
  void KXTreeView1Changing(QTreeWidgetItem* leaving);
  void ShowItem(QTreeWidgetItem* node);
  void ShowStateImage(QTreeWidgetItem* node);
  // The selected snippet node; null for a context node or none.
  QTreeWidgetItem* SelectedItemNode() const;
  void OpenItemDialog(int mode, int index, QTreeWidgetItem* preselected);
  void Transfer(int mode);
  void FormClose();
  void FormDestroy();

  bool shown_ = false;
  int shownIndex_ = -1;
};

// The open stack editor; null when none is open.
extern TFZasobnikEdit* WZasobnikEdit;
