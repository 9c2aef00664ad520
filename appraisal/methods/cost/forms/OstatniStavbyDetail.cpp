/*
 * Edits one structure's price, volume, wear and completion and shows its replacement value and
 * final value. A change recomputes the record bound to the form, and the handler then reloads the
 * result edits from it, so the form itself does no valuation arithmetic. OK sets the modal result
 * and closes.
 */
#include "appraisal/methods/cost/forms/OstatniStavbyDetail.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "appraisal/methods/cost/areas/QuantitiesAndStructures.h"
#include "appraisal/methods/cost/forms/DetailRows.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <string>

namespace {

constexpr int kStructureCaption = 150;
constexpr int kStructureModalOk = 1;

}  // namespace

TFOstatniStavbyDetail::TFOstatniStavbyDetail(QWidget* owner) : TKXForm(owner) {
  using namespace detailrows;
  setWindowTitle(AnsiToQString("Detail ocenění ostatní stavby"_cp));
  const struct {
    const char* caption;
    const char* reference;
    const char* unit;
  } rows[] = {{"Jednotková cena:"_cp, "JC", "Kč/m3"_cp},         {"Obestavěný prostor:"_cp, "Mnozstvi", "m3"},
              {"Reprodukční hodnota:"_cp, "RC", "Kč"_cp},          {"Opotřebení:"_cp, "Opotrebeni", "%"},
              {"Věcná hodnota:"_cp, "VH", "Kč"_cp},                {"Rozestavěnost:"_cp, "Rozestavenost", "%"}};
  // Shown in the order of the valuation: price, volume, replacement value, completion, wear, value.
  constexpr int kShownOrder[6] = {0, 1, 2, 5, 3, 4};
  // The position gives the row on the screen, while i gives the table entry, the object name and
  // the place in edits_. At position 3, i is 5: the fourth row shows the completion and is
  // KXDoubleEdit6, reached as Edit(6).
  for (int position = 0; position < 6; ++position) {
    const int i = kShownOrder[position];
    const std::string name = "KXDoubleEdit" + std::to_string(i + 1);
    edits_[i] = DoubleRow(this, {10 + position * kRowHeight, kStructureCaption}, rows[i].caption, name.c_str(),
                          rows[i].reference, rows[i].unit);
  }
  // Edits 3 and 5 show computed values, so they take no entry.
  Edit(3)->setEnabled(false);
  Edit(5)->setEnabled(false);
  Edit(1)->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) { KXDoubleEdit1ChangeData(loaded); };
  Edit(2)->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) { KXDoubleEdit2ChangeData(loaded); };
  Edit(4)->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) { KXDoubleEdit4ChangeData(loaded); };
  Edit(6)->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) { KXDoubleEdit4ChangeData(loaded); };
  ok_ = new TKXButton(this);
  ok_->setObjectName("KXButton1");
  ok_->SetCaption("OK");
  ok_->setGeometry(230, 10 + 6 * kRowHeight + 8, 100, 26);
  ok_->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  resize(350, 10 + 6 * kRowHeight + 46);
  Loaded();
}

void TFOstatniStavbyDetail::Recompute() {
  // A form without a record computes nothing.
  if (TKXDataObject* structure = GetDataObject()) RecomputeOtherStructure(*structure);
}

void TFOstatniStavbyDetail::KXDoubleEdit1ChangeData(bool fromLoaded) {
  if (fromLoaded) return;
  Recompute();
  Edit(3)->GetData();
  Edit(5)->GetData();
}

void TFOstatniStavbyDetail::KXDoubleEdit2ChangeData(bool fromLoaded) { KXDoubleEdit1ChangeData(fromLoaded); }

void TFOstatniStavbyDetail::KXDoubleEdit4ChangeData(bool fromLoaded) {
  if (fromLoaded) return;
  Recompute();
  // Wear and completion reload just the final value; the replacement value stays as shown.
  Edit(5)->GetData();
}

void TFOstatniStavbyDetail::KXButton1Click() {
  // Set before closing, so that the code running the form modally finds the OK result.
  SetModalResult(kStructureModalOk);
  close();
}
