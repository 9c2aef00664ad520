#pragma once

#include "ComponentVersions.h"

#include "program/mainwindow/dialogs/ModalForm.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// The about box: the program's name, maker and version, the appraiser for whom the copy is
// set up and, on request, the versions of the separately installed components, which are
// asked once for the life of the box.
class TFAbout : public TModalForm {
  Q_OBJECT

 public:
  explicit TFAbout(QWidget* owner = nullptr);

  void KXButton1Click();
  // Checking "Podrobnosti o verzích" lists the components the first time and shows the list;
  // unchecking hides it. Either is kept in the option "Show version".
  void KXCheckBox1ChangeData();

  // Where the versions come from; the program's own unless replaced before the first listing.
  ComponentVersionSources Sources = ProgramComponentVersionSources();

  QLabel* Label4;
  QLabel* KXLabel15;
  QLabel* KXLabel16;
  QLabel* KXLabel17;
  QCheckBox* KXCheckBox1;
  QTreeWidget* KXListView1;
  QPushButton* KXButton1;

 private:
  void FormCreate();
  void AddRow(const ComponentVersionRow& row);
  void ListComponents();
  void HideVersions();

  bool versionsListed_ = false;
};
