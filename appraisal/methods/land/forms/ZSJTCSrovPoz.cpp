/*
 * Edits one comparable parcel directly in its record, so dropping the input means undoing it. Bind
 * sets the mode: with a list the record is new and is inserted on acceptance or deleted on cancel,
 * without one it is edited in place and restored from a copy on cancel. CloseQuery decides whether
 * the window may close and whether the input counts, and FormClose then carries that out exactly
 * once. The cancelled_ flag passes the decision between them. Bind has to be called right after
 * construction, before the user can type.
 */
#include "appraisal/methods/land/forms/ZSJTCSrovPoz.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXCustomListView.h"
#include "framework/controls/lists/KXListItem.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "framework/document/KXConfig.h"
#include "appraisal/methods/land/agri/JtcComparableParcel.h"
#include "appraisal/methods/land/forms/ZSIndexFrames.h"
#include "appraisal/methods/land/forms/ZSJTCPorovFrame.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

TFZSJTCSrovPoz* OpenComparableDialog = nullptr;

namespace {

constexpr int kSrovPozLabelWidth = 80;
constexpr int kSrovPozRow = 26;

// Lays out one row: label, edit and an optional unit behind it. Row 2 has its edit at 10 + 2 * 26
// = 62 and its label 3 lower. The concrete edit type is returned so that the caller can set
// properties of that type.
template <typename Edit>
Edit* SrovPozEdit(QWidget* parent, const char* name, const char* label, const char* reference, int row, int width,
                  const char* unit = nullptr) {
  auto* caption = new TKXLabel(parent);
  caption->SetText(label);
  caption->setGeometry(8, 10 + row * kSrovPozRow + 3, kSrovPozLabelWidth, DefaultControlHeight);
  auto* edit = new Edit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->setGeometry(8 + kSrovPozLabelWidth, 10 + row * kSrovPozRow, width, DefaultControlHeight);
  if (unit) {
    auto* unitLabel = new TKXLabel(parent);
    unitLabel->SetText(unit);
    unitLabel->setGeometry(edit->geometry().right() + 6, edit->y() + 3, 30, DefaultControlHeight);
  }
  return edit;
}

}  // namespace

TFZSJTCSrovPoz::TFZSJTCSrovPoz(QWidget* owner) : TKXForm(owner) {
  setObjectName("FZSJTCSrovPoz");
  setWindowTitle(AnsiToQString("Zadání srovnatelného pozemku"_cp));
  // Taken once here; from now on the window works on this pointer until FormClose clears it.
  record_ = GetDataObject();
  Build();
  Loaded();
  // Created after Loaded, like the sub-frames of the land frame, which take their data from a
  // parent that already has it. It is placed below the six rows of edits, at 10 + 6 * 26 = 166.
  index_ = new TFZSJTCIndexFrame(this);
  index_->move(0, 10 + 6 * kSrovPozRow);
  auto* use = new TKXButton(this);
  use->setObjectName("KXButton1");
  use->SetCaption("Použít"_cp);
  auto* cancel = new TKXButton(this);
  cancel->setObjectName("KXButton2");
  cancel->SetCaption("Zrušit"_cp);
  const int bottom = index_->geometry().bottom() + 10;
  // The buttons are placed from the right: "Zrušit" ends 10 before the edge, and "Použít" ends 10
  // before it.
  cancel->setGeometry(index_->width() - 110, bottom, 100, 26);
  use->setGeometry(cancel->x() - 110, bottom, 100, 26);
  use->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  cancel->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  resize(index_->width(), bottom + 36);
  // FormClose settles the record first, then caFree lets the form be destroyed, as nobody owns it.
  OnClose = [this](TKXForm*, TCloseAction& action) {
    FormClose();
    action = caFree;
  };
}

TFZSJTCSrovPoz::~TFZSJTCSrovPoz() {
  if (OpenComparableDialog == this) OpenComparableDialog = nullptr;
  // A new parcel that never reached the list belongs to the window.
  if (!closing_ && list_) delete record_;
}

void TFZSJTCSrovPoz::Build() {
  SrovPozEdit<TKXStringEdit>(this, "KXStringEdit1", "Název:"_cp, "Nazev", 0, 300);
  SrovPozEdit<TKXStringEdit>(this, "KXStringEdit2", "P. č.:"_cp, "PC", 1, 120);
  auto* kku = SrovPozEdit<TKXIntEdit>(this, "KXIntEdit1", "Kód k. ú.:"_cp, "KKU", 2, 90);
  kku->IntType = itDWord;
  kku->UseNrSeparator = false;
  auto* bpej = SrovPozEdit<TKXIntEdit>(this, "KXIntEdit2", "BPEJ:", "BPEJ", 3, 70);
  bpej->IntType = itDWord;
  bpej->UseNrSeparator = false;
  bpej->FixedDigits = 5;
  auto* area = SrovPozEdit<TKXDoubleEdit>(this, "KXDoubleEdit1", "Výměra:"_cp, "Vymera", 4, 100, "m2");
  auto* price = SrovPozEdit<TKXDoubleEdit>(this, "KXDoubleEdit2", "Cena:", "CS", 5, 120, "Kč"_cp);
  price->DecimalPlaces = 2;
  // Kept for ControlOfFailure, which returns one of these four to receive the focus when the check
  // fails.
  kkuEdit_ = kku;
  areaEdit_ = area;
  bpejEdit_ = bpej;
  priceEdit_ = price;
}

void TFZSJTCSrovPoz::Bind(TKXCustomListView* listView, TKXList* list) {
  listView_ = listView;
  list_ = list;
  auto* record = dynamic_cast<TKXDataClassObject*>(record_);
  // The copy must be made before any typing, as the edits write to the record itself. Copying
  // needs the concrete class, so for a record of another class no copy is kept and cancelling
  // restores nothing.
  if (!list && record) backup_ = std::make_unique<TKXDataClassObject>(*record);
}

// Returns true if the record passes. Otherwise the message is filled by the check and the focus
// moves to the control at fault; without a record the result is false and the message stays as it
// was.
bool TFZSJTCSrovPoz::CheckInput(TKXString& message) {
  if (!record_) return false;
  const ComparableParcelField field = CheckComparableParcelInput(*record_, message);
  if (field == ComparableParcelField::None) return true;
  if (TKXWinControl* control = ControlOfFailure(int(field))) control->setFocus();
  return false;
}

TKXWinControl* TFZSJTCSrovPoz::ControlOfFailure(int field) const {
  switch (ComparableParcelField(field)) {
    case ComparableParcelField::CadastralArea: return kkuEdit_;
    case ComparableParcelField::Area: return areaEdit_;
    case ComparableParcelField::Bpej: return bpejEdit_;
    case ComparableParcelField::Price: return priceEdit_;
    case ComparableParcelField::None: break;
  }
  return nullptr;
}

void TFZSJTCSrovPoz::ComputeUnitPrices() {
  if (record_) ComputeComparableParcelUnitPrices(*record_);
}

void TFZSJTCSrovPoz::KXButton1Click() {
  // Cleared so that CloseQuery checks the input and does not take the closing for a cancel.
  cancelled_ = false;
  CloseIfAllowed();
}

void TFZSJTCSrovPoz::KXButton2Click() {
  // Set before close(), so that CloseQuery lets the window go without a check or a question.
  cancelled_ = true;
  close();
}

bool TFZSJTCSrovPoz::CloseQuery() {
  if (cancelled_) return true;
  TKXString message;
  if (CheckInput(message)) return true;
  const TKXString question = ComparableParcelErrorQuestion(list_ != nullptr, message);
  // "Yes" keeps the window open for correction. Any other answer closes it as a cancel, so the
  // faulty input is dropped.
  if (ShowMessageBox(question.c_str(), "Chyba", MB_YESNO | MB_ICONERROR) == IDYES) return false;
  cancelled_ = true;
  return true;
}

// Can be reached from OnClose and from CloseWithOwner; closing_ makes a second call do nothing, so
// a record cannot be inserted or deleted twice.
void TFZSJTCSrovPoz::FormClose() {
  if (closing_) return;
  closing_ = true;
  if (OpenComparableDialog == this) OpenComparableDialog = nullptr;
  if (cancelled_) {
    if (list_) {
      delete record_;
    } else if (backup_) {
      // The cast holds because a backup exists only if the dynamic_cast in Bind succeeded.
      static_cast<TKXDataClassObject*>(record_)->Assign(backup_.get());
    }
  } else {
    // Computed before the line is filled, since the line's texts are made from the record.
    ComputeUnitPrices();
    if (list_) {
      list_->Insert(record_);
      if (listView_) FillComparableParcelLine(*listView_->AddLine(), *record_);
    } else if (listView_) {
      for (int i = 0; i < listView_->Count(); ++i) {
        TListItem* line = listView_->Item(i);
        // The address in Data identifies the line to refresh, so its position in the list does not
        // matter.
        if (line->Data == reinterpret_cast<std::intptr_t>(record_)) FillComparableParcelLine(*line, *record_);
      }
    }
  }
  backup_.reset();
  // The record may be deleted by now or belong to the list, so the window and its bound controls
  // let go of it.
  record_ = nullptr;
  SetDataObjects(nullptr, nullptr);
}

void TFZSJTCSrovPoz::CloseWithOwner() {
  TKXString message;
  // Checks the record directly and not through CheckInput, which would move the focus. Valid input
  // is kept, and a failed check or a missing record counts as a cancel.
  cancelled_ = !(record_ && CheckComparableParcelInput(*record_, message) == ComparableParcelField::None);
  // The list view is going away with its owner, so it is cleared before FormClose, which then
  // updates the data without touching any line.
  listView_ = nullptr;
  FormClose();
  UnregisterWindow();
  // Destruction is put off until control is back in the event loop.
  deleteLater();
}
