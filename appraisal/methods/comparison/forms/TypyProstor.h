#pragma once

#include "framework/controls/KXForm.h"

#include <cstdint>

class QTreeWidgetItem;
class TKXButton;
class TKXDataObject;
class TKXLabel;
class TKXReview;
class TKXStringEdit;
class TKXTreeView;

// "Definice typů prostor": the appraisal's space-type catalogue as a tree of categories and
// their items, in which the user adds items to a category and removes them. Every change acts
// on the appraisal's catalogue at once; there is nothing to confirm or cancel.
class TFTypyProstor : public TKXForm {
  Q_OBJECT

 public:
  explicit TFTypyProstor(QWidget* owner = nullptr);

  // Takes the document's catalogue ("Definice typu prostor") and fills the tree from it.
  static void LoadSpaceTypes(TFTypyProstor& dialog, TKXReview* document);

  void KXTreeView1Change(QTreeWidgetItem* node);
  void AddButtonClick();
  void DelButtonClick();

  // The Id a node carries.
  static std::uint32_t NodeId(const QTreeWidgetItem* node);

  TKXTreeView* KXTreeView1;
  TKXLabel* KXLabel2;
  TKXLabel* KXLabel3;
  TKXLabel* KXLabel1;
  TKXStringEdit* KXStringEdit1;
  TKXButton* AddButton;
  TKXButton* DelButton;

 private:
  void FillTree();
  QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, TKXDataObject& record);

  TKXDataObject* catalogue_ = nullptr;
  QTreeWidgetItem* current_ = nullptr;
};

// Shows the dialog modally over the owner for the appraisal the owner shows; nothing when the
// owner shows none. The floor and unit frames open it from "Definice typů podlahových ploch".
void ShowSpaceTypes(QWidget* owner);

// Installs the opener in the floor and unit frames of the cost method; called once at start-up.
void InstallSpaceTypesWindow();
