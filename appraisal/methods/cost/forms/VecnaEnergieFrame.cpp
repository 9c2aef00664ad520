/*
 * Builds nine panels of controls bound by reference names to fields of the frame's data object,
 * then shows, hides, enables and limits them by the appraisal codes and the values entered. The
 * constructor creates the controls, connects their handlers and leaves the panels hidden until
 * SetLayout stores the codes and calls Refresh. Later changes come through the OnChangeData
 * handlers, whose fromLoaded flag separates loading from a user's edit, so that dependent figures
 * and recalculation requests follow edits alone. Hiding a row or panel does not close the gap by
 * itself, so such changes end in Relayout, which restacks the panels and sets the frame's height.
 */
#include "appraisal/methods/cost/forms/VecnaEnergieFrame.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/time/KXDateTime.h"
#include "framework/document/KXConfig.h"
#include "appraisal/methods/cost/energy/EnergyCertificate.h"
#include "appraisal/methods/cost/forms/ObjectWindowServices.h"
#include "appraisal/methods/cost/forms/VecnaTabRows.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

using EnergyFrameTable = BuildingPriceCatalogue::EnergyTable;

// The width is fixed: panels are built to it and the wide controls are measured against it.
// Relayout changes the height alone.
constexpr int kEnergyFrameWidth = 980;
// Every panel but the certificate's row keeps its controls in one column.
constexpr int kEnergyCaption = 340;
// The building state choice is 60 narrower than this to leave room for the note to its right.
constexpr int kEnergyChoiceWidth = 330;
constexpr const char* kEnergyUnit = "kWh/(m2*rok)";
// The certificate row: the category, then the date or the reason from this column on.
constexpr int kEnergyCertificateCaption = 240;
constexpr int kEnergyCategoryWidth = 120;
// The date and the reason both start here, 16 past the category selection, because they use the
// same place in the row and CategoryChanged decides which of them is visible.
constexpr int kEnergyDateColumn = TVecnaTabRows::kMargin + kEnergyCertificateCaption + kEnergyCategoryWidth + 16;
// The gap between the reason's label and its selection.
constexpr int kEnergyReasonGap = 4;
// The default limits of the solar panels and of the photovoltaic power.
constexpr std::int64_t kEnergyDefaultPanels = 8;
// Both defaults apply at construction and again whenever ApplySolarLimits finds no limits for the
// appraisal.
constexpr double kEnergyDefaultPower = 50;

// The edits report an empty field as NaN, whereas the check functions take an optional. The
// conversion keeps an entered 0 apart from an empty field: 0 is passed on as a value, NaN as
// nothing.
std::optional<double> EnergyFrameValue(double value) {
  if (std::isnan(value)) return std::nullopt;
  return value;
}

// Sets the list at once and again whenever the selection asks for its parameters. The handler
// keeps the bare pointer, so the items must outlive the selection. A second call replaces both the
// handler and the list, which is how SetLayout switches from full to short lists.
void EnergyFrameChoices(TKXSelection* selection, const SelItem* items) {
  selection->OnSetParams = [items](TKXSelection* sender) { sender->SetParams(items); };
  selection->SetParams(items);
}

}  // namespace

// The Build methods must run before the Connect methods, which dereference the controls. The
// grouping does not match one to one: ConnectEquipment also uses roof_ and attic_, which
// BuildBasicBuilding creates.
TFVecnaEnergieFrame::TFVecnaEnergieFrame(QWidget* parent) : TKXFrame(parent) {
  setObjectName("FVecnaEnergieFrame");
  resize(kEnergyFrameWidth, 1);
  BuildCertificate();
  BuildFigures();
  BuildBuildingState();
  BuildEquipment();
  BuildSideEquipment();
  BuildBasicBuilding();
  ConnectCertificate();
  ConnectBuildingState();
  ConnectEquipment();
  Loaded();
  // Nothing shows until the appraisal's layout is known.
  for (TKXPanel* panel : {certificatePanel_, commentPanel_, figuresPanel_, statePanel_, equipmentPanel_,
                          recuperationPanel_, supplementaryPanel_, ventilationPanel_, basicPanel_})
    panel->setVisible(false);
  // Sizes the frame for the state in which the panels have just been hidden.
  Relayout();
}

// Looks the panel up by the object name given when it was built, such as "PanelPENB", and returns
// null when no panel has that name.
TKXPanel* TFVecnaEnergieFrame::Panel(const char* name) const { return findChild<TKXPanel*>(name); }

// Puts the category, the issue date with its calendar button and the reason for a missing
// certificate into one row. The comment gets a panel of its own, so it can be hidden while the
// category stays visible.
void TFVecnaEnergieFrame::BuildCertificate() {
  TVecnaTabRows rows(this, "PanelPENB", kEnergyFrameWidth, kEnergyCertificateCaption);
  certificatePanel_ = rows.Panel();
  category_ = rows.Choice("KXSelection22", "PENB.Energeticky prukaz", "Průkaz energetické náročnosti budovy:"_cp,
                          kEnergyCategoryWidth);
  EnergyFrameChoices(category_, CertificateCategoryChoices());
  dateLabel_ = rows.Label("ze dne:", kEnergyDateColumn, 50);
  dateLabel_->setObjectName("DateLabel");
  date_ = new TKXStringEdit(rows.CurrentRow());
  date_->setObjectName("KXStringEdit2");
  date_->Reference = "PENB.Energeticky prukaz ze dne";
  date_->setGeometry(kEnergyDateColumn + 52, 2, 90, DefaultControlHeight);
  calendar_ = new TKXButton(rows.CurrentRow());
  calendar_->setObjectName("CalendarButton");
  calendar_->SetCaption("...");
  calendar_->setToolTip(AnsiToQString("Kalendář"_cp));
  calendar_->setGeometry(date_->geometry().right() + 4, 2, 24, DefaultControlHeight);
  reasonLabel_ = rows.Label("Důvod nezajištění PENB:"_cp, kEnergyDateColumn, 10);
  reasonLabel_->setObjectName("ReasonLabel");
  // The label is created with a provisional width of 10 and then widened to its text, because the
  // position of the selection after it is computed from its right edge.
  reasonLabel_->resize(TVecnaTabRows::TextWidth(reasonLabel_), reasonLabel_->height());
  reason_ = new TKXSelection(rows.CurrentRow());
  reason_->setObjectName("KXSelection25");
  reason_->Reference = "PENB.Duvod nezajisteni";
  reason_->IntType = TKXSelection::itDWord;
  reason_->AutoWidth = false;
  // QRect::right() is the last column inside the rectangle, hence the added 1. A label at 400 with
  // a width of 150 has right() 549, so the selection starts at 549 + 1 + 4 = 554.
  const int reasonLeft = reasonLabel_->geometry().right() + 1 + kEnergyReasonGap;
  // The selection takes what is left of the row up to the right margin, so a longer label makes it
  // narrower.
  reason_->setGeometry(reasonLeft, 2, kEnergyFrameWidth - TVecnaTabRows::kMargin - reasonLeft, DefaultControlHeight);
  EnergyFrameChoices(reason_, MissingCertificateChoices());
  rows.Finish();

  TVecnaTabRows comment(this, "PanelKomentar", kEnergyFrameWidth, kEnergyCaption);
  commentPanel_ = comment.Panel();
  comment.Text("KomentarEdit", "PENB.Duvod komentar", "Komentář:"_cp,
               kEnergyFrameWidth - comment.EditLeft() - TVecnaTabRows::kMargin);
  comment.Finish();
}

// These figures form a separate panel because CategoryChanged shows them under a different
// condition than the category row above them.
void TFVecnaEnergieFrame::BuildFigures() {
  TVecnaTabRows rows(this, "PanelEnergie", kEnergyFrameWidth, kEnergyCaption);
  figuresPanel_ = rows.Panel();
  delivered_ = rows.Number("KXDoubleEdit14", "PENB.Merna spotreba energie", "Celková dodaná energie:"_cp, 1,
                           "kWh/(m2*rok) ");
  area_ = rows.Number("KXDoubleEdit15", "PENB.Energeticky vztazna plocha", "Celková energeticky vztažná plocha:"_cp,
                      1, "m2 ");
  primary_ = rows.Number("KXDoubleEdit16", "PENB.Primarni energie", "Primární energie z neobnovitelných zdrojů:"_cp,
                         1, kEnergyUnit);
  reference_ = rows.Number("KXDoubleEdit13", "PENB.Referencni energie",
                           "Referenční primární energie z neobnovitelných zdrojů:"_cp, 1, kEnergyUnit);
  // The statement is longer than a caption: it takes the whole row.
  rows.Row("NoRefEnergyRow");
  // Ticking this box clears and disables the reference energy edit; see its handler in
  // ConnectCertificate.
  noReference_ = rows.Box("KXCheckBox19", "PENB.NoRefEnergy",
                          "Hodnota referenční primární energie z neobnovitelných zdrojů není v PENB uvedena"_cp,
                          TVecnaTabRows::kMargin, kEnergyFrameWidth - 2 * TVecnaTabRows::kMargin);
  rows.Text("ZpracovatelEdit", "PENB.Zpracovatel PENB", "Zpracovatel průkazu energetické náročnosti budovy:"_cp,
            kEnergyFrameWidth - rows.EditLeft() - TVecnaTabRows::kMargin);
  decree_ = rows.Choice("KXSelection21", "PENB.Vyhlaska PENB", "PENB byl zpracován podle vyhlášky:"_cp, 160);
  EnergyFrameChoices(decree_, CertificateDecreeChoices());
  rows.Finish();
}

void TFVecnaEnergieFrame::BuildBuildingState() {
  TVecnaTabRows rows(this, "PanelStav", kEnergyFrameWidth, kEnergyCaption);
  statePanel_ = rows.Panel();
  rows.Text("DokonceniEdit", "TechnickyStav.Datum dokonceni", "Stavba dokončena v roce:"_cp, 90);
  // The row has double height because its six check boxes stand in two lines: bits 0 and 1 above,
  // bits 2 to 5 below.
  rows.Row("RekonstrukceRow", 2 * TVecnaTabRows::kRowHeight);
  rows.Label("Rekonstrukce:"_cp, TVecnaTabRows::kMargin, kEnergyCaption - 4);
  static const char* const kTexts[] = {"celková"_cp, "dílčí"_cp, "střecha"_cp, "fasáda, zateplení"_cp, "okna, dveře"_cp,
                                       "interiér"_cp};
  // Offsets from the edit column, indexed by bit. They start again at 0 with bit 2, the first box
  // of the lower line.
  static const int kLefts[] = {0, 110, 0, 110, 290, 410};
  // The six boxes share one stored number, each owning the bit of its index, so the order of
  // kTexts and kLefts must match the stored bits. Box names run from KXCheckBox28 for bit 0 to
  // KXCheckBox33 for bit 5. Bit 3 has the longest text and a width of 170: it starts at 110 and
  // ends at 280, before bit 4 at 290.
  for (int bit = 0; bit < 6; ++bit) {
    const int left = rows.EditLeft() + kLefts[bit];
    TKXCheckBox* box = rows.Box(("KXCheckBox" + std::to_string(28 + bit)).c_str(), "TechnickyStav.Rekonstrukce",
                                kTexts[bit], left, bit == 3 ? 170 : 110);
    box->IntType = eCheckIntType::itDword;
    box->BitNr = bit;
    // Boxes are created in the upper line, so those of the lower line are moved down by one row
    // height.
    if (bit >= 2) box->move(box->x(), box->y() + TVecnaTabRows::kRowHeight);
    reconstruction_[bit] = box;
  }
  completeYear_ = rows.Year("RokCelkoveEdit", "TechnickyStav.Rok celkove rekonstrukce", "Rok celkové rekonstrukce:"_cp);
  partialYear_ = rows.Year("RokDilciEdit", "TechnickyStav.Rok dilci rekonstrukce", "Rok dílčí rekonstrukce:"_cp);
  rows.Label("(podle poslední provedené rekonstrukce)"_cp, partialYear_->geometry().right() + 8, 300);
  TKXSelection* state = rows.Choice("KXSelection24", "TechnickyStav.Technicky stav", "Stavebně technický stav:"_cp,
                                    kEnergyChoiceWidth - 60);
  state->IntType = TKXSelection::itByte;
  EnergyFrameChoices(state, BuildingStateChoices());
  rows.Label("(Hodnotit podle stávajícího stavu)"_cp, state->geometry().right() + 8, 300);
  rows.Finish();
}

// Selections that other code has to reach are kept in members. Those for lighting, insulation and
// window replacement affect no other control here, so their binding to the data is enough.
void TFVecnaEnergieFrame::BuildEquipment() {
  TVecnaTabRows rows(this, "PanelZdroje", kEnergyFrameWidth, kEnergyCaption);
  equipmentPanel_ = rows.Panel();
  hotWater_ = rows.Choice("ZdrojOhrevuTVSelection", "DataENA.Zdroj ohrevu TV", "Zdroj tepla pro ohřev teplé vody:"_cp,
                          kEnergyChoiceWidth);
  solar_ = rows.Choice("SolarProTVSelection", "DataENA.Solar pro TV", "Využití solární energie pro ohřev TUV:"_cp,
                       kEnergyChoiceWidth);
  // The full lists until the layout knows whether the short ones apply.
  EnergyFrameChoices(hotWater_, EnergyTabChoiceItems(EnergyFrameTable::HotWaterSource, false));
  // SetLayout replaces this list, the hot water list and the photovoltaics use list once it knows
  // the appraisal codes.
  EnergyFrameChoices(solar_, EnergyTabChoiceItems(EnergyFrameTable::Solar, false));
  rows.Row("PocetSolaruRow");
  rows.Label("Počet panelů termického systému:"_cp, TVecnaTabRows::kMargin, kEnergyCaption - 4);
  solarPanels_ = new TKXIntEdit(rows.CurrentRow());
  solarPanels_->setObjectName("PocetSolaruEdit");
  solarPanels_->Reference = "DataENA.Pocet solaru";
  solarPanels_->IntType = itWord;
  // The count may be left empty; an entered one starts at 1. The upper bound set below is
  // provisional, since ApplySolarLimits sets it again with each change of the solar choice.
  solarPanels_->allowedNaN = true;
  solarPanels_->MinValue = 1;
  solarPanels_->MaxValue = kEnergyDefaultPanels;
  solarPanels_->setGeometry(rows.EditLeft(), 2, 60, DefaultControlHeight);
  rows.Label("ks", solarPanels_->geometry().right() + 6, 30);
  solarAge_ = rows.Choice("StariSolaruSelection", "DataENA.Stari solaru",
                          "Stáří instalace solárně termického systému:"_cp, kEnergyChoiceWidth);
  EnergyFrameChoices(solarAge_, EnergyTabChoiceItems(EnergyFrameTable::SolarAge, false));
  EnergyFrameChoices(rows.Choice("TypOsvetleniSelection", "DataENA.Typ svitidel", "Převažující typ svítidel:"_cp,
                                 kEnergyChoiceWidth),
                     EnergyTabChoiceItems(EnergyFrameTable::Lighting, false));
  EnergyFrameChoices(rows.Choice("ZatepleniStenSelection", "DataENA.Zatepleni sten",
                                 "Dodatečné zateplení obvodových stěn:"_cp, kEnergyChoiceWidth),
                     EnergyTabChoiceItems(EnergyFrameTable::WallInsulation, false));
  EnergyFrameChoices(rows.Choice("ZatepleniStrechSelection", "DataENA.Zatepleni strech",
                                 "Dodatečné zateplení střechy:"_cp, kEnergyChoiceWidth),
                     EnergyTabChoiceItems(EnergyFrameTable::RoofInsulation, false));
  EnergyFrameChoices(rows.Choice("ZatepleniPodlahySelection", "DataENA.Zatepleni podlahy",
                                 "Dodatečné zateplení podlahy:"_cp, kEnergyChoiceWidth),
                     EnergyTabChoiceItems(EnergyFrameTable::FloorInsulation, false));
  EnergyFrameChoices(rows.Choice("VymenaOtvoruSelection", "DataENA.Vymena otvoru", "Proběhla výměna výplní otvorů:"_cp,
                                 kEnergyChoiceWidth),
                     EnergyTabChoiceItems(EnergyFrameTable::WindowReplacement, false));
  photovoltaics_ = rows.CaptionedBox("KXCheckBox47", "DataENA.Fotovoltaika", "Fotovoltaika:");
  photovoltaicsUse_ = rows.Choice("VyuzitiFotovoltaikySelection", "DataENA.Vyuziti fotovoltaiky",
                                  "Využití produkce fotovoltaiky:"_cp, kEnergyChoiceWidth);
  photovoltaicPower_ = rows.Number("VykonFotovoltaikyEdit", "DataENA.Vykon fotovoltaiky",
                                   "Výkon stávající fotovoltaiky:"_cp, 2, "kWp");
  // This bound also depends on the solar water heating choice, through ApplySolarLimits.
  photovoltaicPower_->MaxValue = kEnergyDefaultPower;
  EnergyFrameChoices(photovoltaicsUse_, EnergyTabChoiceItems(EnergyFrameTable::PhotovoltaicsUse, false));
  rows.CaptionedBox("KlimatizaceBox", "DataENA.Klimatizace", "Klimatizace:");
  rows.CaptionedBox("StiniciTechnikaBox", "DataENA.Stinici technika", "Venkovní stínící technika:"_cp);
  rows.Row("SpotrebiceRow");
  const int applianceWidth = (kEnergyFrameWidth - 2 * TVecnaTabRows::kMargin) / 2;
  rows.Box("SpotrebicNadstandardBox", "DataENA.Spotrebic nadstandard",
           "Nadstandardní spotřebiče (např. sauna / bazén)"_cp, TVecnaTabRows::kMargin, applianceWidth)
      ->IntType = eCheckIntType::itDword;
  rows.Box("SpotrebicZemniBox", "DataENA.Spotrebic zemni", "Spotřebiče na zemní plyn (např. sporák)"_cp,
           TVecnaTabRows::kMargin + applianceWidth, applianceWidth)
      ->IntType = eCheckIntType::itDword;
  rows.Finish();
}

// Builds three panels rather than one because SetLayout shows or hides recuperation, supplementary
// heating and ventilation independently of each other.
void TFVecnaEnergieFrame::BuildSideEquipment() {
  TVecnaTabRows recuperation(this, "PanelRekuperace", kEnergyFrameWidth, kEnergyCaption);
  recuperationPanel_ = recuperation.Panel();
  recuperation_ = recuperation.CaptionedBox("KXCheckBox42", "DataENA.Rekuperace", "Nucené větrání s rekuperací:"_cp);
  recuperationUse_ = recuperation.Choice("PouzitiRekuperaceSelection", "DataENA.Pouziti rekuperace",
                                         "Rozsah použití nuceného větrání:"_cp, kEnergyChoiceWidth);
  EnergyFrameChoices(recuperationUse_, EnergyTabChoiceItems(EnergyFrameTable::HeatRecoveryUse, false));
  recuperation.Finish();

  TVecnaTabRows supplementary(this, "PanelDoplnkovyZdroj", kEnergyFrameWidth, kEnergyCaption);
  supplementaryPanel_ = supplementary.Panel();
  supplementary_ = supplementary.Choice("ZdrojVytapeniSelection", "DataENA.Doplnkovy zdroj vytapeni",
                                        "Doplňkový zdroj vytápění:"_cp, kEnergyChoiceWidth);
  EnergyFrameChoices(supplementary_, EnergyTabChoiceItems(EnergyFrameTable::AdditionalHeating, false));
  supplementaryShare_ = supplementary.Choice("DoplnkoveZdrojeSelection", "DataENA.Vyuziti doplnkoveho zdroje",
                                             "Možnost využití doplňkového zdroje:"_cp, kEnergyChoiceWidth);
  EnergyFrameChoices(supplementaryShare_, EnergyTabChoiceItems(EnergyFrameTable::AdditionalHeatingUse, false));
  supplementary.Finish();

  TVecnaTabRows ventilation(this, "PanelVetrani", kEnergyFrameWidth, kEnergyCaption);
  ventilationPanel_ = ventilation.Panel();
  EnergyFrameChoices(ventilation.Choice("KXSelection19", "DataENA.Zpusob vetrani nemovitosti",
                                        "Způsob větrání nemovitosti:"_cp, kEnergyChoiceWidth),
                     EnergyTabChoiceItems(EnergyFrameTable::Ventilation, false));
  ventilation.CaptionedBox("RekuperaceTUVBox", "DataENA.Rekuperace pro TUV", "Rekuperace pro ohřev TUV:"_cp);
  ventilation.Finish();
}

// The references of these controls have no prefix such as "PENB." or "DataENA.", so they name
// fields of the frame's data object itself. The built-up area gets its bounds later, from
// ApplySolarLimits.
void TFVecnaEnergieFrame::BuildBasicBuilding() {
  TVecnaTabRows rows(this, "PanelZakladniUdaje", kEnergyFrameWidth, kEnergyCaption);
  basicPanel_ = rows.Panel();
  rows.Row("ZakladniUdajeRow");
  rows.Label("Základní údaje o budově"_cp, TVecnaTabRows::kMargin, 400, true);
  EnergyFrameChoices(rows.Choice("DruhStavbyBDSelection", "Druh stavby", "Druh stavby:", 250), PlacementChoices());
  roof_ = rows.Choice("StrechaBDSelection", "Strecha", "Střecha:"_cp, 250);
  roof_->IntType = TKXSelection::itByte;
  EnergyFrameChoices(roof_, RoofShapeChoices());
  attic_ = rows.Choice("PodkroviBDSelection", "Obytne podkrovi", "Obytné podkroví:"_cp, 250);
  EnergyFrameChoices(attic_, ResidentialAtticChoices());
  builtUpArea_ = rows.Number("ZastavenaPlochaBDEdit", "Zastavena plocha BD", "Zastavěná plocha:"_cp, 2, "m2");
  rows.Finish();
}

// Connects validation and the effects that certificate fields have on one another. The validators
// turn NaN into an empty optional first, so the check functions decide whether an empty field is
// acceptable.
void TFVecnaEnergieFrame::ConnectCertificate() {
  category_->OnChangeData = [this](TKXSelection*, std::int32_t, bool fromLoaded) { CategoryChanged(fromLoaded); };
  decree_->OnChangeData = [this](TKXSelection*, std::int32_t, bool fromLoaded) {
    // Loading must not reapply the decree, since that would change the record merely by opening
    // it.
    if (!fromLoaded && GetDataObject()) ApplyCertificateDecree(*GetDataObject());
  };
  date_->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    result = CheckCertificateIssueDate(value, Today(), message);
  };
  calendar_->OnClick = [this](TKXWinControl*) {
    // The calendar is an optional service of the surrounding window; when none is registered, the
    // button does nothing.
    if (GetObjectWindowServices().showCalendar) GetObjectWindowServices().showCalendar(date_);
  };
  // The category is read when the check runs, not when the handler is connected, so a later change
  // of category applies to the next validation. The primary energy check works the same way.
  delivered_->OnValidate = [this](TKXDoubleEdit*, double value, TKXString& message, bool& result) {
    result = CheckDeliveredEnergy(EnergyFrameValue(value), Category(), message);
  };
  primary_->OnValidate = [this](TKXDoubleEdit*, double value, TKXString& message, bool& result) {
    result = CheckPrimaryEnergy(EnergyFrameValue(value), Category(), message);
  };
  reference_->OnValidate = [](TKXDoubleEdit*, double value, TKXString& message, bool& result) {
    result = CheckReferenceEnergy(EnergyFrameValue(value), message);
  };
  area_->OnValidate = [](TKXDoubleEdit*, double value, TKXString& message, bool& result) {
    result = CheckReferenceArea(EnergyFrameValue(value), message);
  };
  // The total follows both of its factors.
  for (TKXDoubleEdit* factor : {delivered_, area_, primary_})
    factor->OnChangeData = [this](TKXDoubleEdit*, double, bool fromLoaded) { FiguresChanged(fromLoaded); };
  noReference_->OnChangeData = [this](TKXCheckBox*, bool checked, bool fromLoaded) {
    // Enabling follows the box on loading too, so this stands before the early return.
    reference_->setEnabled(!checked);
    if (fromLoaded || !checked || !GetDataObject()) return;
    // Ticking the box discards an entered figure: 120.5 is overwritten with NaN in the data, and
    // GetData then makes the edit show the emptied field. Unticking enables the edit again but
    // does not bring the old figure back.
    GetDataObject()->SetDouble("PENB.Referencni energie", KX_NaN);
    reference_->GetData();
  };
}

void TFVecnaEnergieFrame::ConnectBuildingState() {
  // Only the complete and partial boxes, bits 0 and 1, affect other controls. The index is
  // captured by value because the handler runs long after the loop has ended.
  for (std::uint32_t bit = 0; bit < 2; ++bit)
    reconstruction_[bit]->OnChangeData = [this, bit](TKXCheckBox*, bool checked, bool fromLoaded) {
      ReconstructionChanged(bit, checked, fromLoaded);
    };
}

// Except for the recalculation request of the roof, these handlers change only visibility and
// limits. They therefore ignore fromLoaded and act on loading as well.
void TFVecnaEnergieFrame::ConnectEquipment() {
  solar_->OnChangeData = [this](TKXSelection*, std::int32_t, bool) { SolarChanged(); };
  photovoltaics_->OnChangeData = [this](TKXCheckBox*, bool checked, bool) {
    ShowRow(photovoltaicsUse_, checked);
    ShowRow(photovoltaicPower_, checked);
    Relayout();
  };
  recuperation_->OnChangeData = [this](TKXCheckBox*, bool checked, bool) {
    ShowRow(recuperationUse_, checked);
    Relayout();
  };
  supplementary_->OnChangeData = [this](TKXSelection*, std::int32_t value, bool) {
    // The use of the supplementary source is asked for only once a source is chosen; a value of 0
    // or below hides the row. Refresh applies the same condition, and the two must stay alike.
    ShowRow(supplementaryShare_, value > 0);
    Relayout();
  };
  roof_->OnChangeData = [this](TKXSelection*, std::int32_t value, bool fromLoaded) {
    // A flat roof leaves no attic to ask about. The row is hidden, but the stored attic value is
    // not changed here.
    ShowRow(attic_, value != kFlatRoof);
    Relayout();
    // The roof shape prices a small house.
    if (!fromLoaded) emit RecalculateRequested();
  };
}

// Reads the stored category rather than the selection. Without a data object it returns the empty
// value, so callers need no check of their own.
std::uint32_t TFVecnaEnergieFrame::Category() {
  TKXDataObject* data = GetDataObject();
  return data ? data->GetDword("PENB.Energeticky prukaz") : kEmptyDword;
}

// Derives the view from the codes and the stored category, not from the value passed to the
// handler, which lets Refresh call it as well. The codes must have been set by SetLayout for the
// view to fit the appraisal.
void TFVecnaEnergieFrame::CategoryChanged(bool fromLoaded) {
  const CertificateView view = CertificateViewOf(codes_, Category());
  for (QWidget* widget : {static_cast<QWidget*>(dateLabel_), static_cast<QWidget*>(date_),
                          static_cast<QWidget*>(calendar_)})
    widget->setVisible(view.date);
  reasonLabel_->setVisible(view.reason);
  reason_->setVisible(view.reason);
  // These two panels are siblings of the certificate panel and would not disappear with it, so the
  // layout's condition is repeated here. An appraisal without the certificate part shows neither,
  // whatever the category.
  commentPanel_->setVisible(panels_.certificate && view.reason);
  figuresPanel_->setVisible(panels_.certificate && view.date);
  // The issued flag is brought into line with the category on loading too, but written only when
  // it differs, so a record that already agrees is left untouched.
  if (TKXDataObject* data = GetDataObject()) {
    if (data->GetBool("PENB.Is Energeticky prukaz") != view.issued) data->SetBool("PENB.Is Energeticky prukaz", view.issued);
    // The category's text would otherwise wait for the next change of the decree.
    if (!fromLoaded) ApplyCertificateDecree(*data);
  }
  Relayout();
}

// The total is kept in the "PENB" object, so that object is passed on instead of the whole record.
// If it does not exist, nothing is computed, and loaded figures keep their stored total.
void TFVecnaEnergieFrame::FiguresChanged(bool fromLoaded) {
  TKXDataObject* certificate = GetDataObject() ? GetDataObject()->GetDataObject("PENB") : nullptr;
  if (fromLoaded || !certificate) return;
  UpdateTotalDeliveredEnergy(*certificate);
}

// Handles the complete (bit 0) and partial (bit 1) boxes. An edit is applied to the record first,
// and the boxes and years are then read back, because applying one box can alter the other fields.
// The enabled states are refreshed on loading as well.
void TFVecnaEnergieFrame::ReconstructionChanged(std::uint32_t bit, bool checked, bool fromLoaded) {
  TKXDataObject* data = GetDataObject();
  if (!fromLoaded && data) {
    ApplyReconstructionBox(*data, bit == 0 ? kReconstructionComplete : kReconstructionPartial, checked);
    for (TKXCheckBox* box : reconstruction_) box->GetData();
    completeYear_->GetData();
    partialYear_->GetData();
  }
  ShowReconstruction();
}

// Works from the stored bits, not from the boxes, so the record has to be up to date before the
// call.
void TFVecnaEnergieFrame::ShowReconstruction() {
  TKXDataObject* data = GetDataObject();
  const std::uint32_t stored = data ? data->GetDword("TechnickyStav.Rekonstrukce") : 0;
  // An empty field counts as 0, no box ticked; otherwise the bits of the empty marker would be
  // taken for ticked boxes.
  const std::uint32_t bits = is_NaN(stored) ? 0 : stored;
  completeYear_->setEnabled(CompleteReconstructionYearEnabled(bits));
  const bool details = ReconstructionDetailsEnabled(bits);
  partialYear_->setEnabled(details);
  // Bits 2 to 5 describe the details of a partial reconstruction and are enabled together with its
  // year.
  for (int bit = 2; bit < 6; ++bit) reconstruction_[bit]->setEnabled(details);
}

// Value 1 of the selection means solar water heating; with another value the panel count and age
// rows are hidden. It takes the value from the control, so Refresh can call it without a change
// event.
void TFVecnaEnergieFrame::SolarChanged() {
  const bool heating = solar_->GetCurrentValue() == 1;
  ShowRow(solarPanels_, heating);
  ShowRow(solarAge_, heating);
  ApplySolarLimits(heating);
  Relayout();
}

// Solar heating may bring limits that depend on the property group and type. Without it, or when
// none are defined, the bounds return to 8 panels and 50 kWp.
void TFVecnaEnergieFrame::ApplySolarLimits(bool solarHeating) {
  const std::optional<EquipmentLimits> limits =
      solarHeating ? SolarEquipmentLimits(codes_.propertyGroup, codes_.propertyType) : std::nullopt;
  solarPanels_->MaxValue = limits ? limits->panels : kEnergyDefaultPanels;
  photovoltaicPower_->MaxValue = limits ? limits->photovoltaicPower : kEnergyDefaultPower;
  // An area bound that is not given is written as 0, which also removes a bound left by an earlier
  // choice. Minimum and maximum are separate optionals, so one can be set without the other.
  builtUpArea_->MinValue = limits && limits->minimumBuiltUpArea ? *limits->minimumBuiltUpArea : 0;
  builtUpArea_->MaxValue = limits && limits->maximumBuiltUpArea ? *limits->maximumBuiltUpArea : 0;
}

// Hides the control's parent, the row widget, so that caption and unit disappear with it. The
// control must therefore sit directly in a row. The caller has to call Relayout afterwards, once
// for several rows.
void TFVecnaEnergieFrame::ShowRow(QWidget* control, bool shown) { control->parentWidget()->setVisible(shown); }

// First fits each panel to its rows, then stacks the panels, since positions depend on the fitted
// heights. The order in the first list does not matter, but the second one sets the order on
// screen: the basic building data follow the building state, ahead of the equipment.
void TFVecnaEnergieFrame::Relayout() {
  for (TKXPanel* panel : {certificatePanel_, commentPanel_, figuresPanel_, statePanel_, equipmentPanel_,
                          recuperationPanel_, supplementaryPanel_, ventilationPanel_, basicPanel_})
    FitVecnaTabPanel(panel);
  const int height = StackVecnaTabPanels({certificatePanel_, commentPanel_, figuresPanel_, statePanel_, basicPanel_,
                                          equipmentPanel_, supplementaryPanel_, recuperationPanel_, ventilationPanel_});
  // The height is kept at 1 or more, even when no panel contributes to it.
  resize(kEnergyFrameWidth, std::max(height, 1));
}

// Stores the codes and panel flags before anything reads them, because CategoryChanged and
// ApplySolarLimits, reached through Refresh, depend on both. The comment and figures panels are
// not set here, as their visibility also depends on the category.
void TFVecnaEnergieFrame::SetLayout(const AppraisalCodes& codes, std::uint8_t) {
  TakeOwnerFrameData(*this);
  codes_ = codes;
  panels_ = EnergyTabPanelsOf(codes);
  EnergyFrameChoices(hotWater_, EnergyTabChoiceItems(EnergyFrameTable::HotWaterSource, panels_.shortLists));
  EnergyFrameChoices(solar_, EnergyTabChoiceItems(EnergyFrameTable::Solar, panels_.shortLists));
  EnergyFrameChoices(photovoltaicsUse_, EnergyTabChoiceItems(EnergyFrameTable::PhotovoltaicsUse, panels_.shortLists));
  certificatePanel_->setVisible(panels_.certificate);
  statePanel_->setVisible(panels_.buildingState);
  equipmentPanel_->setVisible(panels_.equipment);
  supplementaryPanel_->setVisible(panels_.supplementary);
  recuperationPanel_->setVisible(panels_.recuperation);
  ventilationPanel_->setVisible(panels_.ventilation);
  basicPanel_->setVisible(panels_.basicBuilding);
  // Must be set before Refresh, which otherwise stops after reloading the controls and leaves the
  // dependent rows as they were.
  laidOut_ = true;
  Refresh();
}

// Reloads the controls, then applies every visibility and enabling rule again instead of relying
// on change handlers, which need not fire when a value stays the same. Before SetLayout it only
// reloads, since the panels are still hidden.
void TFVecnaEnergieFrame::Refresh() {
  RefreshControls();
  if (!laidOut_) return;
  // Passing true marks this as loading, so the decree is not applied to the record.
  CategoryChanged(true);
  reference_->setEnabled(!noReference_->GetChecked());
  ShowReconstruction();
  SolarChanged();
  ShowRow(photovoltaicsUse_, photovoltaics_->GetChecked());
  ShowRow(photovoltaicPower_, photovoltaics_->GetChecked());
  ShowRow(recuperationUse_, recuperation_->GetChecked());
  ShowRow(supplementaryShare_, supplementary_->GetCurrentValue() > 0);
  ShowRow(attic_, roof_->GetCurrentValue() != kFlatRoof);
  // Needed although CategoryChanged and SolarChanged already lay out the frame, because the rows
  // switched after them change the panel heights again.
  Relayout();
}
