/*
 * Builds the access block of the findings page and reacts to its input: check boxes for the kind
 * of access, two sheets of access parcels and a comment text. Both sheets refer to the same parcel
 * list, so they are two views of one set of records. Sheet events find the parcel record by its
 * row and pass it to the parcel rules, which decide about cells and verification. A change of the
 * access kind runs from the stored bit mask to the comment row and the layout, and on a user's
 * change also to the collateral condition of the appraisal.
 */
#include "appraisal/sections/forms/NalezFrame.h"

#include "appraisal/sections/findings/AccessParcels.h"
#include "appraisal/sections/findings/ParcelVerification.h"
#include "appraisal/sections/forms/FormRows.h"
#include "framework/controls/MessageWindow.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "core/errors/KXExceptionReport.h"
#include "core/text/Validators.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/overview/CollateralSuitability.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/records/ReviewRecords.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// Pixels. The boxes start at 6 + 270 = 276, and the help button sits at 270 - 22 = 248, just left
// of them.
constexpr int kAccessCaptionWidth = 270;
constexpr int kAccessWidth = 900;
constexpr int kAccessSheetHeight = 110;

struct AccessColumnDesign {
  const char* reference;
  const char* caption;
  TGridColumnType type;
  int width;
};

void AddAccessColumn(TKXSheet& sheet, const AccessColumnDesign& design) {
  TGridColumn* column = sheet.Columns.Add();
  column->Name = design.reference;
  column->SetCaption(design.caption);
  column->SetReference(design.reference);
  column->SetColumnType(design.type);
  // A column is at least as wide as its heading in the sheet's heading font (the desktop's).
  const int headingWidth = QFontMetrics(sheet.GetHeaderFont()).horizontalAdvance(AnsiToQString(design.caption)) + 6;
  // The 6 extra pixels keep the heading off the column edge: a heading measuring 130 in a column
  // designed for 120 gives a width of 136, while one measuring 50 leaves it at 120.
  column->SetWidth(std::max(design.width, headingWidth));
}

// The row is made 4 pixels higher than the sheet, 114 against 110, which leaves a gap to whatever
// is stacked below.
TKXSheet* AccessSheet(QWidget* row, const char* name) {
  auto* sheet = new TKXSheet(row);
  sheet->setObjectName(name);
  sheet->Reference = "Pristupove pozemky";
  sheet->setGeometry(6, 0, kAccessWidth, kAccessSheetHeight);
  row->resize(row->width(), kAccessSheetHeight + 4);
  return sheet;
}

// Turns a sheet row into its parcel record. The result is null without a data object or list, for
// a row outside the list, and for an item of another type, so callers check it before use. The
// range check comes before the cast to 16 bits, which would turn -1 into 65535.
TKXDataObject* AccessLine(TKXSheet& sheet, int row) {
  TKXDataObject* data = sheet.SheetDataObject();
  TKXList* list = data ? data->GetList("Pristupove pozemky") : nullptr;
  if (!list || row < 0 || row >= list->GetCount()) return nullptr;
  return dynamic_cast<TKXDataObject*>(list->GetItem(std::uint16_t(row)));
}

// A missing template of the condition is reported; the findings stay as they are.
void AddAccessCondition(TKXReview& appraisal) {
  try {
    AddSuitabilityCondition(appraisal, skAccess);
  } catch (const Exception& fault) {
    ShowExceptionMessage(fault);
  }
}

// Gives 0 when there is no appraisal or it has no deeds object, so a new parcel can be started in
// either case.
std::uint32_t AccessAreaCode(TKXReview* appraisal) {
  TKXDataObject* deeds = appraisal ? appraisal->GetRootData().GetDataObject("Listy vlastnictvi") : nullptr;
  return deeds ? deeds->GetDword("KU code") : 0;
}

}  // namespace

void TFNalezFrame::BuildAccess() {
  TFormRows rows(kAccessCaptionWidth, kAccessWidth);
  AccessBlock = rows.Group(this, "AccessBlock");
  blocks_.push_back(AccessBlock);
  AccessBoxes = rows.Bits("Access", "Druh pristupu", "Přístup a příjezd k pozemku:"_cp,
                          {"z veřejné komunikace"_cp, "přes vlastní pozemky"_cp, "zajištěn věcným břemenem"_cp,
                           "jiné zajištění přístupu k pozemkům"_cp, "právně nezajištěn"_cp});
  // The longer captions need a line each.
  for (std::size_t line = 0; line < AccessBoxes.size(); ++line)
    AccessBoxes[line]->setGeometry(6 + kAccessCaptionWidth, int(line) * (DefaultControlHeight + 3), 400, DefaultControlHeight);
  // Five boxes on lines of their own need five line heights. This has to happen while the row of
  // the boxes is still the current one, before the next heading is added.
  rows.CurrentRow()->resize(rows.CurrentRow()->width(), int(AccessBoxes.size()) * (DefaultControlHeight + 3));
  auto* help = new TKXButton(rows.CurrentRow());
  help->setObjectName("AccessHelp");
  help->SetCaption("?");
  help->setToolTip(AnsiToQString("Podmínky platnosti tržní hodnoty"_cp));
  help->setGeometry(kAccessCaptionWidth - 22, 0, DefaultControlHeight, DefaultControlHeight);
  help->OnClick = [this](TKXWinControl*) { ShowHelpText("help001.rtf", "Přístup a příjezd k pozemku"_cp); };
  HelpIcons.push_back(help);
  // Starts at 1: the first box, access from a public road, gets no handler here, so ticking it
  // does not by itself run AccessKindChanged.
  for (std::size_t bit = 1; bit < AccessBoxes.size(); ++bit)
    AccessBoxes[bit]->OnChangeData = [this](TKXCheckBox*, bool, bool fromLoaded) { AccessKindChanged(fromLoaded); };
  rows.Heading("AccessParcelsHeading", "Přístup a příjezd přes pozemky"_cp);
  BuildAccessSheets(rows);
  RichTextRow(rows, "AccessComment", "Druh pristupu popis", "Komentář k zajištění přístupu a příjezdu"_cp, 700);
  // Taken right after the rich text is built, because CurrentRow moves on with each added row.
  // AccessKindChanged shows and hides this row.
  AccessCommentRow = rows.CurrentRow();
}

void TFNalezFrame::BuildAccessSheets(TFormRows& rows) {
  rows.Row("PlainSheetRow");
  PlainSheet = AccessSheet(rows.CurrentRow(), "PlainSheet");
  for (const AccessColumnDesign& design : {AccessColumnDesign{"Parcelni cislo", "Parcelní číslo"_cp, gctEdit, 150},
                                           AccessColumnDesign{"Druh poz", "Druh pozemku", gctStatic, 200},
                                           AccessColumnDesign{"Vlastnik", "Vlastník pozemku/komunikace"_cp, gctEdit, 380}})
    AddAccessColumn(*PlainSheet, design);

  rows.Row("VerifiedSheetRow");
  VerifiedSheet = AccessSheet(rows.CurrentRow(), "VerifiedSheet");
  // The order is binding: the handlers below compare the column number with the apc constants, and
  // the settings after the loop use plain indexes, such as 3 for the area code and 8 for the
  // button. A column inserted in the middle shifts both.
  const AccessColumnDesign columns[] = {
      {"PCKmen", "Parcelní číslo"_cp, gctEdit, 80},        {"", "/", gctStatic, 12},
      {"PCPoddeleni", "PČ poddělení"_cp, gctEdit, 90},     {"KU code", "kód k.ú."_cp, gctStatic, 60},
      {"DruhPozemku", "Druh pozemku", gctEdit, 95},       {"ZpusobVyuziti", "Způsob využití"_cp, gctEdit, 95},
      {"Vlastnik", "Vlastník pozemku/komunikace"_cp, gctEdit, 120}, {"IsValidated", "Ověřeno"_cp, gctCheck, 60},
      {"", "", gctButton, 80},                             {"IsManual", "Manuálně"_cp, gctCheck, 65},
  };
  for (const AccessColumnDesign& design : columns) AddAccessColumn(*VerifiedSheet, design);
  VerifiedSheet->Columns[0]->HeaderColSpan = 1;
  VerifiedSheet->Columns[1]->StaticText = "/";
  // The area code is an identifier, not a quantity, so its digits are not grouped.
  VerifiedSheet->Columns[3]->UseNrSeparator = false;
  // A parcel added before the deeds name a cadastral area has none, not 4294967295.
  VerifiedSheet->Columns[3]->AllowedNaN = true;
  // The verified tick is display only; the user cannot set it by hand.
  VerifiedSheet->Columns[7]->Enabled = false;
  VerifiedSheet->Columns[8]->StaticText = "Ověřit v KN"_cp;
  VerifiedSheet->ExtraLineText = "Přidat další pozemek ..."_cp;
  VerifiedSheet->OnLineInserted = [this](TSheetModel*, TKXDataObject* line, TKXDataObject*, int) {
    if (line) StartAccessParcel(*line, AccessAreaCode(Appraisal()));
  };
  // Only the two parts of the parcel number are checked, each by its own validator; for other
  // columns the result stays as the sheet passed it in.
  VerifiedSheet->OnValidateField = [](TKXWinControl*, int col, int, const void* value, const AnsiString&, TKXString& message,
                                      bool& result) {
    const char* text = static_cast<const char*>(value);
    if (col == apcStem) result = ValidateStringPNUM5(text, message);
    if (col == apcSubdivision) result = ValidateStringPNUM3(text, message);
  };
  VerifiedSheet->OnDataChanged = [this](TSheetModel*, int row, int col, const AnsiString&) {
    TKXDataObject* line = AccessLine(*VerifiedSheet, row);
    if (!line) return;
    AccessParcelCellChanged(*line, col);
    if (col == apcManual) VerifiedSheet->Refresh();
  };
  VerifiedSheet->OnEditControlEnable = [this](TSheetSender, int row, int col, const AnsiString&, eEnableCell& enabled) {
    TKXDataObject* line = AccessLine(*VerifiedSheet, row);
    if (!line || (col != apcLandKind && col != apcLandUse && col != apcVerify)) return;
    // A refused button is disabled, while a refused text cell becomes read-only. Columns other
    // than these three keep the state the sheet proposes.
    enabled = AccessParcelCellEnabled(*line, col) ? ecEnabled : (col == apcVerify ? ecDisabled : ecReadOnly);
  };
  VerifiedSheet->OnButtonClick = [this](TSheetModel*, int row, int col, const AnsiString&) {
    if (col == apcVerify) VerifyLine(row);
  };
}

// The disabled sheet doubles as a busy mark: a second call during a running verification returns
// at once.
void TFNalezFrame::VerifyLine(int row) {
  TKXDataObject* line = AccessLine(*VerifiedSheet, row);
  if (!line || !VerifiedSheet->isEnabled()) return;
  // The cadastre and its viewer answer slowly; nothing of the page may change meanwhile.
  VerifiedSheet->setEnabled(false);
  AnsiString error;
  bool verified = false;
  {
    // The inner scope closes the waiting window and ends its wait cursor before the message box
    // below can open.
    MessageWindow waiting("Ověřuji parcelu v katastru nemovitostí ..."_cp, Qt::WaitCursor);
    waiting.Show();
    verified = VerifyAccessParcel(*line, *OptionGroup(ogBrowser), error);
  }
  VerifiedSheet->setEnabled(true);
  // A failure without an error text stays silent; the sheet is repainted in either case.
  if (!verified && !error.empty()) ShowMessageBox(error, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
  VerifiedSheet->Refresh();
}

// The comment row and the layout follow the stored mask on loading too; the condition is touched
// only after a change by the user, so opening an appraisal neither asks the question nor removes
// anything.
void TFNalezFrame::AccessKindChanged(bool fromLoaded) {
  TKXDataObject* data = Findings();
  if (!data) return;
  const std::uint32_t kinds = data->GetDword("Druh pristupu");
  // Visibility is set before Relayout, which stacks only what is visible.
  AccessCommentRow->setVisible(AccessCommentShown(kinds));
  Relayout();
  TKXReview* appraisal = Appraisal();
  if (fromLoaded || !appraisal) return;
  const std::uint8_t mode = MethodologyRecapitulationFlags(std::int16_t(methodologyCode_))->commentHeading;
  // The step depends on the methodology's mode and the access mask together. An offered condition
  // is added only after a Yes; any other answer leaves the appraisal unchanged.
  switch (AccessConditionStep(mode, kinds)) {
    case TAccessConditionStep::offer:
      if (ShowMessageBox("Chcete přidat podmínku vhodnost zástavy \"Zajištění přístupu\" na kartu Rekapitulace?"_cp,
                         "Dotaz", MB_YESNO | MB_ICONQUESTION) == IDYES)
        AddAccessCondition(*appraisal);
      break;
    case TAccessConditionStep::remove:
      RemoveSuitabilityConditions(*appraisal, skAccess, "\"Zajištění přístupu\""_cp);
      break;
    case TAccessConditionStep::none: break;
  }
}
