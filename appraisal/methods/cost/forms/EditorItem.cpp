/*
 * Asks for the name and construction element of one equipment item, either a new one or a copy of
 * an item in the catalogue. The constructor binds the controls to the record, and Setup must
 * follow to fix the mode and the category the element list depends on. "Ok" passes the record to
 * the editor that opened the dialog, while cancelling destroys it, so the catalogue changes only
 * through the editor.
 */
#include "appraisal/methods/cost/forms/EditorItem.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXDataObject.h"
#include "framework/document/KXConfig.h"
#include "appraisal/methods/cost/catalogues/BuildingTypes.h"
#include "appraisal/methods/cost/forms/EditorVybaveniWindow.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// "Zatřídit do ..." by category code.
const char* EditorItemElementCaption(std::uint8_t category) {
  switch (category) {
    case 0:
      return "Zatřídit do Budov"_cp;
    case 1:
      return "Zatřídit do Hal"_cp;
    case 2:
      return "Zatřídit do Rodinných domků"_cp;
    case 3:
      return "Zatřídit do Rekreačních chat"_cp;
    case 4:
      return "Zatřídit do Garáží"_cp;
    default:
      return "Zatřídit do Vedlejších staveb"_cp;
  }
}

}  // namespace

TFEditorItem::TFEditorItem(std::unique_ptr<TKXDataObject> data, TFEditorVybaveni* caller, TKXDataObject* catalogueItem,
                           QWidget* owner)
    : TKXForm([&] {
        // Runs while the base class's argument is evaluated, before data moves into data_, so the
        // pointer is still there to announce to the form.
        SetNextFormData(data.get(), nullptr);
        return owner;
      }()),
      data_(std::move(data)),
      caller_(caller),
      catalogueItem_(catalogueItem) {
  setObjectName("FEditorItem");
  setWindowTitle(QString::fromUtf8("Položka editoru vybavení:"));
  setWindowModality(Qt::ApplicationModal);
  resize(540, 150);
  auto* nameCaption = new TKXLabel(this);
  nameCaption->SetText("Název konstrukce:"_cp);
  nameCaption->setGeometry(10, 14, 150, DefaultControlHeight);
  name_ = new TKXStringEdit(this);
  name_->setObjectName("KXStringEdit1");
  name_->Reference = "Nazev";
  name_->setGeometry(214, 12, 316, DefaultControlHeight);
  elementLabel_ = new TKXLabel(this);
  elementLabel_->setObjectName("KXLabel2");
  elementLabel_->SetText("Zatřídit do položky"_cp);
  elementLabel_->setGeometry(10, 44, 200, DefaultControlHeight);
  element_ = new TKXSelection(this);
  element_->setObjectName("KXSelection1");
  element_->Reference = "Konstrukce";
  element_->AutoWidth = false;
  element_->setGeometry(214, 42, 316, DefaultControlHeight);
  private_ = new TKXCheckBox(this);
  private_->setObjectName("KXCheckBox1");
  private_->Reference = "Private";
  private_->SetText("Private construction");
  private_->setGeometry(10, 76, 200, DefaultControlHeight);
  private_->hide();
  auto* ok = new TKXButton(this);
  ok->setObjectName("OKButton");
  ok->SetCaption("Ok");
  ok->setGeometry(340, 110, 90, 28);
  auto* cancel = new TKXButton(this);
  cancel->setObjectName("CancelButton");
  cancel->SetCaption("Zrušit"_cp);
  cancel->setGeometry(440, 110, 90, 28);
  // The list is built by callback because it depends on the category, which is still 0 until Setup
  // sets it.
  element_->OnSetParams = [this](TKXSelection* s) { SetElementParams(s); };
  ok->OnClick = [this](TKXWinControl*) { OKButtonClick(); };
  cancel->OnClick = [this](TKXWinControl*) { CancelButtonClick(); };
  Loaded();
}

TFEditorItem::~TFEditorItem() {
  // Brings the editor back to view when the dialog goes, however it was closed. The reference is
  // null if the editor itself is gone.
  if (caller_) caller_->show();
}

void TFEditorItem::SetElementParams(TKXSelection* sender) {
  // The list lives in a member because the selection is given a pointer to its elements. A
  // category without elements leaves just the end marker.
  elementItems_.clear();
  if (const ConstructionElementName* elements = ConstructionElementsOfKind(category_))
    for (int i = 0; elements[i].number != kTypStavbyEnd; ++i)
      elementItems_.push_back(SelItem{std::uint32_t(elements[i].number), elements[i].name, nullptr, kSelItemNoImage});
  elementItems_.push_back(SelItem{kSelItemEnd, nullptr, nullptr, kSelItemNoImage});
  sender->SetParams(elementItems_.data());
}

void TFEditorItem::Setup(int mode, std::uint8_t category) {
  mode_ = mode;
  // Stored before SetElementParams below, which reads it to choose the list.
  category_ = category;
  elementLabel_->SetText(EditorItemElementCaption(category));
  SetElementParams(element_);
  element_->GetData();
  // The box is offered only for a new item of an editor in maker mode, since AddNewItem is where
  // "Private" is turned into the item's type.
  private_->setVisible(caller_ && caller_->MakerMode() && mode == kNewItem);
}

void TFEditorItem::OKButtonClick() {
  // If the active edit can't be committed, the dialog stays open and still owns its record.
  if (!CommitActiveEdit(this)) return;
  // The controls let go of the item before the editor takes it.
  SetDataObjects(nullptr, nullptr);
  // From here the record has no owner until a branch takes it. AddNewItem and ApplyEdit put it in
  // a unique_ptr at once, and the last branch frees it when the editor is gone or there is no item
  // to write back to.
  TKXDataObject* data = data_.release();
  if (caller_ && mode_ == kNewItem)
    caller_->AddNewItem(data, category_);
  else if (caller_ && catalogueItem_)
    caller_->ApplyEdit(catalogueItem_, data);
  else
    delete data;
  close();
}

void TFEditorItem::CancelButtonClick() {
  // The controls are unbound before the record they point to is destroyed.
  SetDataObjects(nullptr, nullptr);
  data_.reset();
  close();
}
