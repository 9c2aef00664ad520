/*
 * Shows one owner record in stacked panels, of which the owner type decides the visible ones.
 * ShowFcOwnerDialog hands over the record before the form is built, since the constructor already
 * reads it. KXSelection1ChangeData turns the type into a layout, shows and hides panels, and ends
 * in Relayout, which closes the gaps and sizes the window. Changes in the name parts recompose the
 * owner's name in the record, and the name edit reads it back. A check on closing can refuse to
 * let the dialog go.
 */
#include "appraisal/identification/forms/FFCVlastnik.h"

#include "framework/controls/KXFormModal.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXDataObject.h"
#include "core/text/Validators.h"
#include "appraisal/identification/deeds/FcOwnerEditing.h"
#include "appraisal/identification/deeds/OwnerEditing.h"
#include "appraisal/identification/forms/ItemDialogControls.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <initializer_list>
#include <memory>
#include <tuple>
#include <string>

namespace {

constexpr int kFcOwnerWidth = 620;
constexpr int kFcOwnerCaption = 140;
constexpr int kFcOwnerRow = 28;

// Panels start at 0, 0 and get their place from Relayout. A height of 10, as for KXPanel13 and
// KXPanel3, is just a start that Relayout replaces with the sum of the children.
TKXPanel* FcOwnerPanel(QWidget* parent, const char* name, int height) {
  auto* panel = new TKXPanel(parent);
  panel->setObjectName(name);
  panel->SetBevelOuter(bvNone);
  panel->setGeometry(0, 0, kFcOwnerWidth, height);
  return panel;
}

// Fields are locked unless editable is passed, which the number edits do. A caption shifts the
// edit right by 140: left 8 gives 148, while a null caption leaves it exactly at left. The label
// is named after the edit plus "Caption", and KXSelection1ChangeData finds one by that name.
TKXStringEdit* FcOwnerEdit(QWidget* panel, const std::string& name, const std::string& reference, const char* caption,
                           int top, int left = 8, int width = 300, bool editable = false) {
  if (caption) DialogLabelAt(panel, (name + "Caption").c_str(), caption, left, top + 2, kFcOwnerCaption - 4);
  TKXStringEdit* edit = DialogEditAt(panel, name.c_str(), reference.c_str(), left + (caption ? kFcOwnerCaption : 0), top, width);
  edit->setEnabled(editable);
  return edit;
}

}  // namespace

TFFCVlastnik::TFFCVlastnik(QWidget* owner) : TKXForm(owner) {
  setObjectName("FFCVlastnik");
  setWindowTitle(AnsiToQString("LV - Vlastník"_cp));
  ownerTypes_ = ChoiceTable({{0, "FO - Fyzická osoba"_cp},
                             {1, "PO - Právnická osoba"_cp},
                             {2, "SJ - Společné jmění"_cp},
                             {7, "MCP - Manželství cizího práva"_cp},
                             {3, "PPS - Parcela přídatného spoluvlastnictví"_cp},
                             {4, "BPS - Budova přídatného spoluvlastnictví"_cp},
                             {5, "JPS - Jednotka přídatného spoluvlastnictví"_cp},
                             {6, "PSPS - Právo stavby přídatného spoluvlastnictví"_cp},
                             {0xFFFFFFFFu, "Neuvedeno"}});
  KXPanel6 = FcOwnerPanel(this, "KXPanel6", kFcOwnerRow * 2);
  DialogLabelAt(KXPanel6, "KXSelection1Caption", "Typ vlastníka:"_cp, 8, 6, kFcOwnerCaption - 4);
  KXSelection1 = DialogSelectionAt(KXPanel6, "KXSelection1", "TypVlastnictviCode", 8 + kFcOwnerCaption, 4, 380);
  KXSelection1->SetParams(ownerTypes_.Items());
  KXSelection1->setEnabled(false);
  KXSelection1->OnChangeData = [this](TKXSelection*, std::int32_t value, bool loading) {
    KXSelection1ChangeData(value, loading);
  };
  KXStringEdit3 = FcOwnerEdit(KXPanel6, "KXStringEdit3", "Vlastnik.ICO", "IČ:"_cp, 4 + kFcOwnerRow, 8, 160, true);
  KXPanel7 = FcOwnerPanel(this, "KXPanel7", kFcOwnerRow);
  // Bound to the same field as KXStringEdit3; the layout for the owner type decides whether the
  // number appears as a company number or a birth number.
  KXStringEdit5 = FcOwnerEdit(KXPanel7, "KXStringEdit5", "Vlastnik.ICO", "Rodné číslo:"_cp, 2, 8, 160, true);
  KXStringEdit12 = FcOwnerEdit(KXPanel7, "KXStringEdit12", "Vlastnik 2.ICO", nullptr, 2, 320, 160, true);
  for (TKXStringEdit* number : {KXStringEdit3, KXStringEdit5, KXStringEdit12})
    number->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
      result = ValidateRCICO(value, message);
    };
  KXPanel8 = FcOwnerPanel(this, "KXPanel8", kFcOwnerRow);
  DialogLabelAt(KXPanel8, "ShareCaption", "Vlastnický podíl:"_cp, 8, 4, kFcOwnerCaption - 4);
  KXIntEdit1 = new TKXIntEdit(KXPanel8);
  KXIntEdit2 = new TKXIntEdit(KXPanel8);
  int left = 8 + kFcOwnerCaption;
  // The first edit lies at 148 and the second at 268; the 20 between them holds the slash at 252.
  for (auto [edit, name, reference] : {std::tuple{KXIntEdit1, "KXIntEdit1", "Podil 1"}, std::tuple{KXIntEdit2, "KXIntEdit2", "Podil 2"}}) {
    edit->setObjectName(name);
    edit->Reference = reference;
    edit->IntType = itInt64;
    edit->UseNrSeparator = false;
    edit->setGeometry(left, 2, 100, 22);
    edit->OnValidate64 = [](TKXIntEdit*, std::int64_t value, TKXString& message, bool& result) {
      result = ValidateOwnerShare(value, message);
    };
    left += 120;
  }
  DialogLabelAt(KXPanel8, "ShareSlash", "/", 8 + kFcOwnerCaption + 104, 4, 12);
  KXPanel15 = FcOwnerPanel(this, "KXPanel15", kFcOwnerRow);
  KXStringEdit30 = FcOwnerEdit(KXPanel15, "KXStringEdit30", "Nazev", "Název:"_cp, 2, 8, 440);
  KXPanel13 = FcOwnerPanel(this, "KXPanel13", 10);
  KXPanel1 = FcOwnerPanel(KXPanel13, "KXPanel1", kFcOwnerRow * 5);
  FcOwnerEdit(KXPanel1, "Spolecnost", "Vlastnik.Spolecnost", "Společnost:"_cp, 2, 8, 440)->OnChangeData =
      [this](TKXStringEdit*, const char*, bool loading) { NazevChangeData(loading); };
  FcOwnerEdit(KXPanel1, "Ulice", "Vlastnik.Ulice", "Ulice č.p./č.o."_cp, 2 + kFcOwnerRow, 8, 240);
  FcOwnerEdit(KXPanel1, "CP", "Vlastnik.CP", nullptr, 2 + kFcOwnerRow, 8 + kFcOwnerCaption + 250, 80);
  FcOwnerEdit(KXPanel1, "CO", "Vlastnik.CO", nullptr, 2 + kFcOwnerRow, 8 + kFcOwnerCaption + 340, 80);
  FcOwnerEdit(KXPanel1, "PSC", "Vlastnik.PSC", "PSČ:"_cp, 2 + 2 * kFcOwnerRow, 8, 100);
  FcOwnerEdit(KXPanel1, "Mesto", "Vlastnik.Mesto", "Obec:", 2 + 3 * kFcOwnerRow, 8, 300);
  FcOwnerEdit(KXPanel1, "Stat", "Vlastnik.Stat", "Stát:"_cp, 2 + 4 * kFcOwnerRow, 8, 200);
  KXPanel2 = FcOwnerPanel(KXPanel13, "KXPanel2", kFcOwnerRow);
  KXStringEdit13 = FcOwnerEdit(KXPanel2, "KXStringEdit13", "NazevSJM", "Název SJM:"_cp, 2, 8, 440);
  KXPanel3 = FcOwnerPanel(KXPanel13, "KXPanel3", 10);
  KXPanel4 = FcOwnerPanel(KXPanel3, "KXPanel4", kFcOwnerRow * 7);
  KXPanel5 = FcOwnerPanel(KXPanel3, "KXPanel5", kFcOwnerRow * 7);
  BuildPerson(KXPanel4, "Vlastnik.");
  BuildPerson(KXPanel5, "Vlastnik 2.");
  ButtonsPanel = FcOwnerPanel(this, "ButtonsPanel", 40);
  KXButton4 = DialogButtonAt(ButtonsPanel, "KXButton4", "OK", 8, 8, 110);
  Overit = DialogButtonAt(ButtonsPanel, "Overit", "Zrušit"_cp, 128, 8, 110);
  KXButton4->OnClick = [this](TKXWinControl*) { OkClick(); };
  Overit->OnClick = [this](TKXWinControl*) { ZrusitClick(); };
  // The checks hold whichever way the dialog closes, "Zrušit" included.
  OnCloseQuery = [this](TKXForm*, bool& canClose) { FormCloseQuery(canClose); };
  Loaded();
  // Applies the layout for the stored type once all panels exist. Passing true keeps the record
  // from being reset as if the type had just been changed.
  if (TKXDataObject* record = GetDataObject()) KXSelection1ChangeData(std::int32_t(record->GetDword("TypVlastnictviCode")), true);
}

// Builds the same seven rows for either person, matching the panel height of seven rows. The tag
// keeps object names apart: "Vlastnik." gives Jmeno1 and "Vlastnik 2." gives Jmeno2, while the
// prefix selects the field in the record.
void TFFCVlastnik::BuildPerson(TKXPanel* panel, const char* person) {
  const std::string prefix = person;
  const std::string tag = prefix == "Vlastnik." ? "1" : "2";
  const struct {
    const char* item;
    const char* caption;
    int width;
  } fields[] = {{"Titul pred", "Titul:", 100}, {"Jmeno", "Jméno:"_cp, 240},     {"Prijmeni", "Příjmení:"_cp, 240},
                {"Ulice", "Ulice č.p./č.o."_cp, 240}, {"PSC", "PSČ:"_cp, 100},  {"Mesto", "Obec:", 300},
                {"Stat", "Stát:"_cp, 200}};
  int top = 2;
  for (const auto& field : fields) {
    TKXStringEdit* edit = FcOwnerEdit(panel, field.item + tag, prefix + field.item, field.caption, top, 8, field.width);
    // Title, first name and surname make up the composed name, so a change in one of them has to
    // rebuild it; address fields do not.
    if (std::string(field.item) == "Titul pred" || std::string(field.item) == "Jmeno" ||
        std::string(field.item) == "Prijmeni")
      edit->OnChangeData = [this](TKXStringEdit*, const char*, bool loading) { NazevChangeData(loading); };
    // Both number edits share the street's row: the street ends at 388, and they start at 398 and
    // 488.
    if (std::string(field.item) == "Ulice") {
      FcOwnerEdit(panel, "CP" + tag, prefix + "CP", nullptr, top, 8 + kFcOwnerCaption + 250, 80);
      FcOwnerEdit(panel, "CO" + tag, prefix + "CO", nullptr, top, 8 + kFcOwnerCaption + 340, 80);
    }
    top += kFcOwnerRow;
  }
}

void TFFCVlastnik::KXSelection1ChangeData(std::int32_t ownerType, bool fromLoaded) {
  TKXDataObject* record = GetDataObject();
  if (!record) return;
  const FcOwnerLayout layout = FcOwnerLayoutFor(std::uint32_t(ownerType));
  // A type for which the layout reports no change leaves the panels as they are.
  if (layout.changes) {
    // The caption is not kept as a member, so it is looked up by name and may be null.
    for (QWidget* number : std::initializer_list<QWidget*>{KXStringEdit3, findChild<QWidget*>("KXStringEdit3Caption")})
      if (number) number->setVisible(layout.companyNumber);
    KXPanel6->resize(kFcOwnerWidth, layout.companyNumber ? 2 * kFcOwnerRow : kFcOwnerRow);
    KXPanel7->setVisible(layout.birthNumbers);
    KXStringEdit12->setVisible(layout.secondBirthNumber);
    KXPanel13->setVisible(layout.lowerBlock);
    KXPanel1->setVisible(layout.company);
    KXPanel2->setVisible(layout.spousesName);
    KXPanel3->setVisible(layout.person);
    KXPanel5->setVisible(layout.secondPerson);
    KXPanel15->setVisible(layout.name);
  }
  if (!fromLoaded) {
    // The record is reset first and the edits reread after it, so they show the new values and not
    // those of the former type.
    ResetFcOwnerForType(*record);
    RefreshEdits();
  }
  // Has to come last, because it works from the hidden state and the height of KXPanel6 set above.
  Relayout();
}

void TFFCVlastnik::NazevChangeData(bool fromLoaded) {
  TKXDataObject* record = GetDataObject();
  // Loading must not recompose the name, or just opening the dialog would overwrite the stored
  // one.
  if (fromLoaded || !record) return;
  ComposeFcOwnerName(*record);
  KXStringEdit30->GetData();
}

void TFFCVlastnik::RefreshEdits() {
  for (TKXStringEdit* edit : findChildren<TKXStringEdit*>())
    if (edit != KXStringEdit30) edit->GetData();
  for (TKXIntEdit* edit : {KXIntEdit1, KXIntEdit2}) edit->GetData();
}

// Works from the inside out, since each outer height is the sum of its visible children. With
// KXPanel6 at 56, KXPanel8 and KXPanel15 at 28 each, KXPanel13 holding just KXPanel1 at 140, and
// the buttons at 40, the window is 292 + 4 = 296 high.
void TFFCVlastnik::Relayout() {
  int personTop = 0;
  for (QWidget* person : std::initializer_list<QWidget*>{KXPanel4, KXPanel5}) {
    // isHidden tells whether the panel itself was hidden. isVisible would be false for all of them
    // while the dialog is not shown yet, as in the constructor.
    if (person->isHidden()) continue;
    person->move(0, personTop);
    personTop += person->height();
  }
  KXPanel3->resize(kFcOwnerWidth, personTop);
  int lower = 0;
  for (QWidget* part : std::initializer_list<QWidget*>{KXPanel1, KXPanel2, KXPanel3}) {
    if (part->isHidden()) continue;
    part->move(0, lower);
    lower += part->height();
  }
  KXPanel13->resize(kFcOwnerWidth, lower);
  int top = 0;
  for (QWidget* block : std::initializer_list<QWidget*>{KXPanel6, KXPanel7, KXPanel8, KXPanel15, KXPanel13, ButtonsPanel}) {
    if (block->isHidden()) continue;
    block->move(0, top);
    top += block->height();
  }
  resize(kFcOwnerWidth, top + 4);
}

void TFFCVlastnik::FormCloseQuery(bool& canClose) {
  TKXDataObject* record = GetDataObject();
  // A non-null text is the reason for refusing, and it keeps the dialog open. Without a record
  // there is nothing to check.
  if (const char* refusal = record ? FcOwnerCloseRefusal(*record) : nullptr) {
    ShowMessageBox(refusal, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    canClose = false;
  }
}

void TFFCVlastnik::OkClick() { EndModal(1); }

void TFFCVlastnik::ZrusitClick() { EndModal(2); }

int ShowFcOwnerDialog(QWidget* owner, TKXDataObject& record) {
  // Must precede the constructor, which takes its data object while it runs.
  SetNextFormData(&record, nullptr);
  auto dialog = std::make_unique<TFFCVlastnik>(owner);
  return RunFormModal(*dialog);
}
