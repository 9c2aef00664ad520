// The functional unit as a whole on its identification page: the check, the transfer into the
// future state, the overview and the take-over of properties from the current state.

#include "appraisal/identification/forms/FFCIdentifikaceFrame.h"

#include "framework/controls/KXFocusNavigation.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/MessageWindow.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/checks/FunctionalUnitCheckChain.h"
#include "appraisal/identification/checks/FunctionalUnitChecks.h"
#include "appraisal/identification/deeds/FunctionalUnitLvs.h"
#include "appraisal/identification/deeds/FunctionalUnitTransfer.h"
#include "appraisal/identification/forms/FFCFunkcniCelky.h"
#include "appraisal/identification/forms/FFCFunkcniCelkyForm.h"
#include "appraisal/identification/location/ParcelMapServices.h"
#include "appraisal/identification/location/PropertyLocation.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QEventLoop>
#include <QTimer>

#include <memory>

namespace {

constexpr int kFcCheckPauseMs = 500;
constexpr std::uint32_t kFcCheckStepMs = 250;
const char* const kFcCheckCaption = "Upozornění programu Taxaro"_cp;

// The check's progress window: each step's text, the bar, and a pause after each step so
// that its text can be read; the window keeps painting meanwhile.
class TFcCheckWindowProgress final : public TFcCheckChainProgress {
 public:
  explicit TFcCheckWindowProgress(MessageWindow& window) : window_(window) {}
  void BeginStep(const AnsiString& text) override { window_.MessageNextStep(text); }
  // The bar moves first, then a nested event loop runs until the timer quits it. Events are
  // handled during that half second, so code that calls this must expect other handlers to run
  // meanwhile.
  void EndStep() override {
    window_.ProgressNextStep(1);
    QEventLoop pause;
    QTimer::singleShot(kFcCheckPauseMs, &pause, &QEventLoop::quit);
    ExecLocalLoop(pause);
  }
  // Moves the bar without a pause, so many small items don't each cost half a second.
  void Advance() override { window_.ProgressNextStep(1); }
  void NextStep(const AnsiString& text) override {
    window_.MessageNextStep(text);
    window_.ProgressNextStep(1);
  }

 private:
  // Only borrowed: the window has to outlive this object.
  MessageWindow& window_;
};

// The consistency of the current state, which the transfer and the overview need; false after
// telling the user what is wrong.
bool FcCurrentStateConsistent(TKXDataObject& titlePage, TKXDataObject& identification) {
  // Only errors block the action. A list holding nothing but warnings returns true, and those
  // warnings aren't shown here.
  TKXConsistList consistList;
  CheckFunctionalUnitConsistency(titlePage, identification, identification.GetList("Listy vlastnictvi"),
                                 consistList);
  if (!consistList.IsError()) return true;
  ShowMessageBox(AnsiString("Zadaný funkční celek není v pořádku. Při kontrole identifikace nemovitosti byly "
                            "zjištěny následující problémy:\r\n\r\n"_cp) +
                     consistList.AsText().c_str() +
                     "\r\n\r\nOpravte problém v identifikaci nemovitosti a po odstranění problému opakujte akci."_cp,
                 kFcCheckCaption, MB_OK | MB_ICONWARNING);
  return false;
}

void ShowFcUnitForm(TFFCFunkcniCelkyForm& form, const char* caption) {
  form.setWindowTitle(AnsiToQString(caption));
  RunFormModal(form);
}

}  // namespace

// Inside an appraisal the whole page works on the appraisal's identification; the page's own
// record serves when there is no appraisal or it lacks that object.
TKXDataObject* TFFCIdentifikaceFrame::DocumentIdentification() {
  TKXReview* appraisal = Appraisal();
  TKXDataObject* identification =
      appraisal ? appraisal->GetRootData().GetDataObject("Listy vlastnictvi") : nullptr;
  return identification ? identification : Record();
}

TKXDataObject* TFFCIdentifikaceFrame::TitlePage() {
  TKXReview* appraisal = Appraisal();
  return appraisal ? appraisal->GetRootData().GetDataObject("Titulni strana") : nullptr;
}

// Runs the check chain and, only when it finds no error, looks the property up in the parcel
// service. Errors leave the page unverified; warnings are shown but still let it be marked as
// verified, and so does a failed lookup, which only shows its message.
void TFFCIdentifikaceFrame::FFCFunkcniCelky1KXButton12Click() {
  TKXButton* button = FFCFunkcniCelky1->KXButton12;
  TKXDataObject* identification = DocumentIdentification();
  TKXDataObject* titlePage = TitlePage();
  if (!button->isEnabled() || !identification || !titlePage) return;
  // Disabled before events are processed, so a second click arriving meanwhile is turned away by
  // the isEnabled test above. Every way out below has to enable it again.
  DisableKeepingFocus(button);
  ProcessEventsLocally();
  const std::uint8_t buildingClass = BuildingStateClass(titlePage->GetDword("Typ stavby"));
  // The unit has a future state of its own for every building class but 1, and for class 1 only
  // when the record says there are changes in the cadastre.
  const bool futureInUse = buildingClass != 1 || identification->GetBool("IsZmenyVKN");
  std::uint32_t all = 0;
  std::uint32_t used = 0;
  CountLvItemsForCheck(identification->GetList("Listy vlastnictvi"), all, used);
  const AnsiString text = "Probíhá ověřování identifikace nemovitostí ..."_cp;
  MessageWindow window(text, Qt::WaitCursor);
  // The bar's length follows the work ahead. With 3 used items out of 10, the last count is 8 when
  // the future state is in use and 3 + 10 + 5 = 18 when it isn't.
  window.Init(text, 600, int(used + 5), int(futureInUse ? used + 5 : used + all + 5), kFcCheckStepMs);
  window.Show();
  TFcCheckWindowProgress progress(window);
  TKXConsistList consistList;
  const TFcCheckChainInput input{*titlePage, *identification, titlePage->GetWord("Typ nemovitosti"), futureInUse};
  // The progress window stays open under the messages and closes last.
  if (!RunFunctionalUnitCheckChain(input, consistList, progress)) {
    ShowMessageBox(AnsiString("Při kontrole identifikace nemovitosti byly zjištěny následující problémy:\r\n\r\n"_cp) +
                       consistList.AsText().c_str(),
                   kFcCheckCaption, MB_OK | MB_ICONWARNING);
    // The mark is taken away only after the user has closed the message, and the lookup is
    // skipped.
    SetValidated(false);
    button->setEnabled(true);
    window.Hide();
    return;
  }
  button->setEnabled(true);
  progress.BeginStep("Vyhledávají se doplňující informace z databáze RUIAN ..."_cp);
  LocateFcProperty(*identification);
  progress.EndStep();
  // Reached only without errors, so the list can hold warnings at most.
  if (consistList.IsWarning())
    ShowMessageBox(AnsiString("Při kontrole identifikace nemovitosti byly zjištěny následující potencionální "
                              "nedostatky:\r\n\r\n"_cp) +
                       consistList.AsText().c_str(),
                   kFcCheckCaption, MB_OK | MB_ICONINFORMATION);
  SetValidated(true);
  window.Hide();
}

// The old position and address go before the lookup: a failed one leaves them empty and tells
// the user.
void TFFCIdentifikaceFrame::LocateFcProperty(TKXDataObject& identification) {
  AnsiString message;
  TParcelaInfo record;
  ForgetPropertyLocation(identification);
  if (ParcelMapServices().LocateProperty(identification, message, record))
    TakePropertyLocation(identification, record);
  else
    ShowMessageBox(AnsiString("Nastavení polohy nemovitosti podle databáze RUIAN skončilo neúspěšně.\r\n\r\n"_cp) +
                       message,
                   kFcCheckCaption, MB_OK | MB_ICONINFORMATION);
  // The edits read the record again after either outcome; otherwise they would go on showing the
  // position and address that were just cleared.
  for (TKXWinControl* edit : std::initializer_list<TKXWinControl*>{KXIntEdit4, KXStringEdit2, KXStringEdit5,
                                                                   KXStringEdit7})
    edit->GetData();
}

// Replaces the future state with one built from the current state, but only from a consistent one.
// A failed check has already told the user why, so here it just takes the page's mark away.
void TFFCIdentifikaceFrame::CopyFCButtonClick() {
  TKXDataObject* identification = DocumentIdentification();
  TKXDataObject* titlePage = TitlePage();
  if (!identification || !titlePage) return;
  if (!FcCurrentStateConsistent(*titlePage, *identification)) {
    SetValidated(false);
    return;
  }
  TransferFunctionalUnitToFuture(*identification);
  // Cleared before the unit is shown again, so the overview doesn't go on with a deed it held
  // before the transfer.
  FFCFunkcniCelky1->UnnamedLv = nullptr;
  FFCFunkcniCelky1->ShowUnit(identification, true);
}

// Composes the unit into a temporary list and shows that, so viewing it doesn't go through the
// transfer to the future state.
void TFFCIdentifikaceFrame::ShowFCButtonClick() {
  TKXDataObject* identification = DocumentIdentification();
  TKXDataObject* titlePage = TitlePage();
  if (!identification || !titlePage) return;
  if (!FcCurrentStateConsistent(*titlePage, *identification)) {
    SetValidated(false);
    return;
  }
  // Declared before the form, which is given its address: locals are destroyed in reverse order,
  // so the list outlives the form.
  TKXList lvs;
  TFunctionalUnitComposition how;
  how.mergeIntoOneLv = true;
  // Zero or less means the unit holds no property, and the user gets a message instead of an empty
  // form.
  if (BuildFunctionalUnitLvs(*identification, lvs, how) <= 0) {
    ShowMessageBox("Definice funkčního celku neobsahuje žádnou nemovitost."_cp, "Zpráva programu Taxaro"_cp,
                   MB_OK | MB_ICONINFORMATION);
    return;
  }
  // Set before the form is constructed, as in the take-over below; keep this order.
  SetNextFormData(Record(), nullptr);
  TFFCFunkcniCelkyForm form(window());
  form.ShowUnit(identification, &lvs);
  form.SetMode(0);
  ShowFcUnitForm(form, "Zobrazení funkčního celku"_cp);
}

// Offers the current state's properties in a modal form and, once the user confirms, runs the same
// transfer as the copy button, with its consistency check.
void TFFCIdentifikaceFrame::FFCFunkcniCelky1KXButton13Click() {
  TKXDataObject* identification = DocumentIdentification();
  if (!identification) return;
  std::unique_ptr<TKXDataClassObject> offer = CurrentStateOffer(*identification);
  TKXList offered;
  // Entered as a reference only: the unique_ptr stays the owner, and the list must not delete the
  // offer.
  offered.InsertRef(offer.get());
  SetNextFormData(offer.get(), nullptr);
  int result = 0;
  {
    // The inner block destroys the form before the list it shows is emptied and the offer is
    // freed.
    TFFCFunkcniCelkyForm form(window());
    form.SetMode(2);
    form.ShowUnit(identification, &offered);
    form.setWindowTitle(AnsiToQString("Přidat nemovitost ze současného stavu"_cp));
    result = RunFormModal(form);
  }
  // False empties the list without deleting its entry, which the unique_ptr frees at the end of
  // the method; deleting it here as well would free it twice.
  offered.Clear(false);
  // Any result other than 1 leaves without a transfer.
  if (result == 1) CopyFCButtonClick();
}
