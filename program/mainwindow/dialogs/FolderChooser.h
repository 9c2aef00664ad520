#pragma once

#include "ModalForm.h"

#include "core/text/KXString.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

// "Výběr adresáře": the program's folder chooser.
class TFDirectories : public TModalForm {
  Q_OBJECT

 public:
  explicit TFDirectories(QWidget* owner = nullptr);

  // Starts at the folder when it exists, else at the folder list's own default.
  void StartAt(const TKXString& folder);
  // The folder the list stands on; empty when it stands on none.
  TKXString CurrentFolder() const;
  void SetCurrentFolder(const QString& folder);

  void PrenesButtonClick();
  void StornoButtonClick();
  void DriveComboBox1Change();

  QComboBox* DriveComboBox1;
  QTreeView* DirectoryListBox1;
  QLabel* Label2;
  QPushButton* PrenesButton;
  QPushButton* StornoButton;

  // The text that receives the choice on "OK"; not owned.
  TKXString* Choice = nullptr;

 private:
  QFileSystemModel* model_;
};

// Shows the chooser starting at the folder the text names; on "OK" the text receives the
// chosen folder, otherwise it stays as it was.
void ChooseFolder(TKXString& folder);
