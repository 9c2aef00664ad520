#pragma once

#include "framework/controls/KXForm.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QTabBar;
class QToolButton;
class QTreeWidgetItem;
class TKXButton;
class TKXCheckBox;
class TKXLabel;
class TKXMemo;
class TKXPopupMenu;
class TKXSheet;
class TKXTreeView;

// "Editor vybavení": the equipment catalogue by category, its construction elements as tree
// nodes with the items under them, and the decrees and standards of the chosen item. The
// maker's items change only in the maker's editing mode.
class TFEditorVybaveni : public TKXForm {
  Q_OBJECT

 public:
  static constexpr int kDecreeCount = 22;

  TFEditorVybaveni(std::unique_ptr<TKXDataObject> blank, bool makerMode, QWidget* owner = nullptr);
  ~TFEditorVybaveni() override;

  // Fills the tree, showing a waiting message meanwhile.
  void PrepareData();

  void TabControl1Change();
  void BTreeViewSelected(QTreeWidgetItem* node);
  void AddConst();
  void UpdateConst();
  void DelConst();
  void Tmp2UsrConst();
  void StandardClick(std::uint8_t standard);

  // What the item dialog's "Ok" does: a new item of the category, or the edit of the
  // catalogue item from its copy.
  void AddNewItem(TKXDataObject* item, std::uint8_t category);
  void ApplyEdit(TKXDataObject* catalogueItem, TKXDataObject* copy);

  // The item the node stands for; null for an element node.
  static TKXDataObject* NodeItem(const QTreeWidgetItem* node);
  static int NodeImage(const QTreeWidgetItem* node);

  std::uint8_t CurrentCategory() const;
  QTabBar* Tabs() const { return tabs_; }
  TKXTreeView* Tree() const { return tree_; }
  QTreeWidgetItem* ElementNode(int position) const;
  TKXLabel* ItemLabel() const { return itemLabel_; }
  TKXCheckBox* DecreeBox(int bit) const { return decrees_[bit]; }
  QToolButton* ToolButton(int number) const;
  TKXPopupMenu* PopupMenu() const { return popup_; }
  bool MakerMode() const { return makerMode_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTools();
  void BuildDetail();
  void ScrollContent();
  void FillTree();
  void SortTree();
  QTreeWidgetItem* AddItemNode(TKXDataObject* item);
  void ShowBlank();
  void EnableItemCommands(bool item);
  TKXDataObject* SelectedItem() const;
  void Warn(const char* message);
  void OpenItemDialog(std::unique_ptr<TKXDataObject> data, int mode, TKXDataObject* catalogueItem);

  std::unique_ptr<TKXDataObject> blank_;
  bool makerMode_;
  std::vector<QTreeWidgetItem*> elementNodes_;
  QTabBar* tabs_ = nullptr;
  TKXTreeView* tree_ = nullptr;
  TKXLabel* itemLabel_ = nullptr;
  TKXMemo* memo_ = nullptr;
  TKXSheet* sheet_ = nullptr;
  TKXPopupMenu* popup_ = nullptr;
  std::array<TKXCheckBox*, kDecreeCount> decrees_{};
  std::array<QToolButton*, 9> toolButtons_{};
  QAction* editAction_ = nullptr;
  QAction* deleteAction_ = nullptr;
  QAction* keepAction_ = nullptr;
};

// Opens the one editor window, preparing its data first; the window made on the first call.
TFEditorVybaveni* ShowEditorVybaveni(bool makerMode, bool& made);
