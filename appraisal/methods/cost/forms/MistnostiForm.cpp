/*
 * Hosts the rooms frame of one floor in a scrolled window, shows the floor's two sums in a status
 * bar and holds back OK while the rooms are incomplete. The sums live in the floor record: the
 * frame or UpdateSums writes them, and ShowSums only reads them. The frame reports each
 * recalculation through OnTotalsChanged, which keeps the bar in step with it.
 */
#include "appraisal/methods/cost/forms/MistnostiForm.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/menus/KXStatusBar.h"
#include "framework/controls/panels/KXScrollBox.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "appraisal/methods/cost/areas/RoomAreas.h"
#include "appraisal/methods/cost/forms/MistnostiFrame.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/rtl/text/NumberFormat.h"

namespace {

constexpr int kRoomsFormWidth = 1030;
constexpr int kRoomsFormHeight = 520;
constexpr int kRoomsButtonsTop = 452;
constexpr int kRoomsModalOk = 1;

TFMistnostiForm::RoomsImport& InstalledRoomsImport() {
  static TFMistnostiForm::RoomsImport import;
  return import;
}

// Rounds the sum to whole units for the bar, so 45.6 appears as 46; the record keeps the exact
// value.
QString RoomsSumText(const char* caption, double sum) {
  return AnsiToQString(AnsiString(caption) + FloatToStrF(sum, ffFixed, 6, 0));
}

}  // namespace

// Must run before a form is built, since the constructor decides once whether the import button
// shows.
void TFMistnostiForm::InstallRoomsImport(RoomsImport import) { InstalledRoomsImport() = std::move(import); }

TFMistnostiForm::TFMistnostiForm(QWidget* owner) : TKXForm(owner) {
  setWindowTitle(AnsiToQString("Výčet místností"_cp));
  resize(kRoomsFormWidth, kRoomsFormHeight);
  auto* scroll = new TKXScrollBox(this);
  scroll->setGeometry(0, 0, kRoomsFormWidth, kRoomsButtonsTop - 6);
  FMistnostiFrame1 = new TFMistnostiFrame(this);
  // The frame moves into the scroll box's content, so when its sheet grows it scrolls instead of
  // covering the buttons.
  FMistnostiFrame1->setParent(scroll->Content());
  FMistnostiFrame1->move(0, 0);
  ok_ = new TKXButton(this);
  ok_->setObjectName("KXButton1");
  ok_->SetCaption("OK");
  ok_->setGeometry(kRoomsFormWidth - 110, kRoomsButtonsTop, 100, 26);
  ok_->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  csv_ = new TKXButton(this);
  csv_->setObjectName("KXButton2");
  csv_->SetCaption("Načíst místnosti ze souboru CSV"_cp);
  csv_->setGeometry(10, kRoomsButtonsTop, 240, 26);
  csv_->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  csv_->setVisible(bool(InstalledRoomsImport()));
  statusBar_ = new TKXStatusBar(this);
  statusBar_->setObjectName("KXStatusBar1");
  // The bar starts at 520 - 24 = 496, below the buttons, which end at 452 + 26 = 478.
  statusBar_->setGeometry(0, kRoomsFormHeight - 24, kRoomsFormWidth, 24);
  // The last panel takes the rest of the bar, as wide as its text needs.
  statusBar_->Panels = {TStatusPanel{QString(), 360}, TStatusPanel{QString(), kRoomsFormWidth - 360}};
  Loaded();
  // Runs before OnTotalsChanged is set and returns at once if the form has no floor yet.
  UpdateSums();
  // A sum the frame changed by a typed room is the floor's sum now: the bar never shows an older
  // one beside the frame's totals.
  FMistnostiFrame1->OnTotalsChanged = [this] { ShowSums(); };
}

// Writes the sums from the rooms as they are and refreshes bar and edits. It does not go through
// the frame's RecalcTotals, so the balcony limit is not applied here.
void TFMistnostiForm::UpdateSums() {
  TKXDataObject* floor = GetDataObject();
  if (!floor) return;
  WriteFloorRoomSums(*floor);
  ShowSums();
  FMistnostiFrame1->FloorAreaEdit()->GetData();
  FMistnostiFrame1->CountedAreaEdit()->GetData();
}

void TFMistnostiForm::ShowSums() {
  TKXDataObject* floor = GetDataObject();
  if (!floor) return;
  statusBar_->Panels[0].Text = RoomsSumText("Součet ploch: "_cp, floor->GetDouble("PPlocha"));
  statusBar_->Panels[1].Text = RoomsSumText("Součet upravených ploch: "_cp, floor->GetDouble("UPlocha"));
  statusBar_->update();
}

// Returns true when the form may close. Without a floor there is nothing to check; otherwise an
// empty message means the rooms are complete for the frame's mode, and any other text is shown as
// a warning and keeps the form open.
bool TFMistnostiForm::FormCloseQuery() {
  TKXDataObject* floor = GetDataObject();
  if (!floor) return true;
  const TKXString message = RoomsIncompleteMessage(floor->GetList("Jednotky"), FMistnostiFrame1->Mode());
  if (message.IsEmpty()) return true;
  ShowMessageBox(message.c_str(), "Upozornění"_cp, MB_OK | MB_ICONWARNING);
  return false;
}

// The result is set before close, so it is in place when the window goes. A refused check leaves
// both the form and its result untouched.
void TFMistnostiForm::KXButton1Click() {
  if (!FormCloseQuery()) return;
  SetModalResult(kRoomsModalOk);
  close();
}

void TFMistnostiForm::KXButton2Click() {
  if (!InstalledRoomsImport()) return;
  InstalledRoomsImport()(this, GetDataObject());
  // The rows are rebuilt from the list first, as the import may have changed the number of rooms.
  FMistnostiFrame1->Sheet()->RecreateSheet();
  // The frame's totals write the floor's sums, and the bar follows them.
  FMistnostiFrame1->RecalcTotals();
}
