/*
 * Creates controls under a given parent, names and places them, and returns them for the dialog to
 * wire up. Edits, selections and check boxes also receive the reference that ties them to a field
 * of the item. Callers pass left, top and width, while the height is fixed per kind of control, so
 * a row is laid out from one shared top.
 */
#include "appraisal/identification/forms/ItemDialogControls.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"

TKXLabel* DialogLabelAt(QWidget* parent, const char* name, AnsiText text, int left, int top, int width) {
  auto* label = new TKXLabel(parent);
  label->setObjectName(name);
  label->SetText(text);
  // Two pixels lower and four shorter than an edit, which centres the label on it: with top 100
  // the label spans 102 to 120, the edit 100 to 122.
  label->setGeometry(left, top + 2, width, 18);
  return label;
}

TKXStringEdit* DialogEditAt(QWidget* parent, const char* name, const char* reference, int left, int top, int width) {
  auto* edit = new TKXStringEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->setGeometry(left, top, width, 22);
  return edit;
}

TKXSelection* DialogSelectionAt(QWidget* parent, const char* name, const char* reference, int left, int top,
                                int width) {
  auto* selection = new TKXSelection(parent);
  selection->setObjectName(name);
  selection->Reference = reference;
  selection->IntType = TKXSelection::itDWord;
  selection->AutoWidth = false;
  selection->setGeometry(left, top, width, 22);
  return selection;
}

TKXCheckBox* DialogCheckAt(QWidget* parent, const char* name, const char* reference, AnsiText text, int left,
                           int top, int width) {
  auto* box = new TKXCheckBox(parent);
  box->setObjectName(name);
  box->Reference = reference;
  box->SetText(text);
  box->TextAlignment = taRight;
  box->setGeometry(left, top, width, 20);
  return box;
}

TKXButton* DialogButtonAt(QWidget* parent, const char* name, AnsiText caption, int left, int top, int width) {
  auto* button = new TKXButton(parent);
  button->setObjectName(name);
  button->SetCaption(caption);
  button->setGeometry(left, top, width, 26);
  return button;
}
