/*
 * Runs the editor windows of the protocols: creates them, fits them to the appraisal, keeps a list
 * of the open ones and closes them. OpenProtocolEditor sets the order: the record is announced for
 * the next form, the constructor builds and binds the controls, SetupInterface applies the rules
 * of the methodology, and the window is shown and given its row refresh. Panels are built once and
 * then shown or hidden by name, after which the report column is stacked anew. The free functions
 * and the close handler share the list of editors, which also decides when the appraisal's send
 * command returns.
 */
#include "services/protocols/forms/ProtokolyItem.h"

#include "appraisal/sections/forms/AppraisalWindowServices.h"
#include "appraisal/sections/forms/FormRows.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXMainEdit.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/panels/KXScrollBox.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "framework/editor/KXRichText.h"
#include "framework/document/KXAppStatus.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "services/protocols/compute/ProtocolRefresh.h"
#include "services/protocols/editor/ProtocolTypes.h"
#include "services/protocols/forms/Protokoly.h"
#include "report/forms/attachments/Prilohy.h"
#include "appraisal/review/model/Posudek.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr int kEditorWidth = 920;
constexpr int kEditorHeight = 700;

// The guarded pointers turn null when their window is destroyed, so an entry never points to a
// dead editor. The null entries stay until ForgetClosedEditors removes them, so code that reads
// the list calls that first.
std::vector<QPointer<TFProtokolyItem>>& Editors() {
  static std::vector<QPointer<TFProtokolyItem>> editors;
  return editors;
}

void ForgetClosedEditors() {
  auto& editors = Editors();
  editors.erase(std::remove_if(editors.begin(), editors.end(), [](const auto& editor) { return editor.isNull(); }),
                editors.end());
}

}  // namespace

TFProtokolyItem::TFProtokolyItem(QWidget* owner, TKXReview& review) : TKXForm(owner), review_(&review) {
  setObjectName("FProtokolyItem");
  setWindowTitle(AnsiToQString("Dohlídka nemovitosti"_cp));
  AutoScroll = true;
  TKXDataObject& root = review.GetRootData();
  // Needed before ApplyCreation, which chooses panels and fields by the appraisal kind in this
  // context.
  context_ = ProtocolContextOf(root);
  group_ = MethodologyGroup(context_.methodology);

  KXPageControl1 = new TKXPageControl(this);
  KXPageControl1->setObjectName("KXPageControl1");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(KXPageControl1);
  // The pages stand in the order in which they are added, which is not that of their names:
  // TabSheet3 is at index 1 and TabSheet2 at index 2. Code that needs a position should ask
  // indexOf.
  TabSheet1 = KXPageControl1->AddPage("Zpráva o stavu stavby"_cp);
  TabSheet3 = KXPageControl1->AddPage("Stavební monitoring"_cp);
  TabSheet2 = KXPageControl1->AddPage("Rozestavěnost a popis konstrukcí"_cp);
  TabSheet5 = KXPageControl1->AddPage("Seznam staveb");
  TabSheet4 = KXPageControl1->AddPage("Přílohy"_cp);
  for (auto [page, name] : {std::pair{TabSheet1, "TabSheet1"}, {TabSheet2, "TabSheet2"}, {TabSheet3, "TabSheet3"},
                            {TabSheet4, "TabSheet4"}, {TabSheet5, "TabSheet5"}})
    page->setObjectName(name);

  BuildReportPage();
  reportScroll_ = new TKXScrollBox(TabSheet1);
  reportScroll_->setObjectName("ReportScroll");
  reportScroll_->setWidget(reportColumn_);
  (new QVBoxLayout(TabSheet1))->addWidget(reportScroll_);
  BuildMonitoringPage();
  BuildConstructionPage();
  BuildAttachmentsPage();
  BuildIdentificationPages();
  BindHandlers();
  // Panels and fields are found by their object names, so this has to follow the building of the
  // pages.
  ApplyCreation();
  resize(kEditorWidth, kEditorHeight);
  Editors().push_back(this);
  // The protocol's controls bind now; their change handlers see that they come from loading.
  Loaded();
  StackReportPage();
}

// Sweeps out editors destroyed earlier. The pointer to this one is still set while this body runs
// and turns null only in the base classes, so its entry goes with the next sweep.
TFProtokolyItem::~TFProtokolyItem() { ForgetClosedEditors(); }

QWidget* TFProtokolyItem::Panel(const char* name) const { return Find<QWidget>(name); }

// A name that no widget bears is passed over silently, as in SetEditable and SetLabel. One set of
// rules can therefore name panels that are absent, but a misspelt name shows no error.
void TFProtokolyItem::ShowPanel(const char* name, bool shown) {
  if (QWidget* panel = Panel(name)) panel->setVisible(shown);
}

void TFProtokolyItem::SetEditable(const char* name, bool editable) {
  if (auto* edit = Find<TKXMainEdit>(name)) edit->SetReadOnly(!editable);
}

void TFProtokolyItem::SetLabel(const char* name, const AnsiString& text) {
  if (auto* label = Find<TKXLabel>(name)) label->SetText(text);
}

// Sets the starting state: everything optional is hidden and the listed number fields are locked,
// then the appraisal kind opens what it needs. SetupInterface later builds on this state and in
// places only shows panels, so it relies on their having been hidden here.
void TFProtokolyItem::ApplyCreation() {
  KXPageControl1->setTabVisible(KXPageControl1->indexOf(TabSheet5), false);
  AppraisalWindowServices().ShowMainCommand("SendReview", false);
  AppraisalWindowServices().ShowMainCommand("SendProtokol", false);
  for (const char* hidden : {"KXPanel1", "KXPanel51", "KXPanel24", "KXPanel52", "KXPanel55", "KXPanel46", "KXPanel41",
                             "KXPanel5", "KXPanel15", "KXPanel76", "KXPanel78", "KXPanel65Check", "KXPanel66Check"})
    ShowPanel(hidden, false);
  for (const char* readOnly : {"KXDoubleEdit001", "KXDoubleEdit005", "KXDoubleEdit006", "KXDoubleEdit007",
                               "KXDoubleEdit008", "KXDoubleEdit009", "KXDoubleEdit010", "KXDoubleEdit011",
                               "KXDoubleEdit012", "KXDoubleEdit013"})
    SetEditable(readOnly, false);
  // Has to come after the general hiding and locking, which it partly undoes. The read-only fields
  // are applied last, so a field named in both lists ends up locked.
  const ProtocolEditorCreation creation = ProtocolEditorCreationOf(context_.appraisalKind);
  for (const char* panel : creation.shownPanels) ShowPanel(panel, true);
  for (const char* field : creation.editableFields) SetEditable(field, true);
  for (const char* field : creation.readOnlyFields) SetEditable(field, false);
  // The rules name the check box, but what is shown is the panel around it: KXCheckBox3 leads to
  // KXPanel66Check, any other name to KXPanel65Check.
  for (const char* box : creation.shownSwitches)
    ShowPanel(std::strcmp(box, "KXCheckBox3") == 0 ? "KXPanel66Check" : "KXPanel65Check", true);
  KXPageControl1->setCurrentIndex(0);
}

void TFProtokolyItem::SetupInterface(std::int16_t methodology, std::int16_t propertyType) {
  TKXDataObject& root = review_->GetRootData();
  // This call also writes into the protocol, so controls bound in the constructor can hold older
  // values until they are read again further down.
  setup_ = SetupProtocolEditor(Protocol(), root, methodology, propertyType);
  // From now on StackReportPage takes the top panels from the set-up instead of the single default
  // one.
  setUp_ = true;
  methodology_ = methodology;
  propertyType_ = propertyType;
  group_ = setup_.methodologyGroup;
  context_ = ProtocolContextOf(root);
  // The context has just been made anew from the root record, so the mode found by the set-up must
  // be entered after that, or it would be lost.
  context_.realisationMode = setup_.realisationMode;
  ShowPanel("KXPanel59", setup_.pricesWithoutVatShown);
  SetEditable("KXDoubleEdit007", true);
  SetEditable("KXDoubleEdit008", true);
  ShowPanel("KXPanel65", setup_.landPriceShown);
  // The switch needs both flags, so it never stands alone without the land price it belongs to.
  ShowPanel("KXPanel65Check", setup_.landPriceShown && setup_.manualLandPriceSwitchShown);
  ShowPanel("KXPanel1", setup_.typeChoiceShown);
  for (const char* top : setup_.topPanels) ShowPanel(top, true);
  ShowPanel("KXPanel52", setup_.supervisionShown);
  if (auto* send = Find<TKXButton>("KXButton4")) {
    // A null caption means that the button keeps the one it was built with.
    if (setup_.sendCaption) send->SetCaption(setup_.sendCaption);
    send->setVisible(setup_.sendButtonShown);
  }
  ShowPanel("PanelObjednavka", setup_.orderPanelShown);
  ShowPanel("PanelObjednavka2", setup_.orderPanelShown);
  SetLabel("KXLabel65", setup_.landPriceLabel);
  SetLabel("KXLabel64", setup_.propertyPriceLabel);
  SetLabel("KXLabel66", setup_.buildingPriceLabel);
  SetLabel("KXLabel26", setup_.pricesHeading);
  SetLabel("KXLabel59", setup_.priceWithoutVatLabel);
  ShowPanel("KXPanel58", setup_.workflowShown);
  if (setup_.workflowLabel) SetLabel("KXStringEdit34RowCaption", setup_.workflowLabel);
  ShowPanel("KXPanel76", setup_.reportPriceShown);
  ShowPanel("KXPanel15", setup_.mortgageSecurityShown);
  ShowPanel("KXPanel16", setup_.photosShown);
  SetLabel("KXGroupBox10RowCaption", setup_.occupancyLabel);
  for (const char* question : {"KXGroupBox2Row", "KXGroupBox4Row", "KXGroupBox7Row"})
    ShowPanel(question, !setup_.reducedConstructionQuestions);
  // Only hides: when the questions are not reduced, the panel keeps the visibility it had before.
  if (setup_.reducedConstructionQuestions) ShowPanel("KXPanel32", false);
  ShowPanel("KXPanel92", setup_.utilitiesApprovalShown);
  ShowPanel("KXPanel78", setup_.identificationSwitchShown);
  // In this mode the identification is prepared first, so that its pages are not shown unprepared
  // by the next call.
  if (FunctionalUnitMode()) PrepareFcIdentification();
  ShowIdentificationPages(Protocol().GetBool("Prot Identifikace"));
  ShowPanel("KXPanel62", setup_.unitPledgeQuestionShown);
  ShowPanel("KXPanel86", setup_.demolitionShown);
  ShowPanel("KXPanel79", setup_.otherBuildingsShown);
  ApplyEnergyCategory();
  if (FPrilohy1) FPrilohy1->AttachList(1);
  // The set-up wrote the type, the future building price and the bank's contract number.
  for (const char* name : {"TypProtokolu", "KXDoubleEdit006", "KXStringEdit55"})
    if (auto* control = Find<TKXWinControl>(name)) control->GetData();
  ApplyProtocolType(true);
  KXSheet2->CheckColVisibility();
  // Stacking comes last, because positions depend on which panels the steps above have shown or
  // hidden.
  StackReportPage();
  StackConstructionPage();
}

void TFProtokolyItem::StackReportPage() {
  // The order is the top panels, KXPanel1, KXPanel16 and then the fixed order_. KXPanel52 is
  // slipped in right behind KXPanel26, and only when the supervision is shown.
  std::vector<const char*> order = setUp_ ? setup_.topPanels : std::vector<const char*>{"KXPanel20"};
  order.push_back("KXPanel1");
  order.push_back("KXPanel16");
  for (const char* panel : order_) {
    order.push_back(panel);
    if (std::strcmp(panel, "KXPanel26") == 0 && setup_.supervisionShown) order.push_back("KXPanel52");
  }
  // The rows inside each panel are placed first, since the loop below adds up the panels' heights.
  for (QObject* child : reportColumn_->children())
    if (auto* group = qobject_cast<QWidget*>(child)) StackRows(group);
  // Panels follow each other with a gap of 6: after a first panel 100 high at 4, the next stands
  // at 110. A hidden panel takes no room. The test is IsHiddenByRule because Qt's isVisible() is
  // false for every child while the window itself is not yet shown, as during the constructor.
  int y = 4;
  for (const char* name : order) {
    QWidget* panel = Panel(name);
    // A row of another panel (the insurance event's number) stacks inside that panel.
    if (!panel || panel->parentWidget() != reportColumn_ || IsHiddenByRule(panel)) continue;
    panel->move(0, y);
    y += panel->height() + 6;
  }
  reportColumn_->resize(reportColumn_->width(), y + 10);
}

void TFProtokolyItem::AttachListLine(std::function<void()> refreshRow) { refreshRow_ = std::move(refreshRow); }

void TFProtokolyItem::closeEvent(QCloseEvent* event) {
  TKXForm::closeEvent(event);
  // A close that was refused changes nothing: the row is not refreshed and the editor still counts
  // as open.
  if (!event->isAccepted()) return;
  // The function is taken out before it is called, so a second close event does not refresh the
  // row again.
  if (refreshRow_) std::exchange(refreshRow_, nullptr)();
  // The appraisal's send command comes back only when no other protocol editor stays open.
  ForgetClosedEditors();
  // This editor is left out of the count, as it is still visible while its close event runs.
  // Hidden editors do not count as open either.
  const bool lastOpen = std::none_of(Editors().begin(), Editors().end(), [this](const auto& editor) {
    return editor && editor != this && editor->isVisible();
  });
  if (lastOpen) {
    AppraisalWindowServices().ShowMainCommand("SendReview", true);
    AppraisalWindowServices().ShowMainCommand("SendProtokol", false);
  }
}

void TFProtokolyItem::ShowRefreshed(const ProtocolRefresh& refresh) {
  // Only controls whose reference names a changed item read their data again; the others keep what
  // they show.
  for (auto* control : findChildren<TKXWinControl*>()) {
    if (control->Reference.empty()) continue;
    for (const char* item : refresh.Items())
      if (control->Reference == item) control->GetData();
  }
  for (const char* list : {"Konstrukce P", "Ostatni stavby"})
    if (refresh.Has(list)) ReloadSheets();
}

void TFProtokolyItem::ReloadSheets() {
  for (TKXSheet* sheet : {KXSheet2, KXSheet3}) sheet->Refresh();
  StackConstructionPage();
}

void TFProtokolyItem::OpenCalendar(const char* edit) {
  if (auto* target = Find<TKXStringEdit>(edit)) AppraisalWindowServices().ShowCalendar(target);
}

TFProtokolyItem* OpenProtocolEditor(TKXDataObject& protocol, TKXReview& review, TKXForm* appraisalWindow,
                                    std::int16_t methodology, std::int16_t propertyType,
                                    std::function<void()> refreshRow) {
  // Must stand directly before the constructor: the record goes to whichever form is created next.
  SetNextFormData(&protocol, nullptr);
  // Created without a parent, so Qt does not destroy it together with the appraisal's window.
  auto* editor = new TFProtokolyItem(nullptr, review);
  editor->SetupInterface(methodology, propertyType);
  // The program's work space shows its registered windows; without it the editor stands alone.
  if (KXLBasedApplication) {
    KXLBasedApplication->InsertChildWnd(editor, appraisalWindow);
    KXLBasedApplication->ShowWindow(editor);
  }
  if (!editor->isVisible()) editor->show();
  editor->AttachListLine(std::move(refreshRow));
  if (KXLBasedApplication) KXLBasedApplication->ChangeActiveWnd(editor);
  return editor;
}

// Returns a copy, so a caller may close and delete editors while going through it, although each
// deletion changes the shared list.
std::vector<TFProtokolyItem*> OpenProtocolEditors() {
  ForgetClosedEditors();
  std::vector<TFProtokolyItem*> open;
  for (const auto& editor : Editors()) open.push_back(editor.data());
  return open;
}

void CloseProtocolEditorsOf(const TKXDataObject* protocol) {
  for (TFProtokolyItem* editor : OpenProtocolEditors())
    if (editor->GetDataObject() == protocol) {
      // Closing comes before deleting because a deletion alone sends no close event: the row would
      // not be refreshed and the send command would not return. The deletion follows even if the
      // close was refused.
      editor->close();
      // Its controls point into the protocol about to go: the window goes now.
      delete editor;
    }
}

void SendFromActiveProtocolEditor() {
  const std::vector<TFProtokolyItem*> open = OpenProtocolEditors();
  if (open.empty()) return;
  // The editor opened last is the default, and the active window takes precedence: with A, B and C
  // open and B active, B sends; if none of them is active, C does.
  TFProtokolyItem* chosen = open.back();
  if (KXLBasedApplication)
    for (TFProtokolyItem* editor : open)
      if (editor == KXLBasedApplication->GetActiveWindow()) chosen = editor;
  chosen->KXButton4Click();
}

void InstallProtocolEditorWindow() {
  // Until this has run, opening a protocol from the list shows no editor. The codes change from
  // unsigned to signed 16 bits here; the 9999 that stands for no methodology fits both.
  SetProtocolEditorOpener([](TKXDataObject& protocol, std::uint16_t methodology, std::uint16_t propertyType,
                             TKXReview& review, TKXForm* appraisalWindow, TProtocolRowRefresh refreshRow) {
    OpenProtocolEditor(protocol, review, appraisalWindow, std::int16_t(methodology), std::int16_t(propertyType),
                       std::move(refreshRow));
  });
}
