/*
 * Builds the options page row by row and passes some of the values on to the running program while
 * the dialog is still open. The constructor makes the controls from top to bottom and hangs change
 * handlers on those whose value affects other controls or the program. The zoom has two controls
 * that share the record's value "Zoom": the list writes a fixed percentage, and the edit beside
 * it, visible only for the choice "jiné", writes a typed one. Handlers told that a value comes
 * from loading do not change the zoom of the forms.
 */
#include "program/options/ProgramOptionsFrame.h"

#include "program/options/PageLayout.h"
#include "program/options/ProgramWideOptions.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXDataObject.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// The codes 0 to 4 stand in the same order as the table in PdfJpegQuality, which turns them into
// 100, 75, 50, 25 and 10, so the two lists have to change together. The kSelItemEnd entry closes
// the list.
const SelItem kPdfQuality[] = {
    {0, "100 %", nullptr, kSelItemNoImage}, {1, " 75 %", nullptr, kSelItemNoImage},
    {2, " 50 %", nullptr, kSelItemNoImage}, {3, " 25 %", nullptr, kSelItemNoImage},
    {4, " 10 %", nullptr, kSelItemNoImage}, {kSelItemEnd, "", nullptr, kSelItemNoImage},
};

const SelItem kLooks[] = {
    {0, "Taxaro", nullptr, kSelItemNoImage},
    {1, "TXR3000", nullptr, kSelItemNoImage},
    {kSelItemEnd, "", nullptr, kSelItemNoImage},
};

// The codes 0 to 6 are indexes into kZoomChoices, so code 3 has to be 175 % in both places. The
// code of "jiné" lies far outside that table, and ZoomOfChoice therefore answers 0 for it.
const SelItem kZooms[] = {
    {0, "100 %", nullptr, kSelItemNoImage}, {1, "125 %", nullptr, kSelItemNoImage},
    {2, "150 %", nullptr, kSelItemNoImage}, {3, "175 %", nullptr, kSelItemNoImage},
    {4, "200 %", nullptr, kSelItemNoImage}, {5, "250 %", nullptr, kSelItemNoImage},
    {6, "300 %", nullptr, kSelItemNoImage}, {kOtherZoomChoice, "jiné"_cp, nullptr, kSelItemNoImage},
    {kSelItemEnd, "", nullptr, kSelItemNoImage},
};

}  // namespace

TFProgramOptionsFrame::TFProgramOptionsFrame(QWidget* owner, QWidget* container)
    : TOptionsFrame(owner, container, "FProgramOptionsFrame1", "Program") {
  // The captions get 430 pixels of a page 640 wide; the edits and lists stand to the right of
  // them.
  TPageLayout page(this, 430, 640);
  page.Section("Editory");
  // The first text names the control, the second is the key of the option in the record and the
  // third is the caption. The keys have to stay as they are spelled, since another spelling would
  // name another option.
  page.Check("KXCheckBox5", "Edit tis space", "Používat oddělovač tisíců v editorech čísel"_cp);
  page.Check("KXCheckBox10", "Begin overwrite", "Smazat obsah jednořádkových editorů před začátkem editace"_cp);
  page.Check("KXCheckBox1", "Auto corr RQ", "Automaticky zaměňovat uvozovky za oblé"_cp);
  page.Check("KXCheckBox2", "Auto corr m23", "Automatický horní index za metry"_cp);
  TKXIntEdit* count = page.Int("KXIntEdit1", "EV count",
                               "Počet konstrukcí automaticky pamatovaných Editorem vybavení (0 až 20):"_cp);
  // The limit repeats what the caption tells the user, so the two change together.
  count->MaxValue = 20;
  page.Int("KXIntEdit2", "DPI", "Rozlišení ukládaných fotografií (v dpi):"_cp)->IntType = itWord;
  TKXIntEdit* jpeg = page.Int("KXIntEdit3", "Kvalita JPEG", "Kvalita ukládaných fotografií s JPEG kompresí (0 až 100 %):"_cp);
  jpeg->MaxValue = 100;
  page.Choice("KXSelection2", "Kvalita PDF", "Kvalita exportovaných fotografií do PDF:"_cp, kPdfQuality, 90);

  page.Section("Program");
  TKXCheckBox* restore = page.Check("KXCheckBox8", "Restore program status",
                                    "Při spuštění programu obnovovat poslední stav programu"_cp);
  // The option is shown greyed out, so the user sees it but cannot switch it.
  restore->setEnabled(false);
  page.Check("KXCheckBox11", "Check update",
             "Při startu programu automaticky zjišťovat, je-li k dispozici aktualizace"_cp);
  KXCheckBox7 = page.Check("KXCheckBox7", "Auto save", "Automatické ukládání posudku"_cp);
  // The handler uses KXCheckBox9 and IntervalCaption, which are only assigned further down, so it
  // must not run before the constructor has made them.
  KXCheckBox7->OnChangeData = [this](TKXCheckBox*, bool value, bool) { KXCheckBox7ChangeData(value); };
  KXCheckBox9 = page.Check("KXCheckBox9", "Required name", "Vyžadovat zadání jména souboru ihned při vytvoření"_cp);
  KXDoubleEdit1 = page.Double("KXDoubleEdit1", "Interval AS", "Interval automatického ukládání souboru:"_cp, 2);
  KXDoubleEdit1->MinValue = 1;
  KXDoubleEdit1->MaxValue = 60;
  KXDoubleEdit1->OnChangeData = [](TKXDoubleEdit*, double value, bool) { KXDoubleEdit1ChangeData(value); };
  // Fetched before anything else is added to the page, so that it is the caption of the interval;
  // KXCheckBox7ChangeData rewrites its text later.
  IntervalCaption = page.LastCaption();
  page.Suffix("KXLabel4", "(v minutách)"_cp);
  page.Choice("KXSelection1", "Vzhled", "Vzhled:", kLooks, 120);
  ZoomSelection = page.Choice("ZoomSelection", "ZoomCode", "Měřítko zobrazení zadávacích formulářů:"_cp, kZooms, 90);
  // The code of "jiné" is 1000, which does not fit into a byte, so the choice is kept as a word.
  ZoomSelection->IntType = TKXSelection::itWord;
  ZoomSelection->OnChangeData = [this](TKXSelection*, std::int32_t value, bool fromLoaded) {
    ZoomSelectionChangeData(value, fromLoaded);
  };
  // The edit has no caption of its own because it shares the row and the caption of the zoom list.
  ZoomIntEdit = page.Int("ZoomIntEdit", "Zoom", nullptr, 60);
  ZoomIntEdit->IntType = itWord;
  ZoomIntEdit->MinValue = 75;
  ZoomIntEdit->MaxValue = 150;
  ZoomIntEdit->move(ZoomSelection->geometry().right() + 8, ZoomSelection->y());
  // Gives back the height of the row that the edit took before it was moved up beside the list;
  // otherwise an empty row would remain below.
  page.Skip(-(ZoomIntEdit->height() + 6));
  ZoomLabel = page.Suffix("ZoomLabel", "%");
  ZoomIntEdit->OnChangeData = [this](TKXIntEdit*, std::int32_t value, bool fromLoaded) {
    ZoomIntEditChangeData(value, fromLoaded);
  };
  page.Check("KXCheckBox3", "MultipleUserData", "Používat samostatné adresáře s daty pro každého uživatele počítače"_cp);
  KXIntEdit5 = page.Int("KXIntEdit5", "Max RI", "Počet naposledy otevřených odhadů (1 až 20):"_cp);
  KXIntEdit5->IntType = itWord;
  KXIntEdit5->MinValue = 1;
  KXIntEdit5->MaxValue = 20;
  KXIntEdit5->OnChangeData = [](TKXIntEdit*, std::int32_t value, bool) { KXIntEdit5ChangeData(value); };
  page.Suffix("KXLabel9", "(zobrazení v menu Soubor)"_cp);

  page.Section("Ostatní"_cp);
  page.Check("KXCheckBox4", "Check close program", "Upozornění při zavírání programu Taxarou"_cp);
  page.Check("KXCheckBox6", "Check close odhad", "Upozornění při zavírání odhadu"_cp);
  page.Check("KXCheckBox12", "HS_Sort_Lastname", "HS řazení vlastníků abecedně na LV"_cp);
  page.Check("KXCheckBox13", "SRealityDownloadFotos",
             "SReality - zobrazit tlačítko pro stažení celé galerie fotek (navyšší se tím velikost odhadu)"_cp);
  Finish(page, 660);
}

// The interval stays in use when auto-save is off, then for the backup copy, so only its caption
// changes. The question about the file name makes sense only with auto-save and is hidden without
// it.
void TFProgramOptionsFrame::KXCheckBox7ChangeData(bool value) {
  KXCheckBox9->setVisible(value);
  IntervalCaption->SetText(value ? "Interval automatického ukládání souboru:"_cp
                                 : "Interval vytváření záložní bezpečnostní kopie:"_cp);
}

// The interval and the number of recent files take effect at once, also from loading, and stay
// even when the dialog is cancelled.
void TFProgramOptionsFrame::KXDoubleEdit1ChangeData(double minutes) { ApplyAutoSaveInterval(minutes); }

// The edit's range of 1 to 20 fits the narrower type; a value above 65535 would wrap in the cast.
void TFProgramOptionsFrame::KXIntEdit5ChangeData(std::int32_t count) { ApplyMaxRecentFiles(std::uint16_t(count)); }

// A fixed choice is written to the record as a percentage, so code 2 stores 150. "jiné" only
// reveals the edit and its label and leaves the stored zoom as it is, which gives the user the
// last percentage to start from.
void TFProgramOptionsFrame::ZoomSelectionChangeData(std::int32_t value, bool fromLoaded) {
  // The cast turns a negative code into a huge one, which is neither "jiné" nor an index of the
  // table, so it changes nothing below.
  const bool other = std::uint32_t(value) == kOtherZoomChoice;
  ZoomIntEdit->setVisible(other);
  ZoomLabel->setVisible(other);
  if (other) return;
  if (const std::uint16_t zoom = ZoomOfChoice(std::uint32_t(value))) {
    GetDataObject()->SetWord("Zoom", zoom);
    // The edit is hidden at this point but has to follow the record, or it would show an old
    // percentage when "jiné" is chosen next.
    ZoomIntEdit->GetData();
    if (!fromLoaded) ApplyFormZoom(zoom);
  }
}

void TFProgramOptionsFrame::ZoomIntEditChangeData(std::int32_t value, bool fromLoaded) {
  // A loaded value is in the record already. Returning here also keeps the GetData below from
  // running the handler's work again should it report its own load as a change.
  if (fromLoaded) return;
  // The clamped number is what gets stored and applied, so 80 becomes 100; the edit is then read
  // again to show it.
  const std::uint16_t zoom = ClampTypedZoom(value);
  GetDataObject()->SetWord("Zoom", zoom);
  ZoomIntEdit->GetData();
  ApplyFormZoom(zoom);
}
