/*
 * Lays out the entry form for a building right's value and works the value out again whenever the
 * user changes an input. The constructor stacks nine captioned rows, each edit tied to a field
 * name, and attaches change handlers to every edit but the result. The handlers end in
 * ComputeValue, which lets ComputeBuildingRightValue work on the record and then has the result
 * edit read it again. The record is the state that the edits and the calculation share, so no
 * figure is kept here.
 */
#include "appraisal/methods/cost/forms/PravoStavbyFrame.h"

#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/methods/cost/forms/DetailRows.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/recapitulation/BuildingRight.h"

#include <memory>

namespace {

constexpr int kRightCaption = 320;
constexpr int kRightWidth = 860;

}  // namespace

TFPravoStavbyFrame::TFPravoStavbyFrame(QWidget* owner) : TKXFrame(owner) {
  using namespace detailrows;
  setObjectName("FPravoStavbyFrame");
  TKXLabel* title = RowCaption(this, "Výpočet hodnoty práva stavby"_cp, 8, 2, 400);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  int top = 30;
  // Each call hands out the current row and moves down by one, so the order of the statements
  // below is the order of the rows on screen.
  const auto next = [&top] {
    const RowPlace place{top, kRightCaption};
    top += kRowHeight;
    return place;
  };
  doubles_[0] = DoubleRow(this, next(), "Celková hodnota nemovité věci:"_cp, "KXDoubleEdit1", "PS Hodnota nemovitosti", "Kč"_cp, 0);
  doubles_[1] = DoubleRow(this, next(), "z toho hodnota pozemku:", "KXDoubleEdit2", "PS Hodnota pozemku", "Kč"_cp, 0);
  doubles_[1]->setEnabled(false);
  ints_[0] = IntRow(this, next(), "Zbývající doba platnosti práva stavby:"_cp, "KXIntEdit1", "PS Platnost prava", "roků"_cp);
  ints_[0]->IntType = itDWord;
  ints_[0]->MaxValue = 99;
  ints_[1] = IntRow(this, next(), "Zbytková technická životnost stavby:"_cp, "KXIntEdit2", "PS Zivotnost", "roků"_cp);
  ints_[1]->IntType = itDWord;
  ints_[1]->MinValue = 30;
  ints_[1]->MaxValue = 200;
  doubles_[2] = DoubleRow(this, next(), "Hodnota stavebního platu:"_cp, "KXDoubleEdit3", "PS Stavebni plat", "Kč/rok"_cp, 0);
  // Taken before next() moves on, so that the note added further down lands beside this row.
  const int compensationTop = top;
  doubles_[3] = DoubleRow(this, next(), "Odškodnění za stavbu po skončení práva stavby:"_cp, "KXDoubleEdit4",
                          "PS Odskodneni sazba", "%", 1);
  doubles_[3]->MaxValue = 100;
  doubles_[4] = DoubleRow(this, next(), "Paušální srážka za ostatní rizika práva stavby:"_cp, "KXDoubleEdit5",
                          "PS Rizika sazba", "%", 1);
  doubles_[4]->MaxValue = 100;
  const int rateTop = top;
  doubles_[5] = DoubleRow(this, next(), "Kapitalizační míra:"_cp, "KXDoubleEdit6", "PS Kapitalizacni mira", "%", 2);
  doubles_[5]->MinValue = 4;
  doubles_[5]->MaxValue = 20;
  doubles_[6] = DoubleRow(this, next(), "Hodnota práva stavby:"_cp, "KXDoubleEdit7", "PS Hodnota prava stavby", "Kč"_cp, 0);
  // The result is shown, not typed; ComputeValue fills it.
  doubles_[6]->setEnabled(false);
  const int notesLeft = 12 + kRightCaption + kEditWidth + 40;
  RowCaption(this, "(dle smlouvy, jinak 50% dle obč. zákona)"_cp, notesLeft, compensationTop, kRightWidth - notesLeft);
  RowCaption(this, "(cca 5% výnosové nemovitosti, 10% rezidenční nemovitosti)"_cp, notesLeft, rateTop,
             kRightWidth - notesLeft);
  resize(kRightWidth, top + 6);
  // Stops at six because the seventh edit shows the result: with a handler, refreshing it could
  // start the calculation again.
  for (int i = 0; i < 6; ++i)
    doubles_[i]->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) { KXDoubleEditChangeData(loaded); };
  for (TKXIntEdit* edit : ints_)
    edit->OnChangeData = [this](TKXIntEdit*, std::int32_t, bool loaded) { KXIntEditChangeData(loaded); };
  Loaded();
}

void TFPravoStavbyFrame::ComputeValue() {
  TKXDataObject* recapitulation = GetDataObject();
  if (!recapitulation) return;
  std::unique_ptr<TKXDataClassObject> deductions;
  // The deductions handed back are not needed here and are released on return; only the value in
  // the record is shown.
  ComputeBuildingRightValue(*recapitulation, deductions);
  doubles_[6]->GetData();
}

// A change that comes from loading the record is not an edit, so the stored result stays as it was
// loaded.
void TFPravoStavbyFrame::KXDoubleEditChangeData(bool fromLoaded) {
  if (!fromLoaded) ComputeValue();
}

void TFPravoStavbyFrame::KXIntEditChangeData(bool fromLoaded) {
  if (!fromLoaded) ComputeValue();
}
