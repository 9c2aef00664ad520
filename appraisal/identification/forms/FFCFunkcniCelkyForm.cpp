/*
 * Hosts the overview frame inside a scroll area in a dialog of fixed width. ShowUnit hands the
 * record to the frame, lets it fill four sections from the first deed and then sizes the window.
 * The order matters: the frame is laid out before FitToContent reads its height, both after
 * filling and when the dialog is shown. Dialog and frame point at each other through HostDialog,
 * which is how an add button can close the window.
 */
#include "appraisal/identification/forms/FFCFunkcniCelkyForm.h"

#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/forms/FFCFunkcniCelky.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kFcFormWidth = 1065;
constexpr int kFcFormHeight = 749;

int FcFormScreenHeight(const QWidget& form) {
  const QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().height() : kFcFormHeight;
}

}  // namespace

TFFCFunkcniCelkyForm::TFFCFunkcniCelkyForm(QWidget* owner) : TKXForm(owner) {
  setObjectName("FFCFunkcniCelkyForm");
  resize(kFcFormWidth, kFcFormHeight);
  ScrollBox = new QScrollArea(this);
  ScrollBox->setObjectName("ScrollBox");
  ScrollBox->setFrameShape(QFrame::NoFrame);
  // The frame keeps its own size because FitToContent reads its height; a resizable widget would
  // follow the viewport instead.
  ScrollBox->setWidgetResizable(false);
  ScrollBox->setGeometry(0, 0, kFcFormWidth, kFcFormHeight);
  // In this dialog the unregistered properties are those of the record it is given: the
  // identification's current state, or the offer of the current state's items (a title deed).
  FFCFunkcniCelky1 = new TFFCFunkcniCelky(this, {"IsNeregistrovane", "Neregistrovane"});
  FFCFunkcniCelky1->setObjectName("FFCFunkcniCelky1");
  FFCFunkcniCelky1->HostDialog = this;
  ScrollBox->setWidget(FFCFunkcniCelky1);
  Loaded();
}

void TFFCFunkcniCelkyForm::SetMode(std::uint8_t mode) { FFCFunkcniCelky1->SetMode(mode); }

void TFFCFunkcniCelkyForm::ShowUnit(TKXDataObject* identification, TKXList* lvs) {
  IdentRecord = identification;
  TFFCFunkcniCelky& overview = *FFCFunkcniCelky1;
  overview.IdentRecord = identification;
  overview.HostDialog = this;
  TKXDataObject* first = lvs && lvs->GetCount() > 0 ? titledeed::RecordAt(lvs, 0) : nullptr;
  const struct {
    const char* list;
    TKXPanel* header;
    std::int32_t (TFFCFunkcniCelky::*fill)(TKXList*, TKXList*, bool);
  } sections[] = {{"Pozemky", overview.PozemkyHeader, &TFFCFunkcniCelky::ShowParcelRows},
                  {"Stavby", overview.StavbyHeader, &TFFCFunkcniCelky::ShowBuildingRows},
                  {"Jednotky", overview.JednotkyHeader, &TFFCFunkcniCelky::ShowUnitRows},
                  {"Prava stavby", overview.PravaHeader, &TFFCFunkcniCelky::ShowBuildingRightRows}};
  for (const auto& section : sections) {
    section.header->show();
    section.header->move(0, 0);
    // A null or empty lvs gives no first record, so no fill runs, the count is 0 and the header is
    // hidden.
    const std::int32_t rows = first ? (overview.*section.fill)(lvs, first->GetList(section.list), true) : 0;
    section.header->setVisible(rows > 0);
  }
  overview.Relayout();
  FitToContent();
}

void TFFCFunkcniCelkyForm::FitToContent() {
  const int content = FFCFunkcniCelky1->height();
  // With 1000 usable pixels the limit is 800: content of 1200 is cut to 800 and scrolls, while
  // content of 300 gives a window 300 high.
  const int limit = int(0.8 * FcFormScreenHeight(*this));
  const int height = std::min(content, limit);
  resize(kFcFormWidth, height);
  ScrollBox->setGeometry(0, 0, kFcFormWidth, height);
}

void TFFCFunkcniCelkyForm::showEvent(QShowEvent* event) {
  TKXForm::showEvent(event);
  FFCFunkcniCelky1->Relayout();
  FitToContent();
}
