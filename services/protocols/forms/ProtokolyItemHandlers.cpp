// The protocol editor's handlers: the layouts its switches and choices decide, the checks of its
// fields, the recomputations after the user's edits, and its commands.

#include "services/protocols/forms/ProtokolyItem.h"

#include "appraisal/sections/forms/FormRows.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXNumberText.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "framework/editor/KXRichText.h"
#include "appraisal/identification/texts/ChoiceTable.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "services/protocols/compute/ProtocolAppraisal.h"
#include "services/protocols/compute/ProtocolEdits.h"
#include "services/protocols/compute/ProtocolRefresh.h"
#include "services/protocols/compute/ProtocolUpdate.h"
#include "services/protocols/document/ProtocolDocument.h"
#include "services/protocols/editor/PreviousProtocol.h"
#include "services/protocols/editor/ProtocolEditorRules.h"
#include "services/protocols/editor/ProtocolFieldChecks.h"
#include "services/protocols/editor/ProtocolMainBuilding.h"
#include "services/protocols/editor/ProtocolSheetRules.h"
#include "services/protocols/editor/ProtocolTypes.h"
#include "services/protocols/send/ProtocolSenders.h"
#include "appraisal/review/model/Posudek.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Connects the editor's controls to the protocol's rule functions. BindHandlers finds the controls
// by name and stores lambdas on them, so the pages must be built before it runs. For layout, the
// Apply methods ask a rule function for an answer, show or hide panels by it, and then stack the
// page again. For edits, a handler passes the protocol and an empty ProtocolRefresh to a
// recomputing function, and ShowRefreshed then updates the fields collected there. Many handlers
// are told whether a change comes from loading, so that opening a protocol does not count as an
// edit.
const SelItem kRealisationItems[] = {PlainSelItem(0, "NE"), PlainSelItem(1, "ANO"), kSelItemEndRow};

// States other than hidden and read-only fall to the default and leave the cell editable.
eEnableCell CellEnabling(ProtocolCellState state) {
  switch (state) {
    case pcsHidden: return ecHidden;
    case pcsReadOnly: return ecReadOnly;
    default: return ecEnabled;
  }
}

}  // namespace

void TFProtokolyItem::BindHandlers() {
  // A button that Find does not return is skipped. The helpers for validation and edits further
  // down use the result directly, so their controls must exist.
  auto button = [this](const char* name, std::function<void()> click) {
    if (auto* found = Find<TKXButton>(name)) found->OnClick = [click = std::move(click)](TKXWinControl*) { click(); };
  };
  button("KXButton1", [this] { KXButton1Click(); });
  button("KXButton2", [this] { close(); });
  button("KXButton3", [this] { KXButton3Click(); });
  button("KXButton4", [this] { KXButton4Click(); });
  button("KXButton6", [this] { KXButton6Click(); });
  button("KXButton10", [this] { KXButton10Click(); });
  button("KXButton7", [this] { OpenCalendar("KXStringEdit002"); });
  button("KXButton8", [this] { OpenCalendar("KXStringEdit004"); });
  button("KXButton11", [this] { OpenCalendar("KXStringEdit8"); });
  button("KXButton12", [this] { OpenCalendar("KXStringEdit7"); });

  // The check is a plain function pointer copied into the handler. Its return value becomes the
  // verdict, and it writes the message for the user itself.
  auto validate = [this](const char* name, bool (*check)(const char*, TKXString&)) {
    Find<TKXStringEdit>(name)->OnValidate = [check](TKXStringEdit*, const char* value, TKXString& message,
                                                    bool& result) { result = check(value, message); };
  };
  validate("KXStringEdit001", CheckProtocolNumber);
  validate("KXStringEdit004", CheckReportDate);
  validate("KXStringEdit34", CheckWorkflowIdentifier);
  validate("KXStringEdit38", CheckClientNumberField);
  validate("KXStringEdit39", CheckCopyEmails);
  auto energyLimit = [this](const char* name, EnergyFigure figure) {
    Find<TKXDoubleEdit>(name)->OnValidate = [this, figure](TKXDoubleEdit*, double value, TKXString& message,
                                                           bool& result) {
      // The kind of certificate is read when the value is checked and not when the handler is
      // bound, so the check follows the current choice.
      result = CheckEnergyFigure(figure, Protocol().GetDword("Energeticky prukaz"), value, message);
    };
  };
  energyLimit("KXDoubleEdit8", EnergyFigure::Delivered);
  energyLimit("KXDoubleEdit10", EnergyFigure::Primary);

  TKXSelection* type = Find<TKXSelection>("TypProtokolu");
  // The choices are set here on request and once more directly below. Both read group_ at the
  // moment of the call, so a request made after the group changes gets the new group's list.
  type->OnSetParams = [this](TKXSelection* sender) { sender->SetParams(ProtocolTypeChoices(group_)); };
  type->OnChangeData = [this](TKXSelection*, std::int32_t, bool fromLoading) { ApplyProtocolType(fromLoading); };
  type->SetParams(ProtocolTypeChoices(group_));
  Find<TKXGroupBox>("KXGroupBox5")->OnChangeData = [this](TKXGroupBox*, std::int32_t, bool fromLoading) {
    ApplyBudget(fromLoading);
  };
  Find<TKXGroupBox>("KXGroupBox1")->OnChangeData = [this](TKXGroupBox*, std::int32_t, bool) {
    ShowPanel("KXRichText5Row", ContractTextShown(Protocol()));
    // The stacking method needs the column that holds the panels, and it is reached here as the
    // parent of KXPanel32.
    StackMonitoringPage(Panel("KXPanel32")->parentWidget());
  };
  Find<TKXCheckBox>("KXCheckBox6")->OnChangeData = [this](TKXCheckBox*, bool, bool fromLoading) {
    KXCheckBox4ChangeData(fromLoading);
  };
  for (auto [name, item] : {std::pair{"KXCheckBox1", "IsAutoProstaveno"}, {"KXCheckBox2", "IsAutoNakladyND"},
                            {"KXCheckBox3", "IsAutoCenaStavby"}, {"KXCheckBox5", "IsManualCenaPozemku"}}) {
    // The copy "item = item" is needed because C++17 does not let a lambda capture a structured
    // binding by its plain name. The pointer stays valid, as it refers to a string literal.
    Find<TKXCheckBox>(name)->OnChangeData = [this, item = item](TKXCheckBox*, bool, bool fromLoading) {
      ApplySwitch(item, fromLoading);
    };
  }

  auto userEdit = [this](const char* name, std::function<void(ProtocolRefresh&)> recompute) {
    Find<TKXDoubleEdit>(name)->OnChangeData = [this, recompute = std::move(recompute)](TKXDoubleEdit*, double,
                                                                                        bool fromLoading) {
      // Loading raises the same event as typing. Without this return, opening a protocol would
      // recompute values and could replace the stored ones.
      if (fromLoading) return;
      ProtocolRefresh refresh;
      recompute(refresh);
      ShowRefreshed(refresh);
    };
  };
  userEdit("KXDoubleEdit4", [this](ProtocolRefresh& r) { CompletionFieldEdited(Protocol(), context_, r); });
  // Fields that feed the same calculation share one function: these three cost fields all lead to
  // CostsEdited, so an edit in one of them runs the same recomputation as in the others.
  userEdit("KXDoubleEdit001", [this](ProtocolRefresh& r) { CostsEdited(Protocol(), r); });
  userEdit("KXDoubleEdit003", [this](ProtocolRefresh& r) { CostsEdited(Protocol(), r); });
  userEdit("KXDoubleEdit014", [this](ProtocolRefresh& r) { CostsEdited(Protocol(), r); });
  userEdit("KXDoubleEdit005", [this](ProtocolRefresh& r) { CurrentPriceEdited(Protocol(), context_, r); });
  userEdit("KXDoubleEdit007", [this](ProtocolRefresh& r) { CurrentPriceEdited(Protocol(), context_, r); });
  userEdit("KXDoubleEdit008", [this](ProtocolRefresh& r) { FutureLandPriceEdited(Protocol(), context_, r); });
  userEdit("KXDoubleEdit010", [this](ProtocolRefresh& r) { FuturePriceEdited(Protocol(), context_, r); });
  userEdit("KXDoubleEdit013", [this](ProtocolRefresh& r) { FuturePriceEdited(Protocol(), context_, r); });
  userEdit("KXDoubleEdit5", [this](ProtocolRefresh& r) { DemolitionDoneEdited(Protocol(), context_, r); });
  userEdit("KXDoubleEdit7", [this](ProtocolRefresh& r) { DemolitionPriceEdited(Protocol(), context_, r); });
  userEdit("KXDoubleEdit13", [this](ProtocolRefresh& r) { SupervisionValueEdited(Protocol(), r); });
  userEdit("KXDoubleEdit14", [this](ProtocolRefresh& r) { SupervisionValueEdited(Protocol(), r); });
  userEdit("KXDoubleEdit8", [this](ProtocolRefresh& r) { EnergyFigureEdited(Protocol(), r); });
  userEdit("KXDoubleEdit9", [this](ProtocolRefresh& r) { EnergyFigureEdited(Protocol(), r); });
  Find<TKXGroupBox>("KXGroupBox9")->OnChangeData = [this](TKXGroupBox*, std::int32_t, bool fromLoading) {
    ProtocolRefresh refresh;
    // The rule may give no layout, and the caption and the editability then stay as they are. It
    // runs on loading too, but the refreshed fields are shown just for the user's change.
    if (const auto layout = CompletionModeChanged(Protocol(), context_, fromLoading, refresh)) {
      SetLabel("KXDoubleEdit4Caption", layout->totalLabel);
      SetEditable("KXDoubleEdit4", layout->totalEditable);
    }
    if (!fromLoading) ShowRefreshed(refresh);
  };

  TKXSelection* category = Find<TKXSelection>("KXSelection2");
  category->OnChangeData = [this](TKXSelection*, std::int32_t, bool) { ApplyEnergyCategory(); };
  Find<TKXSelection>("KXSelection6")->OnChangeData = [this](TKXSelection*, std::int32_t, bool) {
    const bool decreeRow = EnergyDecreeChanged(Protocol());
    // Both conditions are needed: a decree that calls for the row still leaves it hidden while the
    // protocol has no energy certificate.
    ShowPanel("KXPanel18", decreeRow && Protocol().GetBool("Is Energeticky prukaz"));
    StackReportPage();
  };
  TKXSelection* reason = Find<TKXSelection>("KXSelection11");
  reason->OnSetParams = [this](TKXSelection* sender) { sender->SetParams(MissingCertificateReasons(group_)); };
  reason->SetParams(MissingCertificateReasons(group_));
  reason->OnChangeData = [this](TKXSelection*, std::int32_t, bool) { MissingCertificateReasonChanged(Protocol()); };

  // The main building's choices are made when the box asks for them, and live as long as it.
  auto buildings = std::make_shared<ChoiceTable>();
  TKXSelection* building = Find<TKXSelection>("KXSelection1");
  building->AlwaysSetParams = true;
  building->OnSetParams = [this, buildings](TKXSelection* sender) {
    // The handler holds its own copy of the shared pointer, so the table survives the end of
    // BindHandlers. It is filled anew at each request, from the appraisal as it stands then.
    TKXDataObject& root = review_->GetRootData();
    *buildings = ProtocolMainBuildingChoices(root, context_.methodology,
                                             std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti")));
    sender->SetParams(buildings->Items());
  };
  building->OnChangeData = [this](TKXSelection*, std::int32_t, bool fromLoading) {
    if (!fromLoading) ProtocolMainBuildingChosen(*review_);
  };

  BindSheetHandlers(KXSheet2, true);
  BindSheetHandlers(KXSheet3, false);
}

// Line rights and the completion check are common to both sheets. The sheet that is not the main
// one then gets its two short handlers and returns early; what follows that return applies to the
// main sheet alone.
void TFProtokolyItem::BindSheetHandlers(TKXSheet* sheet, bool main) {
  auto canChangeLines = [this](TSheetModel*, int, bool& can) { can = CanInsertOrDeleteLines(Protocol()); };
  sheet->OnCanInsertLine = canChangeLines;
  sheet->OnCanDeleteLine = canChangeLines;
  sheet->OnValidateField = [](TKXWinControl*, int, int, const void* value, const AnsiString& reference,
                              TKXString& message, bool& result) {
    // Returning here leaves result as the sheet passed it in, so other columns and null values are
    // not judged by this handler.
    if (reference != "Rozestavenost" || !value) return;
    // The cast is valid because the column was tested first: value is an untyped pointer, and
    // another column may hold something other than a double.
    const double completion = *static_cast<const double*>(value);
    // The check takes text, so the number is turned back into it. An empty cell arrives as NaN and
    // is passed as "", which lets the check tell it from a typed zero.
    result = CheckCompletionCell(is_NaN(completion) ? "" : FixedPointText(completion, 2).c_str(), message);
  };
  if (!main) {
    sheet->OnEditControlEnable = [](TSheetSender, int, int col, const AnsiString&, eEnableCell& enabled) {
      // Columns other than 1 and 3 keep the state the sheet passed in.
      if (col == 1 || col == 3) enabled = ecReadOnly;
    };
    sheet->OnDataChanged = [this](TSheetModel*, int, int, const AnsiString& reference) {
      if (reference != "Rozestavenost") return;
      ProtocolRefresh refresh;
      OtherBuildingCompletionEdited(Protocol(), context_, refresh);
      ShowRefreshed(refresh);
    };
    return;
  }
  sheet->OnEditControlEnable = [this, sheet](TSheetSender, int row, int col, const AnsiString&, eEnableCell& enabled) {
    TKXDataObject* line = sheet->GetRowDataObject(row);
    // A row without a record has nothing to judge by and keeps the state the sheet passed in.
    if (!line) return;
    enabled = CellEnabling(ConstructionCellState(Protocol(), *line, std::uint8_t(col), context_.realisationMode));
  };
  sheet->OnColumnShow = [this](TSheetModel*, int col, const AnsiString&, bool& visible) {
    visible = ConstructionColumnShown(Protocol(), std::uint8_t(col),
                                      review_->GetRootData().GetByte("Posouzeni nakladu.Typ konstrukce"),
                                      context_.realisationMode);
  };
  sheet->OnSelectionSetParams = [](TSheetSender, int, int, const AnsiString&, const SelItem*& params) {
    // The sheet receives a bare pointer, so the list has to outlive the call; it is a constant at
    // file level and ends with kSelItemEndRow.
    params = kRealisationItems;
  };
  // At most one recomputation runs for each change. An edit in some other column leaves the
  // refresh empty, and ShowRefreshed is then called with nothing collected.
  sheet->OnDataChanged = [this](TSheetModel*, int, int, const AnsiString& reference) {
    ProtocolRefresh refresh;
    if (reference == "Cena")
      ConstructionPriceEdited(Protocol(), context_, refresh);
    else if (reference == "Realizace")
      ConstructionRealisationEdited(Protocol(), context_, refresh);
    else if (reference == "Rozestavenost")
      ConstructionCompletionEdited(Protocol(), context_, refresh);
    ShowRefreshed(refresh);
  };
}

void TFProtokolyItem::ApplyProtocolType(bool) {
  // The leading "::" picks the rule function. Without it the name would find this method itself,
  // which takes different arguments.
  const ProtocolTypeLayout layout = ::ApplyProtocolType(Protocol(), group_);
  KXPageControl1->setTabVisible(KXPageControl1->indexOf(TabSheet2), layout.constructionPage);
  KXPageControl1->setTabVisible(KXPageControl1->indexOf(TabSheet3), layout.monitoringPage);
  // The nine panels that depend on the type are hidden first and the layout's own are shown after,
  // so nothing stays behind from the type chosen before.
  for (const char* panel : {"KXPanel45", "KXPanel42", "KXPanelPENB", "KXPanel26", "KXPanel71", "KXPanel22", "KXPanel5",
                            "KXPanel24", "KXPanel70"})
    ShowPanel(panel, false);
  for (const char* panel : layout.panels) ShowPanel(panel, true);
  for (const char* row : {"KXPanel67", "KXPanel66", "KXPanel65", "KXPanel64"}) {
    // The names are compared by their text, because equal literals in different source files need
    // not share one address.
    const bool hidden = std::find_if(layout.hiddenPriceRows.begin(), layout.hiddenPriceRows.end(), [row](const char* h) {
                          return std::strcmp(h, row) == 0;
                        }) != layout.hiddenPriceRows.end();
    // For "KXPanel65" not hidden by the type, with setUp_ true and landPriceShown false, neither
    // branch acts and the row stays as it is. Before the setup it is shown, like the other three
    // rows.
    if (hidden) ShowPanel(row, false);
    // Rows that the methodology hides stay hidden when the type shows its price rows.
    else if (std::strcmp(row, "KXPanel65") != 0 || !setUp_ || setup_.landPriceShown)
      ShowPanel(row, true);
  }
  // For groups without this trait the panel is not touched at all. With the trait, type 4 shows it
  // and another type hides it.
  if (setUp_ && GroupHasTrait(TBankTrait::InsuranceReportPrice, group_))
    ShowPanel("KXPanel76", Protocol().GetByte("Typ protokolu") == 4);
  // Has to be set before the stacking below, which follows this order. Just the pointers are
  // copied, so the names must outlive the local layout, as string literals do.
  order_ = layout.panels;
  StackReportPage();
}

// Runs on loading as well as after an edit. The rule function receives fromLoading and decides
// itself what to recompute, so the refresh is shown in both cases.
void TFProtokolyItem::ApplyBudget(bool fromLoading) {
  ProtocolRefresh refresh;
  const BudgetLayout layout =
      BudgetChanged(Protocol(), group_, review_->GetRootData().GetByte("Posouzeni nakladu.Typ konstrukce"),
                    context_.appraisalKind, fromLoading, refresh);
  SetLabel("KXLabel001", layout.costsLabel);
  ShowPanel("KXPanel44", layout.originalCostsShown);
  ShowPanel("KXRichText42Row", layout.commentShown);
  SetEditable("KXDoubleEdit001", layout.costsEditable);
  ShowPanel("KXPanel46", layout.hintShown);
  ShowPanel("KXPanel88", layout.demolitionPriceShown);
  KXSheet2->SetShowExtraLine(layout.extraRowShown);
  KXSheet3->SetShowExtraLine(layout.extraRowShown);
  // The visibility of a column is worked out from the protocol, which has just taken a new budget,
  // so the columns are asked about again.
  KXSheet2->CheckColVisibility();
  ShowRefreshed(refresh);
  StackReportPage();
  StackConstructionPage();
}

void TFProtokolyItem::ApplySwitch(const char* item, bool fromLoading) {
  // Read from the protocol and not from the check box, so the new value must already be stored
  // when the event comes.
  const bool value = Protocol().GetBool(item);
  const SwitchLayout layout = SwitchLayoutOf(item, value, group_);
  // Ties each switch to the field it governs and to the row for the reason, null where there is
  // none. "IsAutoProstaveno" governs KXDoubleEdit003 and KXRichText43Row; "IsAutoCenaStavby"
  // governs KXDoubleEdit005 and no row.
  const struct {
    const char* item;
    const char* field;
    const char* reason;
  } governed[] = {{"IsAutoProstaveno", "KXDoubleEdit003", "KXRichText43Row"},
                  {"IsAutoNakladyND", "KXDoubleEdit004", "KXRichText44Row"},
                  {"IsAutoCenaStavby", "KXDoubleEdit005", nullptr},
                  {"IsManualCenaPozemku", "KXDoubleEdit007", nullptr}};
  for (const auto& row : governed) {
    if (std::strcmp(row.item, item) != 0) continue;
    SetEditable(row.field, layout.valueEditable);
    if (row.reason) ShowPanel(row.reason, layout.reasonShown);
  }
  // Loading sets just the layout; the values are recomputed when the user turns the switch.
  if (!fromLoading) {
    ProtocolRefresh refresh;
    AutomaticSwitchChanged(Protocol(), context_, item, value, refresh);
    ShowRefreshed(refresh);
  }
  StackReportPage();
}

void TFProtokolyItem::ApplyEnergyCategory() {
  const EnergyCategoryLayout layout = EnergyCategoryChanged(Protocol());
  ShowPanel("KXPanel95", layout.certificateShown);
  for (const char* row : {"PENBPanel1", "PENBPanel2", "PENBPanel3", "PENBPanel4", "PENBPanel5"})
    ShowPanel(row, layout.certificateShown);
  // Two conditions decide: the category must call for a certificate, and once the window is set up
  // the setup must allow the row too.
  ShowPanel("KXPanel17", layout.certificateShown && (!setUp_ || setup_.sourcePowerShown));
  // The decree rule is not called when there is no certificate, because && stops at the first
  // false.
  ShowPanel("KXPanel18", layout.certificateShown && EnergyDecreeChanged(Protocol()));
  ShowPanel("KXPanel97", layout.reasonShown);
  ShowPanel("KXPanel98", layout.reasonShown);
  StackReportPage();
}

void TFProtokolyItem::KXButton1Click() {
  // A value still being typed is not in the protocol yet. It is stored first, and if that fails
  // the document is not opened.
  if (!CommitActiveEdit(this)) return;
  OpenProtocolDocument(Protocol(), *review_);
}

void TFProtokolyItem::KXButton3Click() {
  CopyPreviousProtocol(Protocol(), review_->GetRootData());
  // The same two objects are set again so that the bound controls read their values anew. The copy
  // gives no ProtocolRefresh that could name the changed fields. The sheets are reloaded
  // separately.
  SetDataObjects(GetDataObject(), GetExtraDataObject());
  ReloadSheets();
}

void TFProtokolyItem::KXButton4Click() {
  // Sending stops when the field being edited cannot be stored, so the protocol does not go out
  // without the user's last entry.
  if (!CommitActiveEdit(this)) return;
  SendProtocol(*review_, Protocol(), this);
}

void TFProtokolyItem::KXButton6Click() {
  ProtocolRefresh refresh;
  const ProtocolUpdateOutcome outcome = UpdateProtocolFromAppraisal(Protocol(), ProtocolAppraisalOf(*review_), refresh);
  // The panel is shown when the update calls for it, but a false outcome does not hide it. The
  // construction page is stacked at the end to take it in.
  if (outcome.otherBuildingsShown) ShowPanel("KXPanel79", true);
  ShowRefreshed(refresh);
  ReloadSheets();
  StackConstructionPage();
}

void TFProtokolyItem::KXButton10Click() {
  ProtocolRefresh refresh;
  SetCompletionTo100(Protocol(), context_, refresh);
  ShowRefreshed(refresh);
  // ShowRefreshed covers the fields; the rows of both sheets are read again here to show their new
  // completion.
  ReloadSheets();
}
