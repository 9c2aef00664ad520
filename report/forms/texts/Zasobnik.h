#pragma once

#include <QDialog>

#include <cstdint>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class TTextStackTarget;

// The picker "Zásobník textů": in add mode it stores the target editor's selected text as a
// new snippet of the global stack or of the editor's context; in pick mode it inserts the
// chosen snippet into the editor. The global list shows the snippets of context 0, the local
// list those of the editor's context (or of the context chosen under "Jiný ...").
class TFZasobnik : public QDialog {
  Q_OBJECT

 public:
  enum : int { kAddMode = 0, kPickMode = 1 };
  // The data role of a list line that holds the snippet's stack index.
  static constexpr int kIndexRole = Qt::UserRole;

  explicit TFZasobnik(QWidget* parent = nullptr);

  void SetMode(int mode);
  // The target must outlive the picker.
  void Bind(TTextStackTarget* target);
  // A snippet stored from the target's selection is then cut from it.
  bool CutSelection = false;

  void KXButton1Click();
  void KXButton2Click();
  void KXListBoxSelected(QListWidgetItem* line);
  void KXButton3Click();
  void MenuItemClick(std::uint16_t context);

  QListWidget* KXListBox1;
  QListWidget* KXListBox2;
  QPushButton* KXButton3;
  QMenu* KXPopupMenu1 = nullptr;
  QWidget* Panel3;
  QLineEdit* KXStringEdit1;
  QLineEdit* KXStringEdit2;
  QPushButton* KXButton1;
  QPushButton* KXButton2;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void FillLocalList(std::uint16_t context);
  // Adds the selection as a snippet of the context; false when refused.
  bool AddToStack(std::uint16_t context, QListWidget* list);

  TTextStackTarget* target_ = nullptr;
  std::uint16_t context_ = 0;
  int mode_ = kAddMode;
};
