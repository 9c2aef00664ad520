/*
 * Builds a small modal form with four percentage edits for one construction element and an Ok
 * button. The edits are bound to fields of the form's data object by name, while the heading with
 * number and name is filled by hand. ShowConstruction therefore has to be called once the data
 * object is set.
 */
#include "appraisal/methods/cost/forms/VecnaDetail.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXDataObject.h"
#include "appraisal/methods/cost/forms/DetailRows.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <string>

namespace {

constexpr int kShareCaption = 240;
constexpr int kDetailModalOk = 1;

}  // namespace

TFVecnaDetail::TFVecnaDetail(QWidget* owner) : TKXForm(owner) {
  using namespace detailrows;
  setWindowTitle(AnsiToQString("Detail standardu konstrukce"_cp));
  RowCaption(this, "konstrukce č."_cp, 8, 8, 90);
  number_ = RowCaption(this, "", 100, 8, 30);
  number_->setObjectName("NrLabel");
  name_ = RowCaption(this, "", 134, 8, 300);
  name_->setObjectName("NameLabel");
  QFont bold = name_->font();
  bold.setBold(true);
  number_->setFont(bold);
  name_->setFont(bold);
  const struct {
    const char* caption;
    const char* item;
  } rows[] = {{"podíl Podstandardních konstrukcí:"_cp, "Podil P"},
              {"podíl Standardních konstrukcí:"_cp, "Podil S"},
              {"podíl Nadstandardních konstrukcí:"_cp, "Podil N"},
              {"podíl Chybějících konstrukcí:"_cp, "Podil C"}};
  for (int i = 0; i < 4; ++i) {
    const std::string name = "KXIntEdit" + std::to_string(i + 1);
    // Edits are named from 1 but stored from 0: KXIntEdit1 is shares_[0], which ShareEdit(1)
    // returns.
    shares_[i] = IntRow(this, {40 + i * kRowHeight, kShareCaption}, rows[i].caption, name.c_str(), rows[i].item, "%");
    shares_[i]->MaxValue = 100;
  }
  ok_ = new TKXButton(this);
  ok_->setObjectName("KXButton1");
  ok_->SetCaption("Ok");
  ok_->setGeometry(300, 40 + 4 * kRowHeight + 8, 100, 26);
  ok_->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  resize(440, 40 + 4 * kRowHeight + 46);
  Loaded();
}

// Without a data object the labels keep their previous text.
void TFVecnaDetail::ShowConstruction() {
  TKXDataObject* element = GetDataObject();
  if (!element) return;
  number_->SetText(std::to_string(element->GetByte("Konstrukce")));
  name_->SetText(element->GetString("Název konstrukce"_cp).c_str());
}

// The result is set before close(), so the caller finds it once the form has closed.
void TFVecnaDetail::KXButton1Click() {
  SetModalResult(kDetailModalOk);
  close();
}
