/*
 * Runs a modal reader for rich text with a hidden second editor behind it. The three Show
 * functions bind a window to the appraisal's root record, fill the text view from a file or from
 * the installed source, and run it modally. Marked text goes from the view into the hidden editor
 * and reaches the record when the window closes. The record must be announced before the window is
 * constructed, and a text that cannot be had ends the call before anything is shown.
 */
#include "appraisal/sections/forms/PPTHEdit.h"

#include "appraisal/sections/texts/LawTexts.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/errors/KXExceptionReport.h"
#include "core/system/KXFiles.h"
#include "framework/editor/KXRichText.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/text/WPRichText.h"
#include "appraisal/review/model/Posudek.h"

#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace {

constexpr int kLawWindowWidth = 720;
constexpr int kLawWindowHeight = 520;
constexpr int kLawBarHeight = 44;
constexpr int kLawOkWidth = 90;
constexpr int kLawTransferWidth = 400;
constexpr int kLawButtonHeight = 28;

// Handed out by reference so that SetMarketValueConditionsSource can swap the function in place.
// It starts empty, which ShowMarketValueConditions takes as nothing to show.
TMarketValueConditionsSource& MarketValueConditionsSource() {
  static TMarketValueConditionsSource source;
  return source;
}

// The window bound to the appraisal's root record, as every opening makes it.
std::unique_ptr<TFPPTHEdit> MakeLawTextWindow(TKXReview& appraisal) {
  // Must precede the construction, because the window picks up its data object while it is being
  // built.
  SetNextFormData(&appraisal.GetRootData(), nullptr);
  return std::make_unique<TFPPTHEdit>();
}

// Half the window's size is taken off the middle of the free screen area: for 1920 x 1040 at the
// origin the centre is (959, 519), so a 720 x 520 window goes to (599, 259). Without a screen the
// window stays where it is.
void CentreLawWindow(QWidget& window) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
  }
}

// Reads the law text into the view; false (the fault shown) when the file cannot be read.
bool LoadLawText(TFPPTHEdit& window, const TKXString& path) {
  try {
    // Other programs may read the file meanwhile but not write to it.
    TFileStream file(AnsiString(path.c_str()), fmOpenRead | fmShareDenyWrite);
    window.TextView->LoadFromStream(file);
  } catch (const Exception& fault) {
    ShowExceptionMessage(fault);
    return false;
  }
  window.TextView->MergeAndScroll();
  return true;
}

}  // namespace

TFPPTHEdit::TFPPTHEdit(QWidget* owner) : TKXForm(owner) {
  setWindowTitle(AnsiToQString("Podmínky platnosti tržní hodnoty"_cp));
  // Qt holds back the resize event of a hidden window until it is shown, and by then the children
  // that resizeEvent places exist.
  resize(kLawWindowWidth, kLawWindowHeight);

  TextView = new TKXRichText(this);
  TextView->SetReadOnly(true);

  // Never shown: it carries the justification between the record and the transfer button.
  JustificationEditor = new TKXRichText(this);
  JustificationEditor->Reference = "Rekapitulace.Zduvodneni ceny";
  JustificationEditor->setVisible(false);

  ButtonBar = new TKXPanel(this);
  ButtonBar->SetBevelOuter(bvNone);
  OkButton = new TKXButton(ButtonBar);
  OkButton->SetCaption("OK");
  OkButton->OnClick = [this](TKXWinControl*) { OkButtonClick(); };
  TransferButton = new TKXButton(ButtonBar);
  TransferButton->SetCaption("Přenést označený text do podmínek vhodnosti zástavy"_cp);
  TransferButton->OnClick = [this](TKXWinControl*) { TransferButtonClick(); };

  // Also covers the close box, which does not pass through OkButtonClick.
  OnClose = [this](TKXForm*, TCloseAction&) {
    StoreJustification();
    SetModalResult(2);
  };
  CentreLawWindow(*this);
  Loaded();
}

void TFPPTHEdit::resizeEvent(QResizeEvent* event) {
  TKXForm::resizeEvent(event);
  TextView->setGeometry(0, 0, width(), height() - kLawBarHeight);
  ButtonBar->setGeometry(0, height() - kLawBarHeight, width(), kLawBarHeight);
  PlaceButtons();
}

// With the 720 wide bar OK starts at 12 and the transfer button at 12 + 90 + 12 = 114; centred, OK
// starts at 360 - 45 = 315. Both sit 8 below the bar's top edge.
void TFPPTHEdit::PlaceButtons() {
  const int top = (ButtonBar->height() - kLawButtonHeight) / 2;
  const int okLeft = okCentred_ ? ButtonBar->width() / 2 - kLawOkWidth / 2 : 12;
  OkButton->setGeometry(okLeft, top, kLawOkWidth, kLawButtonHeight);
  TransferButton->setGeometry(okLeft + kLawOkWidth + 12, top, kLawTransferWidth, kLawButtonHeight);
}

void TFPPTHEdit::OkButtonClick() {
  StoreJustification();
  SetModalResult(1);
  close();
}

// The cursor goes behind the last character first, so a passage never replaces earlier text, and
// the closing line break keeps the next passage apart. The record is unchanged until
// StoreJustification runs.
void TFPPTHEdit::TransferButtonClick() {
  TKXRichText& editor = *JustificationEditor;
  editor.SetCPPosition(editor.Model().GetCharCount(true) + 1);
  editor.SetSelText(TextView->GetSelAsStr());
  editor.InsertTextAtCP("\n");
}

void TFPPTHEdit::StoreJustification() { JustificationEditor->SetData(nullptr, setStore); }

// The flag stays set, so later resizes keep the button in the middle.
void TFPPTHEdit::CentreOkButton() {
  okCentred_ = true;
  PlaceButtons();
}

// The appraisal must not be null. A failed load returns before the modal run, and the unique_ptr
// then discards the unshown window.
void ShowLawTextFile(TKXReview* appraisal, const TKXString& fileName, const TKXString& caption) {
  const TKXString path = LawTextPath(GetExeDir(), fileName);
  std::unique_ptr<TFPPTHEdit> window = MakeLawTextWindow(*appraisal);
  window->setWindowTitle(AnsiToQString(AnsiString(caption.c_str())));
  if (!LoadLawText(*window, path)) return;
  window->TransferButton->hide();
  window->CentreOkButton();
  RunFormModal(*window);
}

void ShowRiskLawTextFile(TKXReview* appraisal, const TKXString& fileName, const TKXString& riskCaption) {
  std::unique_ptr<TFPPTHEdit> window = MakeLawTextWindow(*appraisal);
  const TKXString path = LawTextPath(GetExeDir(), fileName);
  window->setWindowTitle(AnsiToQString(AnsiString((TKXString("Riziko: ") + riskCaption).c_str())));
  if (!LoadLawText(*window, path)) return;
  window->TransferButton->hide();
  RunFormModal(*window);
}

// The text is made before the window, so an empty source or a null result leaves nothing to undo.
// The transfer button is left visible here, unlike in the two file readers.
void ShowMarketValueConditions(TKXReview* appraisal, const char* templateName) {
  const TMarketValueConditionsSource& source = MarketValueConditionsSource();
  if (!source) return;
  std::unique_ptr<TWPRichText> text = source(*appraisal, templateName);
  if (!text) return;
  std::unique_ptr<TFPPTHEdit> window = MakeLawTextWindow(*appraisal);
  window->TextView->SetRtfText(text->GetRtfText());
  window->TextView->MergeAndScroll();
  RunFormModal(*window);
}

// Returning the previous function lets a caller put it back later.
TMarketValueConditionsSource SetMarketValueConditionsSource(TMarketValueConditionsSource source) {
  return std::exchange(MarketValueConditionsSource(), std::move(source));
}
