#pragma once

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TFZasobnikEdit;
class TKXDataObject;

// The item dialog "Položka zásobníku textů": the name, shortcut, context ("Zatřídění:") and
// default flag of a snippet, held in a DC_ZT_ITEM object that the caller makes and the dialog
// takes over. Ok adds the snippet to the stack (add mode) or changes the edited one (change
// mode) and refills the stack editor that opened the dialog.
class TFZasobnikItem : public QDialog {
  Q_OBJECT

 public:
  enum : int { kAddMode = 0, kChangeMode = 1 };

  // Takes over the data object; editor may be null.
  TFZasobnikItem(TKXDataObject* data, TFZasobnikEdit* editor, QWidget* parent = nullptr);
  ~TFZasobnikItem() override;

  void SetEditMode(int mode);
  // The stack index of the changed snippet; after Ok in add mode, the new snippet's.
  int EditedIndex = -1;
  TKXDataObject* GetDataObject() const { return data_; }
  // Shows the data object's values again.
  void GetData();

  void OKButtonClick();
  void StornoButtonClick();
  void KXStringEdit1ChangeData();
  void KXSelection1ChangeData();

  QLineEdit* KXStringEdit1;
  QLineEdit* KXStringEdit2;
  QComboBox* KXSelection1;
  QCheckBox* KXCheckBox1;
  QPushButton* OKButton;
  QPushButton* StornoButton;

 private:
  void KXSelection1SetParams();
  void SetData();
  void AddItem();
  void ChangeItem();
  std::uint16_t ChosenContext() const;

  TKXDataObject* data_;
  bool ownsData_ = true;
  TFZasobnikEdit* editor_;
  int mode_ = kAddMode;
  bool nameEdited_ = false;
};
