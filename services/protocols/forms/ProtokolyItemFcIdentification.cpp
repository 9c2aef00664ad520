// The protocol editor's functional-unit page, "Identifikace nemovité věci" on the protocol's
// "IdentXML": the appraisal's functional-unit frame, shown for viewing, whose check, transfer,
// overview and package import work on the protocol's record rather than the appraisal's.

#include "services/protocols/forms/ProtokolyItem.h"

#include "framework/controls/KXFocusNavigation.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/MessageWindow.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/panels/KXScrollBox.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/checks/FunctionalUnitCheckChain.h"
#include "appraisal/identification/checks/FunctionalUnitChecks.h"
#include "appraisal/identification/deeds/FunctionalUnitLvs.h"
#include "appraisal/identification/deeds/FunctionalUnitTransfer.h"
#include "appraisal/identification/forms/FFCFunkcniCelky.h"
#include "appraisal/identification/forms/FFCFunkcniCelkyForm.h"
#include "appraisal/identification/forms/FFCIdentifikaceFrame.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "services/protocols/editor/ProtocolIdentification.h"
#include "appraisal/review/model/Posudek.h"

#include <QVBoxLayout>

namespace {

// Puts the functional-unit frame on TabSheet6 and routes four of its buttons to this window's own
// methods. PrepareFcIdentification builds the frame on the first call and shows the "IdentXML"
// record again on later ones. The check, the transfer and the overview look that record up anew at
// each click and do nothing when it or the frame is absent. The check runs a chain of steps under
// a progress window and sets the page's verified mark either way. The transfer and the overview
// first pass FcCurrentStateConsistent, which can clear the mark but not set it.
const char* const kProtocolFcCaption = "Upozornění programu Taxaro"_cp;

// The check's window: the texts of the steps and the bar, with no pause between them.
class TProtocolFcCheckProgress final : public TFcCheckChainProgress {
 public:
  explicit TProtocolFcCheckProgress(MessageWindow& window) : window_(window) {}
  // Changes the text and leaves the bar where it is; the bar moves by one in EndStep or Advance.
  // NextStep does both at once.
  void BeginStep(const AnsiString& text) override { window_.MessageNextStep(text); }
  void EndStep() override { window_.ProgressNextStep(1); }
  void Advance() override { window_.ProgressNextStep(1); }
  void NextStep(const AnsiString& text) override {
    window_.MessageNextStep(text);
    window_.ProgressNextStep(1);
  }

 private:
  // Not owned. The click method declares the window before this object, so the window outlives it.
  MessageWindow& window_;
};

}  // namespace

void TFProtokolyItem::PrepareFcIdentification() {
  TKXDataObject& identification = IdentificationRecord("IdentXML");
  if (!FFCIdentifikaceFrame1) {
    // The frame binds to the record the window holds for its next frame.
    SetFrameData(nullptr, &identification, nullptr);
    FFCIdentifikaceFrame1 = new TFFCIdentifikaceFrame(this);
    TFFCIdentifikaceFrame& frame = *FFCIdentifikaceFrame1;
    frame.setObjectName("FFCIdentifikaceFrame1");
    // Assigned after the frame is constructed, so these handlers replace any that its constructor
    // stored in OnClick.
    frame.FFCFunkcniCelky1->KXButton12->OnClick = [this](TKXWinControl*) { FFCFunkcniCelky1KXButton12Click(); };
    frame.CopyFCButton->OnClick = [this](TKXWinControl*) { FFCIdentifikaceFrame1CopyFCButtonClick(); };
    frame.ShowFCButton->OnClick = [this](TKXWinControl*) { FFCIdentifikaceFrame1ShowFCButtonClick(); };
    frame.KXButton2->OnClick = [this](TKXWinControl*) { FFCIdentifikaceFrame1KXButton2Click(); };
    auto* scroll = new TKXScrollBox(TabSheet6);
    scroll->setObjectName("FcIdentificationScroll");
    scroll->setWidget(FFCIdentifikaceFrame1);
    (new QVBoxLayout(TabSheet6))->addWidget(scroll);
  }
  TFFCIdentifikaceFrame& frame = *FFCIdentifikaceFrame1;
  TFFCFunkcniCelky& unit = *frame.FFCFunkcniCelky1;
  // From here on the code runs at every call, so a repeated call brings back the mode, the caption
  // and the hidden parts.
  unit.SetMode(0);
  unit.KXPanel4->show();
  unit.ShowUnit(&identification, false);
  frame.KXLabel16->SetText("Identifikace funkčního celku"_cp);
  // The casts give the list one element type; buttons and panels are different classes, and the
  // list could not be deduced without them.
  for (QWidget* part : {static_cast<QWidget*>(frame.CopyFCButton), static_cast<QWidget*>(frame.DeleteFCButton),
                        static_cast<QWidget*>(unit.KXPanel1), static_cast<QWidget*>(unit.KXPanel2)})
    part->hide();
  // The page's mark follows the title-deed identification the protocol verified.
  TKXDataObject* casual = Protocol().GetDataObject("IdentCasual");
  // With "IdentCasual" present its flag alone decides: if it is false, the page shows as
  // unverified even when "IdentXML" holds true. The unit's own flag counts when there is no
  // "IdentCasual".
  frame.SetValidated((casual ? casual : &identification)->GetBool("IsValidated"));
  // The unit sits inside the frame, so it is laid out first and the frame then works with its new
  // size.
  unit.Relayout();
  frame.Relayout();
  frame.show();
}

// Runs the whole check chain over the protocol's record and reports in one of three ways: a
// warning box when it fails, an information box when it passes with warnings, and no box when it
// passes without them.
void TFProtokolyItem::FFCFunkcniCelky1KXButton12Click() {
  TKXDataObject* identification = Protocol().GetDataObject("IdentXML");
  TKXDataObject* titlePage = review_->GetRootData().GetDataObject("Titulni strana");
  TKXButton* button = FFCIdentifikaceFrame1 ? FFCIdentifikaceFrame1->FFCFunkcniCelky1->KXButton12 : nullptr;
  if (!button || !button->isEnabled() || !identification || !titlePage) return;
  // Disabled before the pending events run, because a second click waiting in the queue would be
  // delivered there; the isEnabled test above then turns it away.
  DisableKeepingFocus(button);
  ProcessEventsLocally();
  // The future state is checked unless the building's class is 1 and no changes are flagged. Class
  // 2 gives true, class 1 with "IsZmenyVKN" set gives true, class 1 without it gives false.
  const bool future =
      BuildingStateClass(titlePage->GetDword("Typ stavby")) != 1 || identification->GetBool("IsZmenyVKN");
  // Sizes the bar before the chain starts, from the number of title-deed items and from whether
  // the future state is included. It takes the same future flag as the chain, so that the two
  // agree.
  const FunctionalUnitCheckProgress size =
      FunctionalUnitCheckProgressOf(CountLvItems(identification->GetList("Listy vlastnictvi")), future);
  const AnsiString text = "Probíhá ověřování identifikace nemovitostí ..."_cp;
  TKXConsistList consistList;
  bool passed = false;
  {
    MessageWindow window(text, Qt::WaitCursor);
    window.Init(text, 600, int(size.steps), int(size.barMaximum), 0);
    window.Show();
    TProtocolFcCheckProgress progress(window);
    const TFcCheckChainInput input{*titlePage, *identification, std::uint16_t(propertyType_), future,
                                   &ProtocolFcCheckSteps()};
    passed = RunFunctionalUnitCheckChain(input, consistList, progress);
    // The messages show over the progress window, which closes last.
    if (!passed) {
      ShowMessageBox(AnsiString("Při kontrole identifikace nemovitosti byly zjištěny následující problémy:\r\n\r\n"_cp) +
                         consistList.AsText().c_str(),
                     kProtocolFcCaption, MB_OK | MB_ICONWARNING);
    } else if (consistList.IsWarning()) {
      ShowMessageBox(AnsiString("Při kontrole identifikace nemovitosti byly zjištěny následující potencionální "
                                "nedostatky:\r\n\r\n"_cp) +
                         consistList.AsText().c_str(),
                     kProtocolFcCaption, MB_OK | MB_ICONINFORMATION);
    }
    window.Hide();
  }
  // Warnings do not prevent the mark: passed stays true when the list holds nothing worse.
  FFCIdentifikaceFrame1->SetValidated(passed);
  button->setEnabled(true);
}

// Errors block the caller, while warnings are let through without a message. The caller must have
// checked that FFCIdentifikaceFrame1 exists, since the failing path uses it directly. A missing
// title page gives false with no message and leaves the mark alone.
bool TFProtokolyItem::FcCurrentStateConsistent(TKXDataObject& identification) {
  TKXDataObject* titlePage = review_->GetRootData().GetDataObject("Titulni strana");
  if (!titlePage) return false;
  TKXConsistList consistList;
  CheckFunctionalUnitConsistency(*titlePage, identification, identification.GetList("Listy vlastnictvi"),
                                 consistList);
  if (!consistList.IsError()) return true;
  ShowMessageBox(AnsiString("Zadaný funkční celek není v pořádku. Při kontrole identifikace nemovitosti byly "
                            "zjištěny následující problémy:\r\n\r\n"_cp) +
                     consistList.AsText().c_str() +
                     "\r\n\r\nOpravte problém v identifikaci nemovitosti a po odstranění problému opakujte akci."_cp,
                 kProtocolFcCaption, MB_OK | MB_ICONWARNING);
  FFCIdentifikaceFrame1->SetValidated(false);
  return false;
}

void TFProtokolyItem::FFCIdentifikaceFrame1CopyFCButtonClick() {
  TKXDataObject* identification = Protocol().GetDataObject("IdentXML");
  // The order of the tests matters: the consistency check needs both the frame and the record, so
  // it comes last.
  if (!FFCIdentifikaceFrame1 || !identification || !FcCurrentStateConsistent(*identification)) return;
  TransferFunctionalUnitToFuture(*identification);
  TFFCFunkcniCelky& unit = *FFCIdentifikaceFrame1->FFCFunkcniCelky1;
  // Cleared before the unit is shown again, so that ShowUnit does not start from a pointer taken
  // before the transfer.
  unit.UnnamedLv = nullptr;
  unit.ShowUnit(identification, true);
}

void TFProtokolyItem::FFCIdentifikaceFrame1ShowFCButtonClick() {
  TKXDataObject* identification = Protocol().GetDataObject("IdentXML");
  if (!FFCIdentifikaceFrame1 || !identification || !FcCurrentStateConsistent(*identification)) return;
  // Declared before the form, which gets its address, so the list is destroyed after the form.
  TKXList lvs;
  TFunctionalUnitComposition how;
  how.mergeIntoOneLv = true;
  // Zero and negative results are both treated as a unit with no property, and the form is not
  // opened.
  if (BuildFunctionalUnitLvs(*identification, lvs, how) <= 0) {
    ShowMessageBox("Definice funkčního celku neobsahuje žádnou nemovitost."_cp, "Zpráva programu Taxaro"_cp,
                   MB_OK | MB_ICONINFORMATION);
    return;
  }
  // Must come before the form is constructed, as a form takes its record from what was set here.
  SetNextFormData(identification, nullptr);
  TFFCFunkcniCelkyForm form(this);
  form.ShowUnit(identification, &lvs);
  form.SetMode(0);
  form.setWindowTitle(AnsiToQString("Zobrazení funkčního celku"_cp));
  RunFormModal(form);
}

void TFProtokolyItem::FFCIdentifikaceFrame1KXButton2Click() {
  // The frame's own twin reads into the appraisal's identification; the protocol's package
  // belongs to the protocol's record alone.
  if (FFCIdentifikaceFrame1) FFCIdentifikaceFrame1->KXButton3Click();
}
