/*
 * Builds and drives the page on which construction costs are assessed: the client's figures, the
 * appraiser's estimate, the recommended amounts and the building-law regime. The constructor
 * creates four groups of named rows bound to items of the assessment record, and later code finds
 * rows by those names. A user's change usually goes through Recompute, which calculates on the
 * record, refreshes the controls and lays the page out again; changes that come from loading do
 * not calculate. LayOutPage asks layout rules what is visible and editable for the stored
 * construction type and building class, then stacks the groups.
 */
#include "PosouzeniNakladu.h"

#include "FormRows.h"
#include "PPTHEdit.h"

#include "appraisal/sections/cost/ConstructionLines.h"
#include "appraisal/sections/cost/CostAssessment.h"
#include "appraisal/sections/cost/CostAssessmentChoices.h"
#include "appraisal/sections/cost/CostAssessmentLayout.h"
#include "appraisal/sections/cost/CostAssessmentTables.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetFollowers.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QAction>
#include <QFont>
#include <QMenu>
#include <QPalette>

#include <memory>

namespace {

// Controls start at 6 + 390 = 396, behind the caption column. An amount is 130 wide and its unit
// label 24, so a further control in the same row starts at 396 + 130 + 34 = 560.
constexpr int kCostCaptionWidth = 390;
constexpr int kCostRowsWidth = 920;
constexpr int kCostAmountWidth = 130;
constexpr int kCostTextHeight = 90;
// The construction type before anything is chosen; StoredType also gives it when there is no
// assessment.
constexpr std::uint8_t kCostNotChosen = 255;

// The entry with kSelItemEnd closes the table; loops over such tables stop there, so it must stay
// last.
const SelItem kYesNoItems[] = {
    {1, "ANO", nullptr, kSelItemNoImage},
    {0, "NE", nullptr, kSelItemNoImage},
    {kSelItemEnd, nullptr, nullptr, kSelItemNoImage},
};

// Null is accepted because Panel gives null for a name the page does not have.
void ShowPanel(QWidget* panel, bool shown) {
  if (panel) panel->setVisible(shown);
}

void SetEditable(TKXDoubleEdit* edit, bool editable) {
  if (edit) edit->SetReadOnly(!editable);
}

// A selection is disabled as well as made read-only, while an amount above is only made read-only.
// There is no null check here, so the choice must exist.
void SetEditable(TKXSelection* choice, bool editable) {
  choice->ReadOnly = !editable;
  choice->setEnabled(editable);
}

// The reference doubles as the column's name, which is how ColumnNamed finds it again. The column
// is returned so that the caller can add decimals, limits or a fixed text.
TGridColumn* SheetColumn(TKXSheet* sheet, const char* reference, const char* caption, int width,
                         TGridColumnType type = gctAuto) {
  TGridColumn* column = sheet->Columns.Add();
  column->SetReference(reference);
  column->SetColumnType(type);
  column->SetWidth(width);
  column->Name = reference;
  column->SetCaption(caption);
  return column;
}

// Null when no column has the name; the callers test for it before they touch the column.
TGridColumn* ColumnNamed(TKXSheet* sheet, const char* name) {
  for (int i = 0; i < sheet->Columns.Count(); ++i)
    if (sheet->Columns[i]->Name == name) return sheet->Columns[i];
  return nullptr;
}

// Writes the text of the chosen code beside the code, as the report shows it.
void StoreChoiceText(TKXDataObject* assessment, const char* item, const SelItem* items, std::int32_t value) {
  // Without an assessment nothing is written. A value that is not in the table leaves the
  // previously stored text as it was.
  if (!assessment) return;
  for (const SelItem* choice = items; choice->id != kSelItemEnd; ++choice)
    if (std::int32_t(choice->id) == value) assessment->SetString(item, choice->text);
}

// False as well when the program's option group is not available.
bool InternalUser() {
  TKXDataObject* program = OptionGroup(ogProgram);
  return program && program->GetBool("IsInterni");
}

}  // namespace

TFPosouzeniNakladu::TFPosouzeniNakladu(QWidget* owner) : TKXRiiFrame(owner) {
  setObjectName("FPosouzeniNakladu");
  document_ = FindDocumentContext(owner);
  // The codes come before the controls are built and loaded, because the handlers that run on
  // loading use the building class and the methodology group.
  ReadCodes();
  priceMenu_ = new QMenu(this);
  priceMenu_->setObjectName("PriceMenu");
  // A first entry only; FillPriceMenu clears the menu before it is opened for a green line.
  priceMenu_->addAction("Test");
  BuildClientPart();
  BuildEstimatePart();
  BuildRecommendationPart();
  BuildBuildingLawPart();
  Loaded();
  if (document_ && Assessment()) {
    // Preparing the report data prepares and computes the assessment among the rest.
    std::unique_ptr<TKXBasic> reportData(document_->PrepareReportData());
    // Runs after Loaded has filled the controls, so RefreshControls has to bring the prepared
    // values back into them.
    PreparePosouzeniNakladu(*document_, *Assessment());
    RefreshControls();
  }
  LayOutPage();
}

TFPosouzeniNakladu::~TFPosouzeniNakladu() = default;

// Looks through all descendants, not just rows: single labels such as SvepomociDokonceni are found
// the same way. An unknown name gives null.
QWidget* TFPosouzeniNakladu::Panel(const char* name) const { return findChild<QWidget*>(name); }

// Takes the two codes that steer the layout from the title page. Without a document they keep the
// values they had. It is called again before later decisions, since the title page may have
// changed after the page was built.
void TFPosouzeniNakladu::ReadCodes() {
  if (!document_) return;
  TKXDataObject& root = document_->GetRootData();
  buildingClass_ = BuildingStateClass(root.GetDword("Titulni strana.Typ stavby"));
  // The stored double word is cut to 16 bits and read as signed, so 65535 becomes -1, before the
  // group is looked up.
  methodologyGroup_ =
      std::uint16_t(MethodologyGroup(std::int16_t(std::uint16_t(root.GetDword("Titulni strana.Metodika")))));
}

std::uint8_t TFPosouzeniNakladu::StoredType() const {
  return Assessment() ? Assessment()->GetByte("Typ konstrukce") : kCostNotChosen;
}

// Puts a bound amount and its unit label into an existing row; a null unit means Kč. The edit
// covers 396 to 525, so the label starts at 525 + 5 = 530 and ends before the 560 at which a
// second control of the row begins.
TKXDoubleEdit* TFPosouzeniNakladu::Amount(QWidget* row, const char* name, const char* reference, const char* unit) {
  // A caption too long for its column took a line of its own above the controls.
  const auto* caption = row->findChild<TKXLabel*>(row->objectName() + "Caption");
  const int top = caption && caption->width() > kCostCaptionWidth ? DefaultControlHeight : 0;
  auto* edit = new TKXDoubleEdit(row);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->DecimalPlaces = 2;
  edit->allowedNaN = true;
  edit->setGeometry(6 + kCostCaptionWidth, top, kCostAmountWidth, DefaultControlHeight);
  auto* label = new TKXLabel(row);
  label->setObjectName(QString::fromLatin1(name) + "Unit");
  label->SetText(unit ? unit : "Kč"_cp);
  label->setGeometry(edit->geometry().right() + 5, top, 24, DefaultControlHeight);
  return edit;
}

// Creates the client's rows first and connects the handlers at the end, when the controls they
// refer to exist. What is shown at first matters little, because LayOutPage and UpdateFromData
// decide the visibility of the variable rows.
void TFPosouzeniNakladu::BuildClientPart() {
  TFormRows rows(kCostCaptionWidth, kCostRowsWidth);
  clientGroup_ = rows.Group(this, "KlientGroup");
  clientHeading_ = rows.Heading("KlientHeading", "Způsob stanovení nákladů na výstavbu/rekonstrukci"_cp);
  typKonstrukce_ = rows.Choice("TypKonstrukce", "Typ konstrukce", "Způsob stanovení nákladů:"_cp, 300);
  help038_ = rows.ButtonBeside("Help038", "?");
  help038_->setToolTip(AnsiToQString("Podmínky platnosti tržní hodnoty"_cp));
  allowCompletion_ = rows.Check("IsAllowedRozestavenost", "IsAllowedRozestavenost",
                                "Umožnit zadat rozestavěnost konstrukcí"_cp);
  rows.Row("SazbaDPHRow", "Sazba DPH:");
  TKXDoubleEdit* rate = Amount(rows.CurrentRow(), "SazbaDPH", "SazbaDPH", "%");
  rate->MaxValue = 100;
  rows.Choice("TypBourani", "Typ bourani", "Způsob stanovení bouracích prací:"_cp, 300)->SetParams(TypBouraniItems);
  rows.Row("CenaBouraniKlientaRow", "Náklady na bourací práce předložené klientem:"_cp);
  clientDemolition_ = Amount(rows.CurrentRow(), "CenaBouraniKlienta", "Cena bourani klienta", nullptr);
  // The net amount shares the row with the gross one and starts hidden; ShowClientCostPanels shows
  // it when the layout asks for it.
  clientDemolitionNet_ = new TKXDoubleEdit(rows.CurrentRow());
  clientDemolitionNet_->setObjectName("CenaBouraniKlientaBezDPH");
  clientDemolitionNet_->Reference = "Cena bourani klienta bez DPH";
  clientDemolitionNet_->DecimalPlaces = 2;
  clientDemolitionNet_->setGeometry(6 + kCostCaptionWidth + kCostAmountWidth + 34, 0, kCostAmountWidth,
                                    DefaultControlHeight);
  clientDemolitionNet_->hide();

  rows.Row("LinesRow");
  lines_ = new TKXSheet(rows.CurrentRow());
  lines_->setObjectName("LinesSheet");
  // Only the starting list: TypKonstrukceChangeData rebinds the sheet to "Automaticke Vybaveni"
  // for type 3 and back for types 4 and 6.
  lines_->Reference = "Manualni Vybaveni";
  lines_->setGeometry(6, 0, kCostRowsWidth, 150);
  // The order of these columns matters, because the OnDataChanged handler below tells them apart
  // by number.
  SheetColumn(lines_, "Konstrukce", "Konstrukce", 200);
  SheetColumn(lines_, "Popis", "Popis", 230);
  SheetColumn(lines_, "CenaBezDPH", "Cena bez DPH", 110)->DblDecimalPlaces = 2;
  SheetColumn(lines_, "Cena", "Cena", 110)->DblDecimalPlaces = 2;
  SheetColumn(lines_, "Kc", "", 30, gctStatic)->StaticText = "Kč"_cp;
  TGridColumn* completion = SheetColumn(lines_, "Rozestavenost", "Rozestavěnost"_cp, 100);
  completion->DblDecimalPlaces = 2;
  completion->SetMaxValue(100);
  rows.CurrentRow()->resize(rows.CurrentRow()->width(), 154);
  // When the sheet grows or shrinks, the row follows and the page is stacked again, so the rows
  // below do not overlap it.
  FollowSheetHeight(rows.CurrentRow(), lines_, [this] { LayOutPage(); });
  rows.Row("LinesButtonsRow");
  transfer_ = new TKXButton(rows.CurrentRow());
  transfer_->setObjectName("TransferButton");
  transfer_->SetCaption("Přenést tabulku konstrukcí z věcné hodnoty"_cp);
  transfer_->setGeometry(6, 0, 330, DefaultControlHeight);
  auto* prefill = new TKXButton(rows.CurrentRow());
  prefill->setObjectName("PrefillButton");
  prefill->SetCaption("Předvyplnit tabulku konstrukcí"_cp);
  prefill->setGeometry(346, 0, 260, DefaultControlHeight);

  rows.Row("CNKlientaRow", "Celkové náklady předložené klientem:"_cp);
  clientTotal_ = Amount(rows.CurrentRow(), "CNKlienta", "CN klienta", nullptr);
  // Read-only: the percentage is shown beside the client's total and cannot be typed.
  completionPercent_ = new TKXDoubleEdit(rows.CurrentRow());
  completionPercent_->setObjectName("CelkovaRozestavenost");
  completionPercent_->Reference = "Celkova rozestavenost";
  completionPercent_->DecimalPlaces = 2;
  completionPercent_->SetReadOnly(true);
  completionPercent_->setGeometry(6 + kCostCaptionWidth + kCostAmountWidth + 34, 0, 70, DefaultControlHeight);
  rows.Row("NRKlientaRow", "Náklady na dokončení:"_cp);
  // Kept because UpdateFromData replaces this caption with the wording for the property type.
  clientCompletionCaption_ = rows.CurrentRow()->findChild<TKXLabel*>("NRKlientaRowCaption");
  clientCompletion_ = Amount(rows.CurrentRow(), "NRKlienta", "NR klienta", nullptr);
  clientCompletionCheck_ = new TKXCheckBox(rows.CurrentRow());
  clientCompletionCheck_->setObjectName("IsNakladyManual");
  clientCompletionCheck_->Reference = "IsNakladyManual";
  clientCompletionCheck_->SetText("Stanovit náklady na dokončení z rozestavěnosti"_cp);
  clientCompletionCheck_->TextAlignment = taRight;
  clientCompletionCheck_->setGeometry(6 + kCostCaptionWidth + kCostAmountWidth + 34, 0, 340, DefaultControlHeight);

  rows.Choice("VelkaRenovace", "VelkaRenovace", "Větší změna dokončené budovy:"_cp, 120)->SetParams(kYesNoItems);
  rows.ButtonBeside("Help041", "?")->setToolTip(AnsiToQString("Podmínky platnosti tržní hodnoty"_cp));
  rows.Heading("GreenHeading", "Konstrukce pro posouzení \"Hypotéky pro budoucnost\""_cp);
  rows.Row("GreenRow");
  green_ = new TKXSheet(rows.CurrentRow());
  green_->setObjectName("GreenSheet");
  green_->Reference = "Manualni Vybaveni ZH";
  green_->setGeometry(6, 0, kCostRowsWidth, 150);
  // The names of the green constructions are fixed; the user fills in the description and the
  // price, or takes the price over with the button column.
  SheetColumn(green_, "Konstrukce", "Konstrukce", 240)->Enabled = false;
  SheetColumn(green_, "Popis", "Popis", 250);
  SheetColumn(green_, "Cena", "Cena", 110)->DblDecimalPlaces = 2;
  SheetColumn(green_, "Kc", "", 30, gctStatic)->StaticText = "Kč"_cp;
  SheetColumn(green_, "Prevzit", "Převzít z rozpočtu"_cp, 150, gctButton)->StaticText = "Převzít z rozpočtu"_cp;
  rows.CurrentRow()->resize(rows.CurrentRow()->width(), 154);
  FollowSheetHeight(rows.CurrentRow(), green_, [this] { LayOutPage(); });
  rows.Check("IsZelenejsiHypo", "IsZelenejsiHypo", "Rekonstrukce splňuje podmínky \"Hypotéky pro budoucnost\""_cp)
      ->setEnabled(false);
  rows.Row("CNKlientaZHRow", "Celkové náklady splňující podmíny Hypotéky pro budoucnost:"_cp);
  Amount(rows.CurrentRow(), "CNKlientaZH", "CN klienta ZH", nullptr)->SetReadOnly(true);
  rows.Row("BuildingsRow", "Stanovené náklady na rekonstrukci se vztahují k následujícím stavbám"_cp);
  buildings_ = new TKXSheet(rows.CurrentRow());
  buildings_->setObjectName("BuildingsSheet");
  buildings_->Reference = "StavbyVRekonstrukci";
  // The sheet starts one control height down, below the caption, so the row is made
  // DefaultControlHeight + 94 high to hold both.
  buildings_->setGeometry(6, DefaultControlHeight, 420, 90);
  SheetColumn(buildings_, "StavbaLVIndex", "Stavba", 400, gctSelection);
  rows.CurrentRow()->resize(rows.CurrentRow()->width(), DefaultControlHeight + 94);
  FollowSheetHeight(rows.CurrentRow(), buildings_, [this] { LayOutPage(); });

  typKonstrukce_->OnCanChange = [this](TKXSelection*, std::int32_t v, bool& can) { TypKonstrukceCanChange(v, can); };
  typKonstrukce_->OnChangeData = [this](TKXSelection*, std::int32_t, bool loading) { TypKonstrukceChangeData(loading); };
  help038_->OnClick = [this](TKXWinControl*) { Help038Click(); };
  findChild<TKXButton*>("Help041")->OnClick = [this](TKXWinControl*) { Help041Click(); };
  transfer_->OnClick = [this](TKXWinControl*) { TransferClick(); };
  prefill->OnClick = [this](TKXWinControl*) { PrefillClick(); };
  // The lines are renumbered before the calculation. The list is taken through the sheet's current
  // reference, so the one on screen is renumbered, be it the manual or the automatic one.
  lines_->OnLineInserted = [this](TSheetModel*, TKXDataObject*, TKXDataObject*, int) {
    RenumberConstructionLines(Assessment()->GetList(lines_->Reference.c_str()));
    Recompute(false, false);
  };
  lines_->OnLineDeleted = [this](TSheetModel*, int, TKXDataObject*) {
    RenumberConstructionLines(Assessment()->GetList(lines_->Reference.c_str()));
    Recompute(false, false);
  };
  for (TKXSheet* sheet : {lines_, green_}) {
    sheet->OnDataChanged = [this](TSheetModel*, int, int col, const AnsiString&) {
      // Counted from 0 in the order of creation, 2 to 5 in the lines sheet are CenaBezDPH, Cena,
      // Kc and Rozestavenost. Names and descriptions come before them and carry no amounts, so
      // editing them starts no calculation. A column added in front would shift this range.
      if (col >= 2 && col <= 5) Recompute(false, false);
    };
    sheet->OnValidateField = [](TKXWinControl*, int, int, const void* value, const AnsiString& reference,
                                TKXString& message, bool& result) {
      // The value is read as a double only for the completion column, so the reference must be
      // tested before the cast. A null value is accepted, and an empty refusal text means that the
      // value may stay.
      if (reference != "Rozestavenost" || !value) return;
      const AnsiString refusal = ConstructionCompletionRefusal(*static_cast<const double*>(value));
      if (refusal.empty()) return;
      message = refusal;
      result = false;
    };
  }
  // The set of green lines is fixed: the user can neither add nor remove any.
  green_->OnCanInsertLine = [](TSheetModel*, int, bool& can) { can = false; };
  green_->OnCanDeleteLine = [](TSheetModel*, int, bool& can) { can = false; };
  green_->OnButtonClick = [this](TSheetModel*, int row, int, const AnsiString&) { GreenButtonClick(row); };
  // Rebuilds the building choices each time the sheet asks for them. The items point into the
  // strings of buildingTexts_, so all the texts are collected before the first pointer is taken;
  // adding a string later could move them and leave the pointers dangling. Both vectors are
  // members because the sheet receives a bare pointer that has to outlive this call. Without a
  // document the list holds just the end entry.
  buildings_->OnSelectionSetParams = [this](TSheetSender, int, int, const AnsiString&, const SelItem*& params) {
    buildingTexts_.clear();
    buildingItems_.clear();
    if (document_)
      for (const ValuedBuildingChoice& choice : ValuedBuildingChoiceList(*document_, buildingClass_))
        buildingTexts_.push_back(choice.text);
    // Pairs each choice with its text by position, so both passes must see the same choices in the
    // same order.
    std::size_t i = 0;
    if (document_)
      for (const ValuedBuildingChoice& choice : ValuedBuildingChoiceList(*document_, buildingClass_))
        buildingItems_.push_back({std::uint32_t(choice.id), buildingTexts_[i++].c_str(), nullptr, kSelItemNoImage});
    buildingItems_.push_back({kSelItemEnd, nullptr, nullptr, kSelItemNoImage});
    params = buildingItems_.data();
  };
  // Runs on loading too, so the row is right from the start. The box is shown for the answer NE
  // (0), and then only if the green sheet's row is not hidden. isHidden looks at the row's own
  // state, so the test also works while the page itself is not on screen.
  findChild<TKXSelection*>("VelkaRenovace")->OnChangeData = [this](TKXSelection*, std::int32_t value, bool) {
    const bool green = value == 0;
    ShowPanel(Panel("IsZelenejsiHypoRow"), green && !Panel("GreenRow")->isHidden());
    if (!green && Assessment()) Assessment()->SetBool("IsZelenejsiHypo", false);
  };
  // A new VAT rate recalculates the gross prices of the manual lines from their net prices: with
  // 1000 net and a rate of 21, the gross price is 1000 * 121 * 0.01 = 1210. Lines with a net price
  // of 0 keep the gross price they have.
  rate->OnChangeData = [this](TKXDoubleEdit*, double value, bool loading) {
    if (loading || !Assessment()) return;
    ForEachRecord(Assessment()->GetList("Manualni Vybaveni"), [value](TKXDataObject* line) {
      const double net = line->GetDouble("CenaBezDPH");
      if (net != 0) line->SetDouble("Cena", net * (value + 100) * 0.01);
    });
    Recompute(false, false);
  };
  // Typed amounts are calculated without a layout pass beforehand; the check boxes and the
  // demolition choice below ask for one first, as they can change which fields are open.
  for (const char* name : {"CNKlienta", "NRKlienta", "CenaBouraniKlienta"})
    findChild<TKXDoubleEdit*>(name)->OnChangeData = [this](TKXDoubleEdit*, double, bool l) { Recompute(l, false); };
  clientDemolitionNet_->OnChangeData = [this](TKXDoubleEdit*, double, bool l) { Recompute(l, false); };
  for (TKXCheckBox* box : {allowCompletion_, clientCompletionCheck_})
    box->OnChangeData = [this](TKXCheckBox*, bool, bool l) { Recompute(l, true); };
  findChild<TKXSelection*>("TypBourani")->OnChangeData = [this](TKXSelection*, std::int32_t, bool l) {
    Recompute(l, true);
  };
}

// Builds the appraiser's own estimate. The whole group is shown or hidden by LayOutPage, and its
// captions are defaults that UpdateFromData may replace.
void TFPosouzeniNakladu::BuildEstimatePart() {
  TFormRows rows(kCostCaptionWidth, kCostRowsWidth);
  estimateGroup_ = rows.Group(this, "OdhadceGroup");
  estimateHeading_ = rows.Heading("OdhadceHeading", "Náklady na rekonstrukci odhadnuté odhadcem"_cp);
  rows.Row("OdhadceNoteRow");
  estimateNote_ = new TKXLabel(rows.CurrentRow());
  estimateNote_->setObjectName("OdhadceNote");
  estimateNote_->SetText(
      "Pozn.: náklady odhadované odhadcem se určují \"v dodavatelských cenách\" bez započtení svépomoci."_cp);
  estimateNote_->setGeometry(6, 0, kCostRowsWidth, DefaultControlHeight);
  rows.Row("CNOdhadceRow", "Celkové odhadované náklady na výstavbu:"_cp);
  estimateTotal_ = Amount(rows.CurrentRow(), "CNOdhadce", "CN odhadce", nullptr);
  auto* manualTotal = new TKXCheckBox(rows.CurrentRow());
  manualTotal->setObjectName("IsStanovitCelkoveNaklady");
  manualTotal->Reference = "IsStanovitCelkoveNaklady";
  manualTotal->SetText("Stanovit celkové náklady manuálně"_cp);
  manualTotal->TextAlignment = taRight;
  manualTotal->setGeometry(6 + kCostCaptionWidth + kCostAmountWidth + 34, 0, 340, DefaultControlHeight);
  rows.Row("NROdhadceRow", "Odhadované náklady na dokončení:"_cp);
  estimateCompletion_ = Amount(rows.CurrentRow(), "NROdhadce", "NR odhadce", nullptr);
  estimateCompletionCheck_ = new TKXCheckBox(rows.CurrentRow());
  estimateCompletionCheck_->setObjectName("IsStanovitNaklady");
  estimateCompletionCheck_->Reference = "IsStanovitNaklady";
  estimateCompletionCheck_->SetText("Stanovit náklady na dokončení z rozestavěnosti"_cp);
  estimateCompletionCheck_->TextAlignment = taRight;
  estimateCompletionCheck_->setGeometry(6 + kCostCaptionWidth + kCostAmountWidth + 34, 0, 340, DefaultControlHeight);
  rows.Row("CenaBouraniRow", "Cena bouracích prací:"_cp);
  Amount(rows.CurrentRow(), "CenaBourani", "Cena bourani", nullptr);
  rows.Row("NakladyStavbaRow", "Náklady na výstavbu hlavní stavby:"_cp);
  // This amount and the one for the other structures are display only, so they get no change
  // handler.
  Amount(rows.CurrentRow(), "NakladyStavba", "Naklady stavba", nullptr)->SetReadOnly(true);
  rows.Row("NakladyOstatniRow", "Náklady na výstavbu ostatních staveb:"_cp);
  Amount(rows.CurrentRow(), "NakladyOstatni", "Naklady ostatni", nullptr)->SetReadOnly(true);

  for (const char* name : {"CNOdhadce", "NROdhadce", "CenaBourani"})
    findChild<TKXDoubleEdit*>(name)->OnChangeData = [this](TKXDoubleEdit*, double, bool l) { Recompute(l, false); };
  for (TKXCheckBox* box : {manualTotal, estimateCompletionCheck_})
    box->OnChangeData = [this](TKXCheckBox*, bool, bool l) { Recompute(l, true); };
}

// Builds the minimal and recommended amounts in two columns, total and completion, with the
// choices that say how they were reached. The completion column can be hidden separately, which is
// why its controls are kept or named one by one.
void TFPosouzeniNakladu::BuildRecommendationPart() {
  TFormRows rows(kCostCaptionWidth, kCostRowsWidth);
  recommendationGroup_ = rows.Group(this, "DoporuceniGroup");
  wayOfWorks_ = rows.Choice("ZpusobProvedeni", "ZpusobProvedeni", "Způsob provedení výstavby:"_cp, 300);
  // ZpusobProvedeni is handled as a double word, unlike the construction type, which is stored as
  // a byte.
  wayOfWorks_->IntType = TKXSelection::itDWord;
  wayOfWorks_->SetParams(ZpusobProvedeniItems);
  rows.Row("StanovenaMiraRow", "Míra svépomoci stanovená odhadcem:"_cp);
  TKXDoubleEdit* selfHelp = Amount(rows.CurrentRow(), "StanovenaMira", "Stanovena mira", "%");
  selfHelp->MaxValue = 100;
  help039_ = new TKXButton(rows.CurrentRow());
  help039_->setObjectName("Help039");
  help039_->SetCaption("?");
  help039_->setToolTip(AnsiToQString("Podmínky platnosti tržní hodnoty"_cp));
  help039_->setGeometry(6 + kCostCaptionWidth + kCostAmountWidth + 34, 0, 24, DefaultControlHeight);
  rows.Row("HeadingsRow");
  // The third value is the column: 0 puts the heading at 396 and 1 at 396 + 130 + 40 = 566, which
  // is where the completion amounts below start. At 130 + 30 = 160 wide, the first heading ends 10
  // short of the second.
  for (const auto& [name, caption, left] : {std::tuple{"CelkoveLabel", "celkové náklady"_cp, 0},
                                            std::tuple{"DokonceniLabel", "náklady na dokončení"_cp, 1}}) {
    auto* label = new TKXLabel(rows.CurrentRow());
    label->setObjectName(name);
    label->SetText(caption);
    label->setGeometry(6 + kCostCaptionWidth + left * (kCostAmountWidth + 40), 0, kCostAmountWidth + 30,
                       DefaultControlHeight);
  }
  rows.Row("MiraRow", "Minimální odhadované náklady:"_cp);
  Amount(rows.CurrentRow(), "CNMira", "CN mira", nullptr)->SetReadOnly(true);
  minimalCompletion_ = new TKXDoubleEdit(rows.CurrentRow());
  minimalCompletion_->setObjectName("NRMira");
  minimalCompletion_->Reference = "NR mira";
  minimalCompletion_->DecimalPlaces = 2;
  minimalCompletion_->SetReadOnly(true);
  minimalCompletion_->setGeometry(6 + kCostCaptionWidth + kCostAmountWidth + 40, 0, kCostAmountWidth,
                                  DefaultControlHeight);
  rows.Row("DoporuceneRow", "Doporučené odhadované náklady:"_cp);
  recommendedTotal_ = Amount(rows.CurrentRow(), "CNDoporucene", "CN doporucene", nullptr);
  recommendedCompletion_ = new TKXDoubleEdit(rows.CurrentRow());
  recommendedCompletion_->setObjectName("NRDoporucene");
  recommendedCompletion_->Reference = "NR doporucene";
  recommendedCompletion_->DecimalPlaces = 2;
  recommendedCompletion_->setGeometry(6 + kCostCaptionWidth + kCostAmountWidth + 40, 0, kCostAmountWidth,
                                      DefaultControlHeight);
  // Below each recommended figure, what it includes unless a contractor builds.
  rows.Row("SvepomociRow");
  // Uses the same two column positions as the headings, so each note stands under its figure.
  for (const auto& [name, caption, column] : {std::tuple{"SvepomociCelkove", " (se započt. svépomoci)"_cp, 0},
                                              std::tuple{"SvepomociDokonceni", "(se započt. svépomoci)"_cp, 1}}) {
    auto* label = new TKXLabel(rows.CurrentRow());
    label->setObjectName(name);
    label->SetText(caption);
    label->setGeometry(6 + kCostCaptionWidth + column * (kCostAmountWidth + 40), 0, kCostAmountWidth + 30,
                       DefaultControlHeight);
  }
  wayOfRecommendation_ =
      rows.Choice("ZpusobStanoveni", "ZpusobStanoveni", "Doporučené odhadované náklady stanoveny:"_cp, 360);
  wayOfRecommendation_->IntType = TKXSelection::itDWord;
  wayOfRecommendation_->SetParams(ZpusobStanoveniItems);
  rows.Check("IsDoporuceneManual", "IsDoporuceneManual", "Nastavit způsob stanovení nákladů manuálně"_cp);
  relevance_ = rows.Choice("RelevantnostRozpoctu", "RelevantnostRozpoctu", "Relevantnost rozpočtu:"_cp, 300);
  relevance_->IntType = TKXSelection::itDWord;
  relevance_->SetParams(RelevantnostRozpoctuItems);
  relevanceCheck_ = rows.Check("IsRelevantnostRozpoctuManual", "IsRelevantnostRozpoctuManual",
                               "Nastavit relevantnost rozpočtu manuálně"_cp);
  rows.Heading("PosouzeniHeading", "Posouzení nákladů"_cp);
  rows.RichText("Zduvodneni", "Zduvodneni", "Stanovisko k rozpočtu a harmonogramu:"_cp,
                "Pozn.: není nutné vyplňovat dříve obvyklých 5 vět - program je generuje automaticky."_cp, kCostTextHeight);

  help039_->OnClick = [this](TKXWinControl*) { Help039Click(); };
  for (TKXSelection* choice : {wayOfWorks_, wayOfRecommendation_})
    choice->OnChangeData = [this](TKXSelection*, std::int32_t, bool l) { Recompute(l, true); };
  selfHelp->OnChangeData = [this](TKXDoubleEdit*, double, bool l) { Recompute(l, false); };
  // With way 3 and building class 3 the completion cost is kept equal to the total: typing 500000
  // stores 500000 in "NR doporucene" too, and GetData brings it into the neighbouring edit. In
  // other cases the two amounts are independent. Loading is skipped, so a stored completion cost
  // is not overwritten.
  recommendedTotal_->OnChangeData = [this](TKXDoubleEdit*, double value, bool loading) {
    if (loading || !Assessment()) return;
    if (Assessment()->GetDword("ZpusobStanoveni") == 3 && buildingClass_ == 3) {
      Assessment()->SetDouble("NR doporucene", value);
      recommendedCompletion_->GetData();
    }
  };
  findChild<TKXCheckBox*>("IsDoporuceneManual")->OnChangeData = [this](TKXCheckBox*, bool, bool l) {
    if (!l) LayOutPage();
  };
  // The text is stored beside the code only on a user's change; loading leaves the stored text
  // alone.
  relevance_->OnChangeData = [this](TKXSelection*, std::int32_t value, bool l) {
    if (!l) StoreChoiceText(Assessment(), "RelevantnostRozpoctu txt", RelevantnostRozpoctuItems, value);
  };
  // Ticking the box just lays the page out again and leaves the figures as they are. Unticking it
  // runs the calculation again.
  relevanceCheck_->OnChangeData = [this](TKXCheckBox*, bool value, bool l) {
    if (l) return;
    if (value)
      LayOutPage();
    else
      Recompute(false, true);
  };
}

// Builds the building-law part. Two of its rows depend on earlier answers: the permit question on
// the regime, and the date on the permit question.
void TFPosouzeniNakladu::BuildBuildingLawPart() {
  TFormRows rows(kCostCaptionWidth, kCostRowsWidth);
  lawGroup_ = rows.Group(this, "StavebniGroup");
  rows.Heading("StavebniHeading", "Posouzení režimu výstavby dle stavebního zákona"_cp);
  rows.RichText("Stanovisko", "Stanovisko",
                "Stanovisko odhadce k režimu provádění stavebních prací dle stavebního řádu (Stavební zákon)"_cp, nullptr,
                kCostTextHeight);
  stavebniRad_ = rows.Choice("StavebniRad", "StavebniRad", "Stavební práce budou dle stavebního řádu prováděny:"_cp, 330);
  stavebniRad_->IntType = TKXSelection::itDWord;
  stavebniRad_->SetParams(StavebniRadItems);
  permit_ = rows.Choice("StavebniPovoleniPredlozeno", "StavebniPovoleniPredlozeno", "Stavební povolení předloženo:"_cp,
                        120);
  permit_->IntType = TKXSelection::itDWord;
  permit_->SetParams(kYesNoItems);
  date_ = rows.Text("DatumZahajeniRizeni", "DatumZahajeniRizeni", "Datum zahájení řízení:"_cp, 120);
  // A null text is checked as an empty one. An empty refusal accepts the date; otherwise its text
  // becomes the message and the entry is rejected.
  date_->OnValidate = [](TKXStringEdit*, const char* text, TKXString& message, bool& result) {
    const AnsiString refusal = ProceedingsDateRefusal(text ? text : "");
    if (refusal.empty()) return;
    message = refusal;
    result = false;
  };
  // The text is stored only for a user's change, but the dependent rows are also set on loading,
  // or a stored answer would come up with the wrong rows.
  stavebniRad_->OnChangeData = [this](TKXSelection*, std::int32_t value, bool l) {
    if (!l) StoreChoiceText(Assessment(), "StavebniRad txt", StavebniRadItems, value);
    ShowBuildingLawFields(l);
  };
  permit_->OnChangeData = [this](TKXSelection*, std::int32_t, bool l) { ShowBuildingLawFields(l); };
}

// The permit row needs regime 2, and the date row needs regime 2 together with the permit answer
// ANO (1). With regime 2 and NE, the permit question shows without the date. Methodology groups
// without the detailed assessment leave before any row is touched. The page is laid out last,
// since the rows have moved.
void TFPosouzeniNakladu::ShowBuildingLawFields(bool) {
  if (!GroupHasTrait(TBankTrait::DetailedCostAssessment, methodologyGroup_) || !Assessment()) return;
  const bool permit = Assessment()->GetDword("StavebniRad") == 2;
  ShowPanel(Panel("StavebniPovoleniPredlozenoRow"), permit);
  ShowPanel(Panel("DatumZahajeniRizeniRow"), permit && Assessment()->GetDword("StavebniPovoleniPredlozeno") == 1);
  LayOutPage();
}

// Adapts the page to another property type, building type or methodology, taken from the arguments
// and not from the title page. Captions are replaced as a set, and only when the setup brings a
// client heading; otherwise the present ones stay.
void TFPosouzeniNakladu::UpdateFromData(std::uint16_t propertyType, std::uint8_t buildingType, std::uint8_t,
                                        std::uint16_t methodologyCode) {
  buildingClass_ = BuildingStateClass(buildingType);
  methodologyGroup_ = std::uint16_t(MethodologyGroup(std::int16_t(methodologyCode)));
  const std::int16_t type = std::int16_t(propertyType);
  const bool unitOverview = document_ && HasUnitOverview(document_->GetRootData());
  const CostAssessmentPageSetup setup = CostAssessmentSetup(
      PropertyTypeGroup(type), PropertySubjectCode(type), PropertyKindCode(type), buildingClass_, methodologyGroup_,
      unitOverview);
  if (!setup.clientHeading.empty()) {
    clientHeading_->SetText(setup.clientHeading);
    estimateHeading_->SetText(setup.appraiserHeading);
    clientCompletionCaption_->SetText(setup.clientCompletion);
    findChild<TKXLabel*>("NakladyStavbaRowCaption")->SetText(setup.mainBuilding);
    findChild<TKXLabel*>("NakladyOstatniRowCaption")->SetText(setup.otherStructures);
    findChild<TKXLabel*>("CNOdhadceRowCaption")->SetText(setup.appraiserTotal);
    findChild<TKXLabel*>("ZpusobProvedeniRowCaption")->SetText(setup.wayOfWorks);
  }
  // An empty note leaves both the text and the colour of the label unchanged.
  if (!setup.redNote.empty()) {
    estimateNote_->SetText(setup.redNote);
    QPalette palette = estimateNote_->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    estimateNote_->setPalette(palette);
  }
  help038_->setVisible(setup.helpButtons);
  help039_->setVisible(setup.helpButtons);
  ShowPanel(Panel("BuildingsRow"), setup.buildingsPanel);
  ShowPanel(Panel("VelkaRenovaceRow"), setup.largeChangePanel);
  // A first setting for the green rows: for types 3, 4 and 6 the LayOutPage below decides the
  // heading and the sheet again from the client layout, while the box and the total keep this
  // value.
  for (const char* green : {"GreenHeadingRow", "GreenRow", "IsZelenejsiHypoRow", "CNKlientaZHRow"})
    ShowPanel(Panel(green), setup.greenPanel);
  LayOutPage();
}

// Vetoes a construction type before it is stored. The rules see the new type, the methodology
// group, the identification mode and whether the method data SG_OBJEKTY exists. An empty refusal
// lets the change through; otherwise the user gets the reason and the old type stays. Without a
// document nothing is refused.
void TFPosouzeniNakladu::TypKonstrukceCanChange(std::int32_t value, bool& canChange) {
  if (!document_) return;
  const std::uint8_t mode = document_->GetRootData().GetByte("Listy vlastnictvi.Identifikace mode");
  const AnsiString refusal = ConstructionTypeRefusal(std::uint8_t(value), methodologyGroup_, mode,
                                                     document_->FindMethodData("SG_OBJEKTY", true) != nullptr);
  if (refusal.empty()) return;
  ShowMessageBox(refusal, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
  canChange = false;
}

// Follows a change of the construction type, on loading as well: renews the offered types, settles
// the stored one, binds the lines sheet to the matching list and lays out the page. The
// calculation runs only for a user's change.
void TFPosouzeniNakladu::TypKonstrukceChangeData(bool fromLoaded) {
  TKXDataObject* assessment = Assessment();
  if (!assessment) return;
  ReadCodes();
  typeCodes_ = ConstructionTypeChoices(methodologyGroup_, buildingClass_);
  typeItems_.clear();
  // The offered items follow the order of the permitted codes; a code with no entry in the full
  // table is dropped. The vector is a member because the selection is given a pointer into it, so
  // it must be handed over again after every rebuild.
  for (std::uint8_t code : typeCodes_)
    for (const SelItem* item = TypKonstrukceItems; item->id != kSelItemEnd; ++item)
      if (item->id == code) typeItems_.push_back(*item);
  typeItems_.push_back({kSelItemEnd, nullptr, nullptr, kSelItemNoImage});
  typKonstrukce_->SetParams(typeItems_.data());
  transfer_->hide();
  // Read before the type is settled, since settling may fill in a type that was not chosen; the
  // selection is then reloaded to show it.
  const bool unchosen = assessment->GetByte("Typ konstrukce") == kCostNotChosen;
  const std::uint8_t type = SettledConstructionType(*assessment, methodologyGroup_, buildingClass_, InternalUser());
  if (unchosen) typKonstrukce_->GetData();
  // The automatic lines are filled before the sheet is bound to them, so that GetData shows the
  // new content. The test of the reference skips this when the sheet already shows that list.
  // Types other than 3, 4 and 6 leave the binding alone.
  if (type == 3 && lines_->Reference != "Automaticke Vybaveni") {
    if (document_) FillAutomaticConstructionLines(*document_, *assessment);
    lines_->Reference = "Automaticke Vybaveni";
    lines_->GetData();
  } else if ((type == 4 || type == 6) && lines_->Reference != "Manualni Vybaveni") {
    lines_->Reference = "Manualni Vybaveni";
    lines_->GetData();
  }
  // Only type 4 offers the transfer from the cost valuation; the button was hidden above until the
  // type was settled.
  transfer_->setVisible(type == 4);
  LayOutPage();
  if (!fromLoaded) Recompute(false, true);
}

// Applies the layout rules to the client's part. When the rules give no layout for this type and
// class, everything stays as it was. The assessment must exist, which LayOutPage checks before the
// call.
void TFPosouzeniNakladu::ShowClientCostPanels(std::uint8_t type, std::uint8_t buildingClass) {
  const std::optional<ClientCostLayout> layout =
      ClientCostPanels(*Assessment(), type, buildingClass, methodologyGroup_);
  if (!layout) return;
  ShowPanel(Panel("TypBouraniRow"), layout->demolitionPanel);
  // Needs both answers: the demolition amount is not shown without the choice of how demolition is
  // determined.
  ShowPanel(Panel("CenaBouraniKlientaRow"), layout->demolitionPanel && layout->clientDemolition);
  clientDemolitionNet_->setVisible(layout->clientDemolitionNet);
  SetEditable(clientDemolition_, layout->clientDemolitionEditable);
  ShowPanel(Panel("LinesRow"), layout->linesPanel);
  ShowPanel(Panel("LinesButtonsRow"), layout->linesPanel);
  ShowPanel(Panel("IsAllowedRozestavenostRow"), layout->allowCompletionCheck);
  if (TGridColumn* column = ColumnNamed(lines_, "Rozestavenost")) column->SetVisible(layout->completionColumn);
  if (TGridColumn* column = ColumnNamed(lines_, "CenaBezDPH")) column->SetVisible(layout->netPriceColumn);
  // The gross price column stays visible and is only locked, while the completion and net price
  // columns disappear entirely.
  if (TGridColumn* column = ColumnNamed(lines_, "Cena")) column->Enabled = layout->priceEditable;
  lines_->update();
  ShowPanel(Panel("CNKlientaRow"), layout->clientTotal);
  SetEditable(clientTotal_, layout->clientTotalEditable);
  completionPercent_->setVisible(layout->completionPercent);
  ShowPanel(Panel("NRKlientaRow"), layout->clientCompletion);
  SetEditable(clientCompletion_, layout->clientCompletionEditable);
  clientCompletionCheck_->setVisible(layout->clientCompletionCheck);
  // For other types the green heading and sheet keep what UpdateFromData set.
  if (type == 3 || type == 4 || type == 6)
    for (const char* green : {"GreenHeadingRow", "GreenRow"}) ShowPanel(Panel(green), layout->greenPanel);
}

// The two optional answers have three states: shown, hidden, or absent, which leaves the row as it
// is.
void TFPosouzeniNakladu::ShowEstimatePanels(std::uint8_t type, std::uint8_t buildingClass) {
  const EstimateLayout layout = EstimatePanels(*Assessment(), type, buildingClass);
  SetEditable(estimateTotal_, layout.totalEditable);
  SetEditable(estimateCompletion_, layout.completionEditable);
  if (layout.completion) ShowPanel(Panel("NROdhadceRow"), *layout.completion);
  if (layout.demolitionPrice) ShowPanel(Panel("CenaBouraniRow"), *layout.demolitionPrice);
}

// Applies the layout rules to the recommended amounts: the table as a whole, its completion column
// and the self-help rows are switched separately.
void TFPosouzeniNakladu::ShowRecommendationPanels(std::uint8_t type, std::uint8_t buildingClass) {
  const RecommendationLayout layout = RecommendationPanels(*Assessment(), type, buildingClass);
  SetEditable(wayOfRecommendation_, layout.wayEditable);
  ShowPanel(Panel("StanovenaMiraRow"), layout.selfHelp);
  ShowPanel(Panel("HeadingsRow"), layout.headings);
  for (const char* row : {"MiraRow", "DoporuceneRow"}) ShowPanel(Panel(row), layout.table);
  // The notes on self-help make sense only under a visible table, so both conditions are needed.
  ShowPanel(Panel("SvepomociRow"), layout.table && layout.selfHelp);
  Panel("SvepomociDokonceni")->setVisible(layout.completionColumn);
  SetEditable(relevance_, layout.relevanceEditable);
  ShowPanel(Panel("IsRelevantnostRozpoctuManualRow"), layout.relevanceCheck);
  // The completion column is made of two edits and a heading. They are cast to QWidget because the
  // braced list needs a single type.
  for (QWidget* completion : {static_cast<QWidget*>(minimalCompletion_), static_cast<QWidget*>(recommendedCompletion_),
                              Panel("DokonceniLabel")})
    completion->setVisible(layout.completionColumn);
  SetEditable(recommendedTotal_, layout.recommendedEditable);
  SetEditable(recommendedCompletion_, layout.recommendedEditable);
}

// Decides what is visible and editable, then places the groups one below another. The panels must
// be settled before the stacking, as a group's height depends on its visible rows. Without an
// assessment nothing is laid out.
void TFPosouzeniNakladu::LayOutPage() {
  // Changing rows can make a sheet's height follower or a change handler call back here; the flag
  // turns such a nested call into nothing instead of a recursion.
  if (layingOut_ || !Assessment()) return;
  layingOut_ = true;
  const std::uint8_t type = StoredType();
  ShowClientCostPanels(type, buildingClass_);
  const EstimatePartLayout parts = EstimateParts(*Assessment(), type);
  estimateGroup_->setVisible(parts.appraiserPart);
  ShowPanel(Panel("SazbaDPHRow"), parts.vatPanel);
  ShowEstimatePanels(type, buildingClass_);
  ShowRecommendationPanels(type, buildingClass_);
  // Each visible group is followed by a gap of 6: with heights of 200 and 150 the second group
  // starts at 206 and the third at 362. A hidden group takes neither height nor gap.
  int y = 0;
  for (QWidget* group : {clientGroup_, estimateGroup_, recommendationGroup_, lawGroup_}) {
    if (IsHiddenByRule(group)) continue;
    StackRows(group);
    group->move(0, y);
    y += group->height() + 6;
  }
  resize(kCostRowsWidth + 24, y);
  layingOut_ = false;
}

// The common way from a change to new figures. Handlers pass their loading flag as fromLoaded, so
// filling the controls from the record starts no calculation. After the calculation the controls
// are refreshed before the final layout, which then works on the new values. Without a document
// the calculation is skipped, and the optional first layout is the only one.
void TFPosouzeniNakladu::Recompute(bool fromLoaded, bool layOut) {
  if (fromLoaded || !Assessment()) return;
  if (layOut) LayOutPage();
  if (!document_) return;
  CalculatePosouzeniNakladu(*document_, *Assessment());
  RefreshControls();
  LayOutPage();
}

// Replaces the manual lines with those of the cost valuation. The question is asked only when
// there are lines to lose, and any answer but yes stops here. The building class is read anew
// before the transfer, and the sheet is reloaded only if something was transferred.
void TFPosouzeniNakladu::TransferClick() {
  TKXDataObject* assessment = Assessment();
  if (!assessment || !document_) return;
  TKXList* lines = assessment->GetList("Manualni Vybaveni");
  if (lines && lines->GetCount() != 0 &&
      ShowMessageBox("Chcete přepsat existující tabulku konstrukcí?"_cp, "Dotaz", MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  ReadCodes();
  if (TransferConstructionLines(*document_, *assessment, buildingClass_)) lines_->GetData();
}

// Works on the assessment alone, so it needs no document; the sheet is reloaded afterwards to show
// the lines.
void TFPosouzeniNakladu::PrefillClick() {
  if (!Assessment()) return;
  PrefillConstructionLines(*Assessment());
  lines_->GetData();
}

// Offers one entry per source line; a null list gives an empty menu. Clearing the menu also
// deletes its former actions together with their connections, so no old index can fire. The index
// is captured by value because the loop variable is gone when the user clicks.
void TFPosouzeniNakladu::FillPriceMenu(QMenu* menu, TKXList* lines) {
  menu->clear();
  for (std::uint16_t i = 0; lines && i < lines->GetCount(); ++i) {
    QAction* item = menu->addAction(AnsiToQString(PriceMenuCaption(RecordAt(*lines, i))));
    item->setData(int(i));
    connect(item, &QAction::triggered, this, [this, i] { MenuItemClick(i); });
  }
}

// The tag is the index of the source line, and the receiving green line is the one
// GreenButtonClick remembered. If the price cannot be taken, no calculation follows.
void TFPosouzeniNakladu::MenuItemClick(int tag) {
  if (!Assessment() || !TakeGreenPrice(*Assessment(), std::uint16_t(greenRow_), std::uint16_t(tag))) return;
  Recompute(false, false);
}

// The row is kept in a member because popup returns at once and the choice arrives later through
// MenuItemClick. The menu opens at the sheet's right edge, row + 1 control heights below its top,
// so for row 2 that is three control heights down. Without source lines no menu appears.
void TFPosouzeniNakladu::GreenButtonClick(int row) {
  greenRow_ = row;
  TKXList* lines = Assessment() ? PriceSourceLines(*Assessment()) : nullptr;
  if (!lines) return;
  FillPriceMenu(priceMenu_, lines);
  const QRect sheet = green_->rect();
  priceMenu_->popup(green_->mapToGlobal(QPoint(sheet.right(), sheet.top() + (row + 1) * DefaultControlHeight)));
}

// The help buttons open their texts in the modal law-text window, there without the transfer
// button, and the page waits until it is closed.
void TFPosouzeniNakladu::Help038Click() { ShowLawTextFile(document_, "help038.rtf", "Posouzení nákladů"_cp); }

void TFPosouzeniNakladu::Help039Click() {
  ShowLawTextFile(document_, "help039.rtf", "Míra svépomoci stanovená odhadcem"_cp);
}

void TFPosouzeniNakladu::Help041Click() {
  ShowLawTextFile(document_, "help041.rtf", "Větší změna dokončené budovy"_cp);
}

// The window is given as owner because the constructor searches for the document context from it.
// Only then is the frame moved into its parent, which owns it from that point under Qt's rules. Qt
// hides a widget when its parent changes, so it has to be shown afterwards.
TWinControl* CreateCostAssessmentFrame(TForm* window, TWinControl* parent) {
  auto* frame = new TFPosouzeniNakladu(FormOf(window));
  frame->setParent(WidgetOf(parent));
  return WinControlHandle(frame);
}
