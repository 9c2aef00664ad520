/*
 * Runs the modal dialog for one title deed: a button band on top and, below it in a scroll area,
 * the cadastral area frame and the sheets frame. ShowOneDeedDialog hands over the deed before
 * construction, sets the identification and the previous deed, and calls Setup, which passes them
 * on to the frames. The frames' size changes come back through eventFilter to Relayout, which
 * stacks them and fits the dialog's height up to a cap. The verified mark is kept in the deed and
 * shown on the verify button, and losing it also clears the identification's mark.
 */
#include "appraisal/identification/forms/FLVOneList.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "appraisal/identification/checks/ValidationReset.h"
#include "appraisal/identification/forms/FLVKatastrFrame.h"
#include "appraisal/identification/forms/FLVNemovitosti.h"
#include "appraisal/identification/forms/ItemDialogControls.h"
#include "appraisal/identification/forms/VerificationImages.h"
#include "appraisal/identification/verification/KatastrEvalWindow.h"
#include "appraisal/identification/verification/LvCadastreVerification.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/records/ReviewIdentification.h"
#include "appraisal/review/records/ReviewObjectsSync.h"

#include <QEvent>
#include <QScrollArea>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kOneListWidth = 1120;
// Also the top edge of the scroll area, so the constructor, resizeEvent and Relayout must all use
// this same value.
constexpr int kOneListBandHeight = 40;

}  // namespace

TFLVOneList::TFLVOneList(QWidget* owner) : TKXForm(owner) {
  setObjectName("FLVOneList");
  setWindowTitle(AnsiToQString("List vlastnictví"_cp));
  resize(kOneListWidth, 400);
  KXPanel7 = new TKXPanel(this);
  KXPanel7->setObjectName("KXPanel7");
  KXPanel7->setGeometry(0, 0, kOneListWidth, kOneListBandHeight);
  KXPanel8 = new TKXPanel(KXPanel7);
  KXPanel8->setObjectName("KXPanel8");
  KXPanel8->setGeometry(0, 0, kOneListWidth, kOneListBandHeight);
  KXButton1 = DialogButtonAt(KXPanel8, "KXButton1", "OK", 8, 7, 110);
  KXButton1->Images = VerificationImages();
  KXButton1->SetImageIndex(0);
  KXButton1->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  KXButton2 = DialogButtonAt(KXPanel8, "KXButton2", "Ověřit v katastru nemovitostí"_cp, 128, 7, 330);
  KXButton2->Images = VerificationImages();
  KXButton2->SetImageIndex(1);
  KXButton2->OnClick = [this](TKXWinControl*) { KXButton2Click(); };

  content_ = new QScrollArea(this);
  content_->setObjectName("OneListContent");
  content_->setFrameShape(QFrame::NoFrame);
  content_->setWidgetResizable(false);
  body_ = new QWidget;
  content_->setWidget(body_);

  FLVKatastrFrame1 = new TFLVKatastrFrame(this);
  FLVKatastrFrame1->setObjectName("FLVKatastrFrame1");
  FLVKatastrFrame1->setParent(body_);
  KXPanel1 = new TKXPanel(body_);
  KXPanel1->setObjectName("KXPanel1");
  FLVNemovitostiFrame1 = new TFLVNemovitostiFrame(this);
  FLVNemovitostiFrame1->setObjectName("FLVNemovitostiFrame1");
  FLVNemovitostiFrame1->setParent(KXPanel1);
  // The frames change their own height as their contents change; the filter lets the dialog notice
  // and lay itself out again.
  FLVNemovitostiFrame1->installEventFilter(this);
  FLVKatastrFrame1->installEventFilter(this);

  TFLVKatastrFrame& area = *FLVKatastrFrame1;
  // The frame's own handler is kept and called first. Plain assignment would replace it, and the
  // frame would no longer react to its own selection.
  auto ownAreaChange = area.KXSelection4->OnChangeData;
  area.KXSelection4->OnChangeData = [this, ownAreaChange](TKXSelection* sender, std::int32_t value, bool loading) {
    if (ownAreaChange) ownAreaChange(sender, value, loading);
    FLVKatastrFrame1KXSelection4ChangeData(loading);
  };

  // No column caption spans the "/" column after it.
  for (TKXSheet* sheet : {FLVNemovitostiFrame1->KXSheet1, FLVNemovitostiFrame1->KXSheet2, FLVNemovitostiFrame1->KXSheet3,
                          FLVNemovitostiFrame1->KXSheet4, FLVNemovitostiFrame1->KXSheet5})
    for (int column = 0; column < sheet->Columns.Count(); ++column) sheet->Columns[column]->HeaderColSpan = 0;

  // Relayout comes last so that it measures the frames after they have loaded.
  Loaded();
  FLVKatastrFrame1->Loaded();
  FLVNemovitostiFrame1->Loaded();
  Relayout();
}

// Dereferences without a check, so the dialog needs its data object before Setup or any handler
// runs.
TKXDataObject& TFLVOneList::Deed() const { return *GetDataObject(); }

// Call it once IdentRecord and PrevLv are set, since it copies both into the frames. LayoutType
// keeps the caller's value even where the sheets get another: for layout 2 the sheets are set to
// 1, while verification still works with 2.
void TFLVOneList::Setup(std::uint8_t layoutType, std::uint8_t mode) {
  LayoutType = layoutType;
  TFLVNemovitostiFrame& sheets = *FLVNemovitostiFrame1;
  sheets.IdentRecord = IdentRecord;
  sheets.PrevLv = PrevLv;
  // The dialog edits one deed: the sheets never show the deed-number headers of layout 2.
  sheets.SetLvFormType(layoutType == 2 ? 1 : layoutType);
  sheets.OwnerDialog = this;
  TFLVKatastrFrame& area = *FLVKatastrFrame1;
  area.KXButton2->hide();
  area.KXButton4->hide();
  // Mode 0 needs no area frame. Mode 1 keeps only its upper part: if KXPanel3 is 60 high, KXPanel2
  // becomes 60, and KXPanel1 and the frame become 76. Other modes show it whole.
  if (mode == 0) {
    area.hide();
  } else if (mode == 1) {
    area.KXPanel4->hide();
    area.KXPanel2->resize(area.KXPanel2->width(), area.KXPanel3->height());
    area.KXPanel1->resize(area.KXPanel1->width(), area.KXPanel3->height() + 16);
    area.resize(area.width(), area.KXPanel1->height());
  }
  area.EditsOneDeed = true;
  area.IdentRecord = IdentRecord;
  // Writes the deed's mark back unchanged in order to set the button. With an unverified deed this
  // also clears the identification's mark as soon as the dialog opens.
  SetValidatedDisplay(Deed().GetBool("IsValidated"));
  // Needed explicitly: Qt holds back resize events until a widget is shown, so the event filter
  // has not yet seen the sizes set above.
  Relayout();
}

void TFLVOneList::SetValidatedDisplay(bool validated) {
  Deed().SetBool("IsValidated", validated);
  KXButton2->SetImageIndex(validated ? 0 : 1);
  KXButton2->SetCaption(validated ? "Úspěšně ověřeno v katastru nemovitostí"_cp : "Ověřit v katastru nemovitostí"_cp);
  // Works in one direction only. One unverified deed makes the identification unverified, but a
  // verified one does not prove the others.
  if (!validated && IdentRecord) IdentRecord->SetBool("IsValidated", false);
  KXButton2->update();
}

void TFLVOneList::KXButton1Click() {
  KatastrEvalWindow().EndItems();
  SetModalResult(1);
  close();
}

// Does nothing on a deed that is already verified; a change that clears the mark makes the button
// work again.
void TFLVOneList::KXButton2Click() {
  TKXReview* appraisal = FindDocumentContext(this);
  TKXDataObject& deed = Deed();
  if (!appraisal || !IdentRecord || deed.GetBool("IsValidated")) return;
  std::vector<AnsiString> problems;
  const std::uint8_t formType = IdentRecord->GetByte("LV form type");
  const bool checkUnits = formType == 1 || formType == 2;
  // The registry pumps messages while it answers; nothing of the dialog may change meanwhile.
  setEnabled(false);
  bool verified = false;
  // In mode 0 the identification is verified as a whole, and its result becomes this deed's mark.
  // In other modes only this deed is checked, with its items listed in the evaluation window
  // beforehand.
  if (IdentRecord->GetByte("LV mode") == 0) {
    verified = ValidateIdentificationInCadastre(*appraisal, problems);
  } else {
    KatastrEvalWindow().BeginItems(OneDeedVerificationItems(deed, LayoutType, CountLandMethodParcels(appraisal)));
    verified = ValidateLvInCadastre(*appraisal, deed, problems, checkUnits);
  }
  if (!verified) KatastrEvalWindow().ShowProblems(problems);
  KatastrEvalWindow().EndItems();
  setEnabled(true);
  // Runs after a failure too, since the verification may already have changed the deed. The sheets
  // then read it again, and the mark is set last so that the result of the verification has the
  // final word.
  SyncObjectsAfterIdentificationEdit(this, appraisal, true);
  FLVNemovitostiFrame1->ReloadSheets();
  SetValidatedDisplay(verified);
}

void TFLVOneList::FLVKatastrFrame1KXSelection4ChangeData(bool fromLoaded) {
  // Filling the selection from stored data is not a change by the user; without this return,
  // loading would wipe the deed's verification.
  if (fromLoaded) return;
  ResetLvValidation(Deed(), true);
  FLVNemovitostiFrame1->ReloadSheets();
  SetValidatedDisplay(false);
}

bool TFLVOneList::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == FLVNemovitostiFrame1 || watched == FLVKatastrFrame1) &&
      (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::Hide))
    Relayout();
  // The event is passed on in every case, so the frames still handle it themselves.
  return TKXForm::eventFilter(watched, event);
}

// Keeps the band at its fixed height and gives the rest to the content: at a height of 400 the
// scroll area starts at 40 and is 360 high.
void TFLVOneList::resizeEvent(QResizeEvent* event) {
  TKXForm::resizeEvent(event);
  KXPanel7->resize(width(), kOneListBandHeight);
  KXPanel8->resize(width(), kOneListBandHeight);
  content_->setGeometry(0, kOneListBandHeight, width(), height() - kOneListBandHeight);
  FormResize();
}

// The content decides the height until the cap is reached; from then on the dialog keeps 600
// pixels and the content scrolls.
void TFLVOneList::FormResize() {
  if (heightCapped_ || height() < kMaxHeight) return;
  // Set before the resize, which leads back here through resizeEvent; the flag ends that second
  // call at once.
  heightCapped_ = true;
  resize(width(), kMaxHeight);
}

void TFLVOneList::Relayout() {
  // The resizes below can raise events that lead back here through the event filter; the flag
  // turns such nested calls away.
  if (relayingOut_) return;
  relayingOut_ = true;
  int top = 0;
  // isHidden is true only after an explicit hide, as in mode 0. isVisible would not do, being
  // false for both frames until the dialog itself is shown.
  if (!FLVKatastrFrame1->isHidden()) {
    FLVKatastrFrame1->move(0, 0);
    top = FLVKatastrFrame1->height() + 4;
  }
  KXPanel1->setGeometry(0, top, FLVNemovitostiFrame1->width(), FLVNemovitostiFrame1->height());
  FLVNemovitostiFrame1->move(0, 0);
  body_->resize(std::max(FLVNemovitostiFrame1->width(), FLVKatastrFrame1->width()), top + KXPanel1->height());
  // With an area frame 120 high and sheets 300 high, top is 124, the body 424 and the dialog 468.
  // Sheets 700 high would ask for 868 and get 600. Once the cap has been reached, the height stays
  // 600 even if the content shrinks again.
  const int wanted = kOneListBandHeight + body_->height() + 4;
  resize(width(), heightCapped_ ? kMaxHeight : std::min(wanted, kMaxHeight));
  relayingOut_ = false;
}

void ShowOneDeedDialog(QWidget* owner, TKXDataObject& deed, TKXDataObject& identification, TKXDataObject* previous,
                       std::uint8_t layoutType) {
  // Must come before the constructor, because the new form picks up its data object from here.
  SetNextFormData(&deed, nullptr);
  auto dialog = std::make_unique<TFLVOneList>(owner);
  dialog->IdentRecord = &identification;
  dialog->PrevLv = previous;
  dialog->Setup(layoutType, identification.GetByte("LV mode"));
  dialog->resize(kOneListWidth, dialog->height());
  // Returns when the dialog is closed, after which it is destroyed. There is no result to hand
  // back: the edits are already in the deed.
  RunFormModal(*dialog);
}
