/*
 * Edits the page settings of a document on a copy held by the preview. Fill copies the settings
 * in, shows them in the controls and then attaches the handlers. From there a change in a control
 * goes to the copy, the margins are checked where the page size or orientation may have moved
 * their limits, and the preview is fitted or repainted. The document itself is written in one
 * place, KXButton2Click, so leaving by Cancel needs no undoing.
 */
#include "framework/editor/dialogs/MPagePropDlg.h"

#include "framework/controls/choices/KXComboBox.h"
#include "framework/editor/dialogs/DialogControls.h"
#include "framework/editor/dialogs/PreviewText.h"
#include "framework/editor/dialogs/RichTextPreview.h"
#include "framework/editor/dialogs/WPUnits.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/text/WPRichText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// A labelled number box with its unit in a grid row.
void AddBoxRow(QGridLayout* grid, int row, int column, const char* label, TDialogNumberBox* box) {
  // A row takes three grid columns from the given one, which is why the second box of a margin row
  // starts at column 3. The labels get the box's own parent, so the box must already sit in its
  // group.
  grid->addWidget(MakeLabel(box->parentWidget(), label), row, column);
  grid->addWidget(box, row, column + 1);
  grid->addWidget(MakeLabel(box->parentWidget(), "cm"), row, column + 2);
}

}  // namespace

TFPagePropDlg::TFPagePropDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("FPagePropDlg");
  setWindowTitle(AnsiToQString("Vlastnosti stránky"_cp));

  QGroupBox* format = MakeGroup(this, " Formát "_cp);
  auto* formatGrid = new QGridLayout(format);
  // The list of papers stays empty here; Fill puts the names in.
  KXSimpleComboBox1 = MakeCombo(format, "KXSimpleComboBox1", {});
  formatGrid->addWidget(MakeLabel(format, "Velikost papíru:"_cp), 0, 0);
  formatGrid->addWidget(KXSimpleComboBox1, 0, 1, 1, 2);
  KXDoubleEdit1 = MakeNumberBox(format, "KXDoubleEdit1", 2, 0.1, 5, 50);
  KXDoubleEdit2 = MakeNumberBox(format, "KXDoubleEdit2", 2, 0.1, 5, 50);
  AddBoxRow(formatGrid, 1, 0, "Šířka:"_cp, KXDoubleEdit1);
  AddBoxRow(formatGrid, 2, 0, "Výška:"_cp, KXDoubleEdit2);
  KXSimpleComboBox2 = MakeCombo(format, "KXSimpleComboBox2", {"Na výšku"_cp, "Na šířku"_cp});
  formatGrid->addWidget(MakeLabel(format, "Orientace:"), 3, 0);
  formatGrid->addWidget(KXSimpleComboBox2, 3, 1, 1, 2);

  QGroupBox* margins = MakeGroup(this, " Okraje ");
  auto* marginGrid = new QGridLayout(margins);
  KXDoubleEdit3 = MakeNumberBox(margins, "KXDoubleEdit3", 2, 0.1, 0, 50);
  KXDoubleEdit4 = MakeNumberBox(margins, "KXDoubleEdit4", 2, 0.1, 0, 50);
  KXDoubleEdit5 = MakeNumberBox(margins, "KXDoubleEdit5", 2, 0.1, 0, 50);
  KXDoubleEdit6 = MakeNumberBox(margins, "KXDoubleEdit6", 2, 0.1, 0, 50);
  KXDoubleEdit7 = MakeNumberBox(margins, "KXDoubleEdit7", 2, 0.1, 0, 50);
  KXDoubleEdit8 = MakeNumberBox(margins, "KXDoubleEdit8", 2, 0.1, 0, 50);
  AddBoxRow(marginGrid, 0, 0, "Vlevo:", KXDoubleEdit3);
  AddBoxRow(marginGrid, 0, 3, "Vpravo:", KXDoubleEdit4);
  AddBoxRow(marginGrid, 1, 0, "Nahoře:"_cp, KXDoubleEdit5);
  AddBoxRow(marginGrid, 1, 3, "Dole:", KXDoubleEdit6);
  AddBoxRow(marginGrid, 2, 0, "Záhlaví:"_cp, KXDoubleEdit7);
  AddBoxRow(marginGrid, 2, 3, "Zápatí:"_cp, KXDoubleEdit8);

  QGroupBox* preview = MakeGroup(this, " Náhled "_cp);
  auto* previewLayout = new QHBoxLayout(preview);
  KXRichText1 = new TRichTextPreview(preview);
  KXRichText1->setObjectName("KXRichText1");
  // The fixed size means that FitPreviewToPage works with 190 by 250 whatever the shape of the
  // page.
  KXRichText1->setFixedSize(190, 250);
  previewLayout->addWidget(KXRichText1);

  auto* buttons = MakeOkCancelRow(this, "KXButton2", KXButton2, "KXButton3", KXButton3);

  auto* layout = new QGridLayout(this);
  layout->addWidget(format, 0, 0);
  layout->addWidget(margins, 1, 0);
  layout->addWidget(preview, 0, 1, 2, 1);
  layout->addLayout(buttons, 2, 0, 1, 2);
  // The dialog keeps to the size its contents ask for and can't be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(KXButton2, &QPushButton::clicked, this, [this] { KXButton2Click(); });
  connect(KXButton3, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns a reference into the preview's own document, so whatever a handler writes through it
// shows in the preview and stays out of the edited document until OK.
TWPPageSetup& TFPagePropDlg::PreviewPage() { return KXRichText1->Text().Document().Header.Page; }

TDialogNumberBox* TFPagePropDlg::MarginEdit(TMarginSide side) const {
  switch (side) {
    case msLeft: return KXDoubleEdit3;
    case msRight: return KXDoubleEdit4;
    case msTop: return KXDoubleEdit5;
    case msBottom: return KXDoubleEdit6;
  }
  // Reached just for a value outside the four sides; the switch covers each of those.
  return KXDoubleEdit3;
}

// The width and height can be typed only for a custom paper; a named paper fixes both.
void TFPagePropDlg::SetSizeEnabled(bool enabled) {
  KXDoubleEdit1->setEnabled(enabled);
  KXDoubleEdit2->setEnabled(enabled);
}

void TFPagePropDlg::Fill(TWPRichText& document) {
  CopyActivePage(KXRichText1->Text(), document);
  KXRichText1->Refresh();
  // The pointer leads into the document's header, so the document has to live until the dialog is
  // done with it.
  target_ = &document.Document().Header.Page;
  TWPPageSetup& page = PreviewPage();
  // The whole structure is copied, along with settings that no control shows, because OK writes
  // the whole structure back.
  page = *target_;

  KXSimpleComboBox1->clear();
  KXSimpleComboBox1->addItem(AnsiToQString("Vlastní"_cp));
  for (const TPaperDefinition& paper : PaperDefs()) KXSimpleComboBox1->addItem(AnsiToQString(paper.Name));
  const int paper = FindWH(page.PageWidth, page.PageHeight);
  // Item 0 is "Vlastní", so papers sit one place further than in PaperDefs: a result of -1 selects
  // item 0 and paper 0 selects item 1. A negative result also unlocks the size boxes.
  KXSimpleComboBox1->setCurrentIndex(paper + 1);
  SetSizeEnabled(paper < 0);

  KXDoubleEdit1->SetValue(DisplayCentimeters(page.PageWidth));
  KXDoubleEdit2->SetValue(DisplayCentimeters(page.PageHeight));
  KXSimpleComboBox2->setCurrentIndex(page.Landscape ? 1 : 0);
  KXDoubleEdit3->SetValue(DisplayCentimeters(page.LeftMargin));
  KXDoubleEdit4->SetValue(DisplayCentimeters(page.RightMargin));
  KXDoubleEdit5->SetValue(DisplayCentimeters(page.TopMargin));
  KXDoubleEdit6->SetValue(DisplayCentimeters(page.BottomMargin));
  KXDoubleEdit7->SetValue(DisplayCentimeters(page.MarginHeader));
  KXDoubleEdit8->SetValue(DisplayCentimeters(page.MarginFooter));
  // Runs once the margins are shown, as it rewrites the boxes whose margin it had to correct and
  // sets the upper limits of all four.
  CheckMargins();

  // Handlers come after the values, so the first filling of the form can't be taken for a change
  // by the user.
  KXSimpleComboBox1->OnChange = [this](TKXSimpleComboBox*) { PageComboBoxChange(); };
  KXSimpleComboBox2->OnChange = [this](TKXSimpleComboBox*) { PageOrientationChange(); };
  // These four share one handler because it reads them all again. Each margin has its own, since a
  // change there may also move the margin opposite.
  for (TDialogNumberBox* box : {KXDoubleEdit1, KXDoubleEdit2, KXDoubleEdit7, KXDoubleEdit8})
    box->OnChange = [this] { PagePropChange(); };
  KXDoubleEdit3->OnChange = [this] { PagePropChangeLM(); };
  KXDoubleEdit4->OnChange = [this] { PagePropChangeRM(); };
  KXDoubleEdit5->OnChange = [this] { PagePropChangeTM(); };
  KXDoubleEdit6->OnChange = [this] { PagePropChangeBM(); };
  FitPreviewToPage();
}

void TFPagePropDlg::PageComboBoxChange() {
  const int index = KXSimpleComboBox1->currentIndex();
  // "Vlastní" just unlocks the boxes and leaves the current size as the starting point. An index
  // of -1, nothing selected, ends here too and so never reaches the lookup below.
  if (index <= 0) {
    SetSizeEnabled(true);
    return;
  }
  const TPaperDefinition& paper = PaperDefs()[std::size_t(index - 1)];
  KXDoubleEdit1->SetValue(DisplayCentimeters(paper.Width));
  KXDoubleEdit2->SetValue(DisplayCentimeters(paper.Height));
  SetSizeEnabled(false);
  // The paper's size reaches the page by way of the two boxes, so they must be set before this
  // call reads their text.
  PagePropChange();
}

void TFPagePropDlg::PageOrientationChange() {
  // Only the flag changes; the stored width and height and their boxes are not swapped.
  PreviewPage().Landscape = KXSimpleComboBox2->currentIndex() == 1;
  CheckMargins();
  FitPreviewToPage();
}

void TFPagePropDlg::PagePropChange() {
  TWPPageSetup& page = PreviewPage();
  // The page is set from the text in the boxes, with a fallback handed over for text that yields
  // no number. The margins are checked after that because the size they must fit may have changed.
  page.PageWidth = WPCentimeterToTwips(DialogNumber(KXDoubleEdit1->Text(), kFallbackPageWidth));
  page.PageHeight = WPCentimeterToTwips(DialogNumber(KXDoubleEdit2->Text(), kFallbackPageHeight));
  page.MarginHeader = WPCentimeterToTwips(DialogNumber(KXDoubleEdit7->Text(), kFallbackHeaderFooter));
  page.MarginFooter = WPCentimeterToTwips(DialogNumber(KXDoubleEdit8->Text(), kFallbackHeaderFooter));
  CheckMargins();
  FitPreviewToPage();
}

void TFPagePropDlg::MarginChange(TMarginSide side) {
  TWPPageSetup& page = PreviewPage();
  const int twips = WPCentimeterToTwips(DialogNumber(MarginEdit(side)->Text(), kFallbackMargin));
  // Indexed by the side's value, so it depends on the order left, right, top, bottom: msTop is 2
  // and finds msBottom. ChangeMargin returns true when the opposite margin has to be shown anew.
  static constexpr TMarginSide opposite[] = {msRight, msLeft, msBottom, msTop};
  if (ChangeMargin(page, side, twips))
    MarginEdit(opposite[side])->SetValue(DisplayCentimeters(Margin(page, opposite[side])));
  // A repaint is enough, as the size of the page and so its zoom stay the same.
  KXRichText1->update();
}

void TFPagePropDlg::CheckMargins() {
  TWPPageSetup& page = PreviewPage();
  // The free function of the same name corrects the page in place. The copy taken before it shows
  // which margins moved, so the other boxes keep the text the user typed.
  TWPPageSetup before = page;
  const TMarginLimits limits = ::CheckMargins(page);
  for (TMarginSide side : {msLeft, msRight, msTop, msBottom}) {
    if (Margin(page, side) != Margin(before, side))
      MarginEdit(side)->SetValue(WPTwipsToCentimeter(Margin(page, side)));
    MarginEdit(side)->MaxValue = side == msLeft || side == msRight ? limits.Horizontal : limits.Vertical;
  }
}

void TFPagePropDlg::FitPreviewToPage() {
  // The free function works out the zoom and offsets from the page and the preview's size, so this
  // has to run again after a change of paper size or orientation.
  const TPreviewFit fit = ::FitPreviewToPage(PreviewPage(), KXRichText1->width(), KXRichText1->height());
  KXRichText1->SetPageLayout(fit.Zoom, fit.XOffset, fit.YOffset);
}

void TFPagePropDlg::KXButton2Click() {
  // All settings are written at once, over whatever the document's page holds by then. Without an
  // earlier Fill there is no target and the dialog just closes.
  if (target_) *target_ = PreviewPage();
  accept();
}

void TFPagePropDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // A resize can arrive before Fill, when the preview has no page of the document to fit yet.
  if (target_) FitPreviewToPage();
}
