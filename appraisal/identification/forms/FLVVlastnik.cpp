/*
 * Edits one owner record of a title deed in place, as a person, a company or a couple, with fields
 * filled by the cadastre or typed by hand. The Build methods create the panels for all kinds at
 * once; ApplyKindLayout then shows those that fit the kind, and Relayout stacks them and sizes the
 * window. Changing a number or share withdraws the verification, while OveritClick obtains a new
 * one and rereads the controls. The record must be set before construction, and the previous owner
 * is supplied afterwards. OK composes the owner's texts, and FormCloseQuery decides whether the
 * form may close.
 */
#include "appraisal/identification/forms/FLVVlastnik.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXDataObject.h"
#include "core/text/KXString.h"
#include "core/text/Validators.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/identification/deeds/OwnerEditing.h"
#include "appraisal/identification/forms/ItemDialogCancel.h"
#include "appraisal/identification/forms/ItemDialogControls.h"
#include "appraisal/identification/records/TitleDeedCodeLists.h"
#include "appraisal/identification/texts/CodeListChoices.h"
#include "appraisal/identification/texts/CountryTable.h"
#include "appraisal/identification/verification/CadastreServices.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <initializer_list>
#include <memory>
#include <utility>

namespace {

constexpr int kOwnerDialogWidth = 640;
constexpr int kOwnerLabelLeft = 10;
constexpr int kOwnerFieldLeft = 130;
constexpr int kOwnerRow = 28;
// Laid out exactly like spouses in ApplyKindLayout; only the label of the joint name differs.
constexpr std::uint32_t kOwnerDialogMcp = 7;

// The kinds the dialog offers; the additional co-ownership kinds have dialogs of their own.
const KnCodeRow kOwnerDialogKinds[] = {
    {0, 0, "FO", "FO - Fyzická osoba"_cp, "FO"},
    {1, 1, "PO", "PO - Právnická osoba"_cp, "PO"},
    {2, 2, "SJ", "SJ - Společné jmění"_cp, "SJ"},
    {7, 7, "MCP", "MCP - Manželství cizího práva"_cp, "MCP"},
    {0, 0, nullptr, nullptr, nullptr},
};

// Panels start at the top left corner with full width. Their final vertical position comes from
// Relayout, which relies on the height given here.
TKXPanel* OwnerPanel(QWidget* parent, const char* name, int height) {
  auto* panel = new TKXPanel(parent);
  panel->setObjectName(name);
  panel->setGeometry(0, 0, kOwnerDialogWidth, height);
  return panel;
}

}  // namespace

// All panels exist before Loaded, since the change handlers reach across them: a change of kind
// shows and hides panels built by four different methods. The last two calls set the layout and
// the enabled state from the stored record.
TFLVVlastnik::TFLVVlastnik(QWidget* owner) : TKXForm(owner) {
  setObjectName("FLVVlastnik");
  setWindowTitle(AnsiToQString("LV - Vlastník"_cp));
  kindItems_ = NewCodeListSelItem(kOwnerDialogKinds);
  BuildKindAndNumbers();
  BuildCompany();
  BuildPersons();
  BuildButtons();
  OnCloseQuery = [this](TKXForm*, bool& canClose) { FormCloseQuery(canClose); };
  Loaded();
  ApplyKindLayout(Owner().GetDword("TypVlastnictviCodeEx"));
  EnableManualEdits();
}

TFLVVlastnik::~TFLVVlastnik() = default;

// Dereferenced without a check, so SetNextFormData has to supply the record before the form is
// constructed.
TKXDataObject& TFLVVlastnik::Owner() const { return *GetDataObject(); }

void TFLVVlastnik::BuildKindAndNumbers() {
  KXPanel6 = OwnerPanel(this, "KXPanel6", 2 * kOwnerRow + 8);
  DialogLabelAt(KXPanel6, "KXLabel1", "Typ vlastníka:"_cp, kOwnerLabelLeft, 8, 115);
  KXSelection1 = DialogSelectionAt(KXPanel6, "KXSelection1", "TypVlastnictviCodeEx", kOwnerFieldLeft, 8, 300);
  KXSelection1->OnSetParams = [this](TKXSelection* sender) { sender->SetParams(kindItems_.get()); };
  KXSelection1->OnChangeData = [this](TKXSelection*, std::int32_t value, bool loading) {
    KXSelection1ChangeData(value, loading);
  };
  KXLabel6 = DialogLabelAt(KXPanel6, "KXLabel6", "IČ:"_cp, kOwnerLabelLeft, 8 + kOwnerRow, 115);
  KXStringEdit3 = DialogEditAt(KXPanel6, "KXStringEdit3", "Vlastnik.ICO", kOwnerFieldLeft, 8 + kOwnerRow, 150);

  KXPanel7 = OwnerPanel(this, "KXPanel7", kOwnerRow + 4);
  DialogLabelAt(KXPanel7, "KXLabel8", "Rodné číslo:"_cp, kOwnerLabelLeft, 2, 115);
  // Bound to the same item as KXStringEdit3 above. ApplyKindLayout shows that one for a company
  // and this panel for the other kinds, so the two are not on screen together.
  KXStringEdit5 = DialogEditAt(KXPanel7, "KXStringEdit5", "Vlastnik.ICO", kOwnerFieldLeft, 2, 150);
  KXStringEdit12 = DialogEditAt(KXPanel7, "KXStringEdit12", "Vlastnik 2.ICO", kOwnerFieldLeft + 250, 2, 150);
  // The three numbers share their rules: the same check of the value, and a user's change
  // withdraws the verification, which was obtained for the old number.
  for (TKXStringEdit* number : {KXStringEdit3, KXStringEdit5, KXStringEdit12}) {
    number->OnChangeData = [this](TKXStringEdit*, const char*, bool loading) { UnValidated(loading); };
    number->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
      result = ValidateRCICO(value, message);
    };
  }

  KXPanel8 = OwnerPanel(this, "KXPanel8", kOwnerRow + 4);
  DialogLabelAt(KXPanel8, "KXLabel3", "Vlastnický podíl:"_cp, kOwnerLabelLeft, 2, 115);
  DialogLabelAt(KXPanel8, "KXLabel4", "/", kOwnerFieldLeft + 106, 2, 10);
  int left = kOwnerFieldLeft;
  // Looping over the addresses of the two members lets one body create an edit, tell by the
  // address which one it is, and store it. The edits start at 130 and 250 and are 100 wide, which
  // leaves the gap for the slash at 236.
  for (TKXIntEdit** share : {&KXIntEdit1, &KXIntEdit2}) {
    auto* edit = new TKXIntEdit(KXPanel8);
    edit->setObjectName(share == &KXIntEdit1 ? "KXIntEdit1" : "KXIntEdit2");
    edit->Reference = share == &KXIntEdit1 ? "Podil 1" : "Podil 2";
    // Shares are held as 64-bit numbers, which is why the handlers with 64 in their names are set;
    // the share check takes the same width.
    edit->IntType = itQWord;
    edit->setGeometry(left, 2, 100, 22);
    edit->OnChangeData64 = [this](TKXIntEdit*, std::int64_t, bool loading) { UnValidated(loading); };
    edit->OnValidate64 = [](TKXIntEdit*, std::int64_t value, TKXString& message, bool& result) {
      result = ValidateOwnerShare(value, message);
    };
    *share = edit;
    left += 120;
  }
}

void TFLVVlastnik::BuildCompany() {
  KXPanel1 = OwnerPanel(this, "KXPanel1", 3 * kOwnerRow + 8);
  DialogLabelAt(KXPanel1, "KXLabel5", "Společnost:"_cp, kOwnerLabelLeft, 2, 115);
  KXStringEdit2 = DialogEditAt(KXPanel1, "KXStringEdit2", "Vlastnik.Spolecnost", kOwnerFieldLeft, 2, 480);
  DialogLabelAt(KXPanel1, "KXLabel17", "Ulice č.p./č.o."_cp, kOwnerLabelLeft, 2 + kOwnerRow, 115);
  KXStringEdit22 = DialogEditAt(KXPanel1, "KXStringEdit22", "Vlastnik.Ulice", kOwnerFieldLeft, 2 + kOwnerRow, 300);
  KXStringEdit23 = DialogEditAt(KXPanel1, "KXStringEdit23", "Vlastnik.CP", kOwnerFieldLeft + 310, 2 + kOwnerRow, 70);
  DialogLabelAt(KXPanel1, "KXLabel18", "/", kOwnerFieldLeft + 384, 2 + kOwnerRow, 10);
  KXStringEdit24 = DialogEditAt(KXPanel1, "KXStringEdit24", "Vlastnik.CO", kOwnerFieldLeft + 396, 2 + kOwnerRow, 70);
  const int third = 2 + 2 * kOwnerRow;
  DialogLabelAt(KXPanel1, "KXLabel20", "Obec:", kOwnerLabelLeft, third, 115);
  KXStringEdit26 = DialogEditAt(KXPanel1, "KXStringEdit26", "Vlastnik.Mesto", kOwnerFieldLeft, third, 190);
  DialogLabelAt(KXPanel1, "KXLabel19", "PSČ:"_cp, kOwnerFieldLeft + 200, third, 35);
  KXStringEdit25 = DialogEditAt(KXPanel1, "KXStringEdit25", "Vlastnik.PSC", kOwnerFieldLeft + 235, third, 70);
  DialogLabelAt(KXPanel1, "KXLabel22", "Stát:"_cp, kOwnerFieldLeft + 315, third, 35);
  KXStringEdit29 = DialogEditAt(KXPanel1, "KXStringEdit29", "Vlastnik.Stat", kOwnerFieldLeft + 350, third, 130);
  // Names go to NazevChangeData and not to UnValidated: they can be typed only in manual entry,
  // where there is no verification to withdraw.
  KXStringEdit2->OnChangeData = [this](TKXStringEdit*, const char*, bool loading) { NazevChangeData(loading); };

  KXPanel2 = OwnerPanel(this, "KXPanel2", kOwnerRow + 4);
  // The text is provisional; ApplyKindLayout replaces it whenever the panel is shown.
  KXLabel10 = DialogLabelAt(KXPanel2, "KXLabel10", "Název SJM:"_cp, kOwnerLabelLeft, 2, 115);
  KXStringEdit13 = DialogEditAt(KXPanel2, "KXStringEdit13", "NazevSJM", kOwnerFieldLeft, 2, 480);
  KXStringEdit13->OnChangeData = [this](TKXStringEdit*, const char*, bool loading) { NazevChangeData(loading); };
}

void TFLVVlastnik::BuildPersons() {
  KXPanel3 = OwnerPanel(this, "KXPanel3", 4 * kOwnerRow + 8);
  DialogLabelAt(KXPanel3, "KXLabel13", "Titul:", kOwnerLabelLeft, 2, 115);
  DialogLabelAt(KXPanel3, "KXLabel7", "Jméno:"_cp, kOwnerLabelLeft, 2 + kOwnerRow, 115);
  DialogLabelAt(KXPanel3, "KXLabel9", "Příjmení:"_cp, kOwnerLabelLeft, 2 + 2 * kOwnerRow, 115);
  DialogLabelAt(KXPanel3, "KXLabel2", "Ulice č.p./č.o."_cp, kOwnerLabelLeft, 2 + 3 * kOwnerRow, 115);
  DialogLabelAt(KXPanel3, "KXLabel12", "PSČ, obec, stát:"_cp, kOwnerLabelLeft, 2 + 4 * kOwnerRow, 115);
  // Five rows are used, so the panel grows to 5 * 28 + 8 = 148. Relayout reads this height when it
  // places the panels below.
  KXPanel3->resize(kOwnerDialogWidth, 5 * kOwnerRow + 8);
  // Builds one person's column. The four arrays run in parallel with names, so names must hold
  // nine entries in exactly this order. For the fifth one, i = 4, the prefix "Vlastnik" gives the
  // item "Vlastnik.CP" at x = 150, y = 2 + 3 * 28 = 86 and width 42.
  auto person = [this](const char* panelName, const char* prefix, std::initializer_list<const char*> names,
                       int left) {
    TKXPanel* panel = OwnerPanel(KXPanel3, panelName, 5 * kOwnerRow + 4);
    // Narrows the full-width panel so that two persons fit side by side: the first takes 130 to
    // 375, the second 385 to 630, within a window of 640.
    panel->setGeometry(left, 0, 245, 5 * kOwnerRow + 4);
    const char* items[] = {"Titul pred", "Jmeno", "Prijmeni", "Ulice", "CP", "CO", "PSC", "Mesto", "Stat"};
    const int x[] = {0, 0, 0, 0, 150, 196, 0, 55, 170};
    const int y[] = {0, 1, 2, 3, 3, 3, 4, 4, 4};
    const int w[] = {100, 240, 240, 145, 42, 42, 50, 110, 70};
    std::vector<TKXStringEdit*> edits;
    std::size_t i = 0;
    for (const char* name : names) {
      const AnsiString reference = AnsiString(prefix) + "." + items[i];
      edits.push_back(DialogEditAt(panel, name, reference.c_str(), x[i], 2 + y[i] * kOwnerRow, w[i]));
      ++i;
    }
    return std::make_pair(panel, edits);
  };
  auto [first, firstEdits] = person("KXPanel4", "Vlastnik",
                                    {"KXStringEdit10", "KXStringEdit4", "KXStringEdit6", "KXStringEdit1",
                                     "KXStringEdit14", "KXStringEdit15", "KXStringEdit17", "KXStringEdit16",
                                     "KXStringEdit27"},
                                    kOwnerFieldLeft);
  auto [second, secondEdits] = person("KXPanel5", "Vlastnik 2",
                                      {"KXStringEdit7", "KXStringEdit8", "KXStringEdit9", "KXStringEdit11",
                                       "KXStringEdit20", "KXStringEdit21", "KXStringEdit19", "KXStringEdit18",
                                       "KXStringEdit28"},
                                      kOwnerFieldLeft + 255);
  KXPanel4 = first;
  KXPanel5 = second;
  // The edits come back in the order of the items, while the member numbers follow no such order.
  // For the second person, for instance, index 6 is the postcode in KXStringEdit19 and index 7 the
  // town in KXStringEdit18.
  KXStringEdit10 = firstEdits[0], KXStringEdit4 = firstEdits[1], KXStringEdit6 = firstEdits[2];
  KXStringEdit1 = firstEdits[3], KXStringEdit14 = firstEdits[4], KXStringEdit15 = firstEdits[5];
  KXStringEdit17 = firstEdits[6], KXStringEdit16 = firstEdits[7], KXStringEdit27 = firstEdits[8];
  KXStringEdit7 = secondEdits[0], KXStringEdit8 = secondEdits[1], KXStringEdit9 = secondEdits[2];
  KXStringEdit11 = secondEdits[3], KXStringEdit20 = secondEdits[4], KXStringEdit21 = secondEdits[5];
  KXStringEdit19 = secondEdits[6], KXStringEdit18 = secondEdits[7], KXStringEdit28 = secondEdits[8];
  for (TKXStringEdit* name : {KXStringEdit10, KXStringEdit4, KXStringEdit6, KXStringEdit7, KXStringEdit8, KXStringEdit9})
    name->OnChangeData = [this](TKXStringEdit*, const char*, bool loading) { NazevChangeData(loading); };
  // First names and surnames go through the same word check and differ only in its flag.
  for (TKXStringEdit* firstName : {KXStringEdit4, KXStringEdit8})
    firstName->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
      result = ValidateOwnerNameWords(value, false, message);
    };
  for (TKXStringEdit* surname : {KXStringEdit6, KXStringEdit9})
    surname->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
      result = ValidateOwnerNameWords(value, true, message);
    };
  for (TKXStringEdit* state : {KXStringEdit27, KXStringEdit28}) {
    state->OnValidateEx = [](TKXStringEdit*, AnsiString& value, TKXString& message, bool& result) {
      result = ValidateState(value.c_str(), message);
    };
    // The loading flag is dropped on purpose of the handler's logic: a country code already stored
    // in the record is replaced by its name on opening as well as after typing.
    state->OnChangeData = [this](TKXStringEdit* sender, const char*, bool) { StateChangeData(sender); };
  }
  // The fields that are open only in manual entry and are reread after verification.
  // KXStringEdit3, KXStringEdit5 and KXStringEdit12 are left out because the numbers stay editable
  // in both modes; RefreshVerifiedControls rereads them separately. A new name or address edit has
  // to be added here to be locked and refreshed with the others.
  personEdits_ = {KXStringEdit1,  KXStringEdit2,  KXStringEdit4,  KXStringEdit6,  KXStringEdit7,  KXStringEdit8,
                  KXStringEdit9,  KXStringEdit10, KXStringEdit11, KXStringEdit13, KXStringEdit14, KXStringEdit15,
                  KXStringEdit16, KXStringEdit17, KXStringEdit18, KXStringEdit19, KXStringEdit20, KXStringEdit21,
                  KXStringEdit22, KXStringEdit23, KXStringEdit24, KXStringEdit25, KXStringEdit26, KXStringEdit27,
                  KXStringEdit28, KXStringEdit29};
}

void TFLVVlastnik::BuildButtons() {
  KXPanel12 = OwnerPanel(this, "KXPanel12", 2 * kOwnerRow + 8);
  Overeno = DialogCheckAt(KXPanel12, "Overeno", "IsValidated", "Ověřeno"_cp, kOwnerLabelLeft, 6, 100);
  // Display only: verification and its reset change the record, and the box is reread from it.
  Overeno->setEnabled(false);
  KXCheckBox4 = DialogCheckAt(KXPanel12, "KXCheckBox4", "IsManual", "Zadat údaje manuálně"_cp, 120, 6, 200);
  KXCheckBox4->OnChangeData = [this](TKXCheckBox*, bool, bool loading) { ManualChangeData(loading); };
  Overit = DialogButtonAt(KXPanel12, "Overit", "Ověřit"_cp, kOwnerLabelLeft, 6 + kOwnerRow, 110);
  Overit->OnClick = [this](TKXWinControl*) { OveritClick(); };
  KXButton4 = DialogButtonAt(KXPanel12, "KXButton4", "OK", kOwnerDialogWidth - 120, 6 + kOwnerRow, 110);
  KXButton4->OnClick = [this](TKXWinControl*) { OkClick(); };
  // Needs the finished OK button. cancel_ owns the helper, and CancelButton merely points to the
  // button it made.
  cancel_ = std::make_unique<TItemDialogCancel>(*this, *KXButton4);
  CancelButton = cancel_->Button;
  // A child of the form and not of the panel, because Relayout places it below the last panel; the
  // top of 0 is provisional.
  KXButton2 = DialogButtonAt(this, "KXButton2", "Zkopírovat údaje od předcházejícího vlastníka"_cp, kOwnerLabelLeft, 0,
                             340);
  KXButton2->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
}

void TFLVVlastnik::Relayout() {
  int top = 4;
  // The list gives the order on the screen, which differs from the order of creation; the share
  // panel, for example, is built third but stands just above the buttons.
  for (QWidget* part : {static_cast<QWidget*>(KXPanel6), static_cast<QWidget*>(KXPanel7),
                        static_cast<QWidget*>(KXPanel2), static_cast<QWidget*>(KXPanel3),
                        static_cast<QWidget*>(KXPanel1), static_cast<QWidget*>(KXPanel8),
                        static_cast<QWidget*>(KXPanel12)}) {
    // isHidden tells whether a part was hidden explicitly. isVisible would not do, because it is
    // false for every child until the form itself is shown, and the first layout happens before
    // that.
    if (part->isHidden()) continue;
    part->move(0, top);
    top += part->height();
  }
  if (!KXButton2->isHidden()) {
    KXButton2->move(kOwnerLabelLeft, top + 4);
    top += 34;
  }
  // For a natural person the panels add up to 4 + 36 + 32 + 148 + 32 + 64 = 316, which gives a
  // window height of 322, or 356 with the copy button.
  setFixedSize(kOwnerDialogWidth, top + 6);
}

void TFLVVlastnik::ApplyKindLayout(std::uint32_t kind) {
  const bool person = kind == kNaturalPerson;
  const bool company = kind == kLegalEntity;
  const bool spouses = kind == kSpouses || kind == kOwnerDialogMcp;
  // An unknown kind leaves the present layout alone; otherwise it would be treated as a
  // non-company and get the person panels.
  if (!person && !company && !spouses) return;
  KXLabel6->setVisible(company);
  KXStringEdit3->setVisible(company);
  // The second row holds the company number, so the panel is 64 high for a company and 36 for the
  // others.
  KXPanel6->resize(kOwnerDialogWidth, (company ? 2 : 1) * kOwnerRow + 8);
  KXPanel7->setVisible(!company);
  KXStringEdit12->setVisible(spouses);
  KXPanel1->setVisible(company);
  KXPanel2->setVisible(spouses);
  KXPanel3->setVisible(!company);
  // Lies inside KXPanel3, so it affects the columns and not the height of the form.
  KXPanel5->setVisible(spouses);
  if (spouses) KXLabel10->SetText(kind == kOwnerDialogMcp ? "Název MCP"_cp : "Název SJ"_cp);
  // Has to come last, as it skips hidden panels and adds up the heights set above.
  Relayout();
}

// Manual entry and verification exclude each other: one opens the names and addresses, the other
// fills them from the cadastre.
void TFLVVlastnik::EnableManualEdits() {
  const bool manual = Owner().GetBool("IsManual");
  Overit->setEnabled(!manual);
  for (TKXStringEdit* edit : personEdits_) edit->setEnabled(manual);
}

void TFLVVlastnik::SetPreviousOwner(TKXDataObject* previous) {
  PreviousOwner = previous;
  // Without a previous owner there is nothing to copy. The button takes 34 pixels of height, so
  // the form is laid out again after it is shown or hidden.
  KXButton2->setVisible(previous != nullptr);
  Relayout();
}

void TFLVVlastnik::RefreshVerifiedControls() {
  for (TKXStringEdit* edit : personEdits_) edit->GetData();
  for (TKXStringEdit* number : {KXStringEdit3, KXStringEdit5, KXStringEdit12}) number->GetData();
  Overeno->GetData();
}

void TFLVVlastnik::ResetVerification() {
  // The controls are reread only when the reset reports true, so typing on in an owner without a
  // verification does not reload every field.
  if (ResetOwnerVerification(Owner())) RefreshVerifiedControls();
}

void TFLVVlastnik::KXSelection1ChangeData(std::int32_t value, bool fromLoaded) {
  // The kind is stored and the layout applied while loading too; the fields that belong to the old
  // kind are reset only when the user has changed it.
  StoreOwnerKind(Owner(), std::uint32_t(value));
  ApplyKindLayout(std::uint32_t(value));
  if (fromLoaded) return;
  ResetOwnerForNewKind(Owner());
  RefreshVerifiedControls();
  // RefreshVerifiedControls covers texts, numbers and the verified box but not the shares, so
  // these are reread here.
  KXIntEdit1->GetData();
  KXIntEdit2->GetData();
}

void TFLVVlastnik::UnValidated(bool fromLoaded) {
  // Values being read in are not edits; without this test, opening a verified owner would withdraw
  // the verification.
  if (!fromLoaded) ResetVerification();
}

void TFLVVlastnik::ManualChangeData(bool fromLoaded) {
  EnableManualEdits();
  if (fromLoaded) return;
  // Leaving manual entry hands the owner to the verification, which replaces the names and
  // addresses when it finds him; until then what the user typed stays, for nothing vouches
  // for it as verified.
  TKXDataObject& owner = Owner();
  owner.SetBool("IsValidated", false);
  Overeno->GetData();
  // Cleared in both directions, because identifiers from an earlier match say nothing about data
  // typed by hand or still to be verified.
  ClearOwnerCadastreIds(owner);
}

void TFLVVlastnik::NazevChangeData(bool fromLoaded) {
  if (!fromLoaded) OwnerNameWhileTyping(Owner());
}

void TFLVVlastnik::StateChangeData(TKXStringEdit* edit) {
  // Any edit other than KXStringEdit27 counts as the second person's, so the handler suits just
  // the two edits wired to it in BuildPersons.
  const char* item = edit == KXStringEdit27 ? "Vlastnik.Stat" : "Vlastnik 2.Stat";
  // Text that is no known code yields null and stays as typed, which also leaves full country
  // names unchanged.
  if (const char* name = CountryNameOfCode(Owner().GetString(item).c_str())) {
    Owner().SetString(item, name);
    edit->GetData();
  }
}

void TFLVVlastnik::OveritClick() {
  AnsiString message;
  // The registry pumps messages while it answers; the dialog waits for it.
  setEnabled(false);
  const bool verified = bool(CadastreServices().VerifyOwnerInCadastre(Owner(), message, true));
  // Enabled again before any message is shown, so the form is usable whatever the outcome. On
  // failure the controls are not reread.
  setEnabled(true);
  if (verified)
    RefreshVerifiedControls();
  else
    ShowMessageBox(message, "Ověření v KN"_cp, MB_OK | MB_ICONINFORMATION);
}

void TFLVVlastnik::OkClick() {
  if (TKXReview* appraisal = FindDocumentContext(this)) {
    const std::int16_t methodology =
        std::int16_t(appraisal->GetRootData().GetDword("Titulni strana.Metodika") & 0xFFFF);
    const TBankIdentification* flags = MethodologyIdentFlags(methodology);
    // The number is demanded only where the methodology has rules and they ask for it. Returning
    // here leaves the dialog open with no modal result set.
    if (flags && flags->ownerNumberRequired)
      if (const char* missing = MissingOwnerNumber(Owner())) {
        ShowMessageBox(missing, "Informace programu Taxaro", MB_OK | MB_ICONWARNING);
        return;
      }
  }
  // Composed after the number check and before closing, so the texts reflect the final state of
  // the fields. close then still asks FormCloseQuery, which may refuse.
  ComposeOwnerTexts(Owner());
  SetModalResult(1);
  close();
}

void TFLVVlastnik::FormCloseQuery(bool& canClose) {
  // Cancelling skips the check, so an incomplete owner cannot hold the user in the dialog.
  if (cancel_->Cancelling()) return;
  if (const char* refusal = OwnerCloseRefusal(Owner())) {
    ShowMessageBox(refusal, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    canClose = false;
  }
}

void TFLVVlastnik::KXButton2Click() {
  if (!PreviousOwner) return;
  CopyPreviousOwner(Owner(), *PreviousOwner);
  SetDataObjects(&Owner(), nullptr);
  // The search goes through nested panels as well, so the person columns inside KXPanel3 are
  // reread too. The copied record may have another kind and entry mode, hence the new layout and
  // enabling after it.
  for (TKXWinControl* control : findChildren<TKXWinControl*>()) control->GetData();
  ApplyKindLayout(Owner().GetDword("TypVlastnictviCodeEx"));
  EnableManualEdits();
}

void ShowOwnerDialog(QWidget* owner, TKXDataObject& record, TKXDataObject* previous) {
  // The constructor reads the record, so it is handed over first. The previous owner may be null,
  // which hides the copy button.
  SetNextFormData(&record, nullptr);
  auto dialog = std::make_unique<TFLVVlastnik>(owner);
  dialog->SetPreviousOwner(previous);
  RunFormModal(*dialog);
}
