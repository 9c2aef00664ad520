/*
 * Builds the energy part of the findings page and decides which of it a certificate category
 * shows. Three alternative panels offer edits for largely the same stored values, each with its
 * own decimals and checks, and a fourth panel holds the energy demand choice. BuildEnergyPanels
 * makes the controls and wires their handlers, which read the frame's members when they run.
 * CertificateChanged then shows at most one of the three panels and lays the page out again. All
 * data goes through the findings record, so the handlers that write to it first test that there is
 * one.
 */
#include "appraisal/sections/forms/NalezFrame.h"

#include "appraisal/sections/findings/FindingsChecks.h"
#include "appraisal/sections/findings/FindingsChoices.h"
#include "appraisal/sections/forms/FormRows.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

constexpr int kEnergyCaptionWidth = 400;
constexpr int kEnergyWidth = 770;
constexpr int kEnergyEditWidth = 90;
constexpr const char* kEnergyUnit = "kWh/(m2*rok)";

// The edit of an energy item with its caption and unit; the row and its widgets go to the
// list given.
TKXDoubleEdit* EnergyEdit(TFormRows& rows, const char* name, const char* reference, const char* caption, int decimals,
                          const char* unit, std::vector<QWidget*>* widgets = nullptr) {
  // The row has to be made first, because CurrentRow then hands it out as the parent of the edit
  // and the label. The temporary string behind constData lives until the call ends, so the name
  // must not be kept as a pointer beyond it.
  rows.Row((QString::fromLatin1(name) + "Row").toLatin1().constData(), caption);
  QWidget* row = rows.CurrentRow();
  // Counted from the bottom of the row, so the edit stands on the last line when the caption makes
  // the row taller than one line; in a row of exactly DefaultControlHeight + 3 it gives 0.
  const int top = row->height() - (DefaultControlHeight + 3);
  auto* edit = new TKXDoubleEdit(row);
  edit->setObjectName(name);
  edit->Reference = reference;
  // NaN has to be accepted because it stands for a value that is not given: the NoRefEnergy box
  // below stores it in the reference energy. The limits that follow apply to numbers.
  edit->allowedNaN = true;
  edit->MinValue = -1e9;
  edit->MaxValue = 1e9;
  edit->DecimalPlaces = decimals;
  edit->DecimalPlacesFixed = true;
  edit->setGeometry(6 + rows.CaptionWidth(), top, kEnergyEditWidth, DefaultControlHeight);
  auto* label = new TKXLabel(row);
  label->SetText(unit);
  label->setGeometry(edit->geometry().right() + 5, top, 120, DefaultControlHeight);
  // The whole row is listed, not the edit, so hiding the listed widgets takes the caption and unit
  // away too and leaves no gap after the next layout.
  if (widgets) widgets->push_back(row);
  return edit;
}

TKXSelection* EnergyDecree(TFormRows& rows, const char* name, const SelItem* items) {
  TKXSelection* decree = rows.Choice(name, "Vyhlaska PENB", "PENB byl zpracován podle vyhlášky:"_cp, 160);
  decree->IntType = TKXSelection::itDWord;
  decree->SetParams(items);
  return decree;
}

TKXSelection* EnergySource(TFormRows& rows, const char* name) {
  TKXSelection* source = rows.Choice(name, "Hlavni zdroj energie", "Hlavní zdroj energie:"_cp, 340);
  source->IntType = TKXSelection::itDWord;
  source->ResetData4Unknown = false;
  source->SetParams(MainEnergySourceItems);
  return source;
}

}  // namespace

void TFNalezFrame::BuildEnergyPanels() {
  // Shared by the consumption, area and primary energy edits of the first two panels. Values that
  // come from loading are passed over, so opening a record does not rewrite its stored total; only
  // a change made in the edit does.
  auto recompute = [this](TKXDoubleEdit*, double, bool fromLoaded) {
    if (fromLoaded || !Findings()) return;
    UpdateTotalDeliveredEnergy(*Findings());
  };
  {
    // Each block has its own TFormRows, so CurrentRow and the row positions of one panel cannot
    // run on into the next.
    TFormRows rows(kEnergyCaptionWidth, kEnergyWidth);
    EnergyPanels[0] = rows.Group(this, "Group1EnergyPanel");
    TKXDoubleEdit* consumption = EnergyEdit(rows, "G1Consumption", "Merna spotreba energie", "Celková dodaná energie:"_cp, 1, kEnergyUnit);
    // The category is read from the record when the value is validated, not when the panel is
    // built, so the check follows a certificate chosen later.
    consumption->OnValidate = [this](TKXDoubleEdit*, double value, TKXString& message, bool& result) {
      result = CheckGroup1Consumption(value, CertificateCategory(), message);
    };
    consumption->OnChangeData = recompute;
    TKXDoubleEdit* area = EnergyEdit(rows, "G1Area", "Energeticky vztazna plocha", "Celková energeticky vztažná plocha:"_cp, 1, "m2");
    area->OnValidate = [](TKXDoubleEdit*, double value, TKXString& message, bool& result) {
      result = CheckGroup1ReferenceArea(value, message);
    };
    area->OnChangeData = recompute;
    TKXDoubleEdit* primary = EnergyEdit(rows, "G1Primary", "Primarni energie", "Primární energie z neobnovitelných zdrojů:"_cp, 1, kEnergyUnit);
    primary->OnValidate = [this](TKXDoubleEdit*, double value, TKXString& message, bool& result) {
      result = CheckGroup1PrimaryEnergy(value, CertificateCategory(), message);
    };
    primary->OnChangeData = recompute;
    TKXSelection* decree = EnergyDecree(rows, "G1Decree", LaterCertificateDecreeItems);
    Group1ReferenceEdit = EnergyEdit(rows, "G1Reference", "Referencni energie",
                                     "Referenční primární energie z neobnovitelných zdrojů:"_cp, 2, kEnergyUnit, &Group1Reference);
    NoRefEnergy = rows.Check("NoRefEnergy", "NoRefEnergy",
                             "Hodnota referenční primární energie z neobnovitelných zdrojů není v PENB uvedena"_cp);
    // The check box is moved to the left edge and widened over the whole row, since its text is
    // longer than the caption column would allow.
    NoRefEnergy->setGeometry(6, 0, kEnergyWidth, DefaultControlHeight);
    // The row of the check box joins the list next to the row of the reference edit, so a decree
    // that has no reference value hides both together.
    Group1Reference.push_back(rows.CurrentRow());
    rows.Text("G1Processor", "Zpracovatel PENB", "Zpracovatel průkazu energetické náročnosti budovy:"_cp);
    EnergyEdit(rows, "G1CombinedSources", "Vykon zdroju", "Výkon kombinovaných zdrojů pro vytápění/chlazení:"_cp, 1, "kWh");
    // Kept because ApplyLayout shows or hides this row by the layout, apart from the rest of the
    // panel.
    CombinedSourcesRow = rows.CurrentRow();
    // The loaded flag is ignored on purpose of display: the rows must match the decree after
    // loading as well as after a choice. Visibility changes the height of the panel, hence the
    // layout afterwards.
    decree->OnChangeData = [this](TKXSelection*, std::int32_t value, bool) {
      for (QWidget* row : Group1Reference) row->setVisible(Group1ReferenceShown(std::uint32_t(value)));
      Relayout();
    };
    // Enabling comes before the early return, so a loaded tick also locks the edit. When the user
    // ticks the box, the stored value is emptied and GetData brings the edit into line with the
    // record. Unticking unlocks the edit but does not bring the former number back.
    NoRefEnergy->OnChangeData = [this](TKXCheckBox*, bool checked, bool fromLoaded) {
      Group1ReferenceEdit->setEnabled(!checked);
      if (fromLoaded || !checked || !Findings()) return;
      Findings()->SetDouble("Referencni energie", KX_NaN);
      Group1ReferenceEdit->GetData();
    };
  }
  {
    TFormRows rows(kEnergyCaptionWidth, kEnergyWidth);
    EnergyPanels[1] = rows.Group(this, "Group2EnergyPanel");
    TKXDoubleEdit* consumption = EnergyEdit(rows, "G2Consumption", "Merna spotreba energie", "Celková dodaná energie:"_cp, 2, kEnergyUnit);
    consumption->OnValidate = [](TKXDoubleEdit*, double value, TKXString& message, bool& result) {
      result = CheckGroup2Consumption(value, message);
    };
    consumption->OnChangeData = recompute;
    TKXDoubleEdit* area = EnergyEdit(rows, "G2Area", "Energeticky vztazna plocha", "Celková energeticky vztažná plocha:"_cp, 2, "m2");
    area->OnValidate = [](TKXDoubleEdit*, double value, TKXString& message, bool& result) {
      result = CheckGroup2ReferenceArea(value, message);
    };
    area->OnChangeData = recompute;
    // No validator is attached here; beyond the recompute the value is bound just by the range
    // EnergyEdit sets.
    EnergyEdit(rows, "G2Primary", "Primarni energie", "Primární energie z neobnovitelných zdrojů:"_cp, 2, kEnergyUnit)
        ->OnChangeData = recompute;
    TKXSelection* decree = EnergyDecree(rows, "G2Decree", LaterCertificateDecreeItems);
    EnergyEdit(rows, "G2Reference", "Referencni energie", "Referenční primární energie z neobnovitelných zdrojů:"_cp, 2,
               kEnergyUnit, &Group2Reference);
    TKXStringEdit* number = rows.Text("G2EvidenceNumber", "Evidencni cislo prukazu PENB", "Evidenční číslo průkazu:"_cp, 200);
    number->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
      result = CheckEvidenceNumber(value, message);
    };
    EnergySource(rows, "G2Source");
    decree->OnChangeData = [this](TKXSelection*, std::int32_t value, bool) {
      // Unlike in the first panel, the decision also depends on the methodology, so
      // methodologyCode_ must be up to date before this handler runs.
      for (QWidget* row : Group2Reference) row->setVisible(Group2ReferenceShown(methodologyCode_, std::uint32_t(value)));
      Relayout();
    };
  }
  {
    // The edits of this panel have no validators and no recompute handler, and its decree choice
    // uses the other list of items and hides no rows.
    TFormRows rows(kEnergyCaptionWidth, kEnergyWidth);
    EnergyPanels[2] = rows.Group(this, "Group3EnergyPanel");
    EnergyEdit(rows, "G3Consumption", "Merna spotreba energie", "Celková dodaná energie:"_cp, 1, kEnergyUnit);
    EnergyEdit(rows, "G3Area", "Energeticky vztazna plocha", "Celková energeticky vztažná plocha:"_cp, 1, "m2");
    EnergyEdit(rows, "G3Primary", "Primarni energie", "Primární energie z neobnovitelných zdrojů:"_cp, 1, kEnergyUnit);
    EnergyDecree(rows, "G3Decree", CertificateDecreeItems);
    EnergySource(rows, "G3Source");
  }
  {
    // The caption column is 150 narrower than in the panels above, 250 instead of 400, which
    // leaves the room to the radio buttons.
    TFormRows rows(kEnergyCaptionWidth - 150, kEnergyWidth);
    EnergyDemandPanel = rows.Group(this, "EnergyDemandPanel");
    // The numbers are the codes stored in the record. CertificateChanged writes the same field, so
    // EnergyDemandForCertificate has to answer in these codes.
    EnergyDemand = rows.Radio("EnergyDemand", "Energeticka narocnost ZH", "Energetická náročnost:"_cp,
                              {{1, "zohledněna v TH/OC"_cp}, {2, "nezohledněna v TH/OC"_cp}, {3, "není relevantní"_cp},
                               {4, "zohledněna v TH/OC dle PENB"_cp}});
  }
  // Relayout stacks blocks_ in the order of this list, so the order of pushing is the order on the
  // page from top to bottom.
  for (QWidget* panel : {EnergyPanels[0], EnergyPanels[1], EnergyPanels[2], EnergyDemandPanel}) blocks_.push_back(panel);
}

// Gives -1 when there is no record. The stored double word is narrowed to its low byte, so a
// stored 0xFFFFFFFF also comes out as -1.
std::int8_t TFNalezFrame::CertificateCategory() {
  TKXDataObject* data = Findings();
  return data ? std::int8_t(data->GetDword("Energeticky prukaz")) : -1;
}

void TFNalezFrame::CertificateChanged(std::int8_t category, bool fromLoaded) {
  // When the layout hides the certificate block, ApplyLayout has already chosen the panel from
  // panelWithoutCertificate, and this choice must not overwrite it.
  if (!IsHiddenByRule(CertificateBlock)) {
    const TCertificateView view = ViewCertificate(layout_, category);
    for (QWidget* widget : CertificateDate) widget->setVisible(view.date);
    for (QWidget* row : ReasonRows) row->setVisible(view.reason);
    // Panel numbers start at 1: a view with panel 2 shows EnergyPanels[1] and hides the other two,
    // and 0 hides all three.
    for (int panel = 0; panel < 3; ++panel) EnergyPanels[panel]->setVisible(int(view.panel) == panel + 1);
  }
  // A category chosen by the user resets the energy demand to the one that belongs to it, and
  // GetData shows it in the radio buttons. On loading, the stored demand stays, since the user may
  // have set it differently.
  if (!fromLoaded && Findings()) {
    Findings()->SetDword("Energeticka narocnost ZH", EnergyDemandForCertificate(category));
    EnergyDemand->GetData();
  }
  Relayout();
}
