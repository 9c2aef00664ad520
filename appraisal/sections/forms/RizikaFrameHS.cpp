/*
 * Builds and drives the parts of the risk section that only the HS frame has: the climate checks,
 * the river flood mitigation and one row per hazard. The build methods create the controls with
 * references into the risk record, and the constructor then binds their handlers. An import goes
 * from the chosen file through an in-memory document into that record, after which the controls
 * are reloaded from it. The "Loaded" flag under "FyzickaRizikaHS" decides whether the hazard
 * detail can be opened and whether a change of flood zone touches the river flood values.
 */
#include "appraisal/sections/forms/RizikaFrame.h"

#include "appraisal/sections/forms/RizikaFrameRows.h"
#include "framework/editor/StackDefaultText.h"
#include "appraisal/sections/risks/PhysicalRiskImport.h"
#include "appraisal/sections/risks/PhysicalRiskLevels.h"
#include "appraisal/sections/risks/RiskPackage.h"
#include "appraisal/sections/risks/RiskSectionRules.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/levels/KXButtonsPanel.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/editor/KXRichText.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QApplication>
#include <QFileDialog>

#include <string>

namespace {

// The caption takes x 6 to 170 (180 - 16 = 164 wide) and the level panel starts at 180 - 10 = 170,
// so changing this width moves both together. Reason and description start at 180 + 115 = 295,
// behind a label that ends at 290.
constexpr int kHazardCaptionWidth = 180;
constexpr int kHazardReasonWidth = 360;
constexpr int kHazardTextHeight = 48;
// The mitigations are described with the texts of the other risks.
constexpr std::uint16_t kHazardTextContext = 713;
constexpr const char* kRiskPackageTitle = "Chyba při načítání datového balíčku"_cp;

struct HazardCaption {
  const char* hazard;
  const char* caption;
};

// The order here is the order of the rows on the form. The first string is also the name of the
// hazard's object in the record: it goes into every reference of the row and into the lookup after
// an import, so it must match the stored data exactly. River flood is absent because it has its
// own panel beside the flood zone.
const HazardCaption kHazardCaptions[] = {
    {"HeatStress", "Tepelný stres"_cp},
    {"DroughtStress", "Stres způsobený suchem"_cp},
    {"Earthquake", "Zemětřesení"_cp},
    {"SeaLevelRise", "Nárůst hladiny moří"_cp},
    {"FireWeatherStress", "Požární riziko"_cp},
    {"PrecipitationStress", "Srážkový stres"_cp},
    {"TropicalCyclone", "Tropická cyklóna"_cp},
    {"ExtratropicalStorm", "Mimotropická bouře"_cp},
    {"FlashFlood", "Přívalová povodeň"_cp},
    {"Hail", "Krupobití"_cp},
    {"StormSurge", "Bouřkový příval"_cp},
    {"Tornado", "Tornádo"_cp},
    {"Tsunami", "Tsunami"},
    {"Wildfire", "Přírodní požár"_cp},
    {"GlobalLandslide", "Globální sesuv půdy"_cp},
    {"ColdStress", "Chladový stres"_cp},
};

// One chooser is shared by all HS frames of the process. It starts empty, which makes the import
// fall back to the file dialog.
TFRizikaFrameHS::RiskFileChooser& HSRiskFileChooser() {
  static TFRizikaFrameHS::RiskFileChooser chooser;
  return chooser;
}

// Fills both outputs only when a file was accepted; on cancel or an empty selection they keep the
// caller's values.
bool HSChooseRiskFile(QString& path, int& filter) {
  QFileDialog dialog(QApplication::activeWindow(), AnsiToQString("Otevřít soubor "_cp),
                     AnsiToQString(AnsiString(OptionGroup(ogAdresar)->GetString("Adresar open").c_str())));
  const QStringList filters = {AnsiToQString("Soubor rizik (*.json)"_cp), AnsiToQString("Datový balíček REV (*.zip)"_cp)};
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix("JSON");
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  path = dialog.selectedFiles().front();
  // The position in the list becomes the filter number: the ZIP entry has index 1 and gives 2, the
  // JSON entry gives 1. Reordering the filters would therefore change how the file is read.
  filter = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return true;
}

// Shared by the river flood and the hazard rows, so that both offer the same reasons and store
// them as a double word, the type in which the handlers read and write them.
TKXSelection* HSReasonSelection(QWidget* parent, const AnsiString& reference, int left) {
  auto* reason = new TKXSelection(parent);
  reason->Reference = reference;
  reason->IntType = TKXSelection::itDWord;
  reason->AutoWidth = false;
  reason->SetParams(MitigationReasonItems());
  reason->setGeometry(left, 0, kHazardReasonWidth, DefaultControlHeight);
  return reason;
}

// The text takes the width left of the row less a margin of 50; in a hazard row, where left is
// 295, that is kWidth - 345. Context and default text both use the same constant and have to stay
// in step.
TKXRichText* HSDescription(QWidget* parent, const AnsiString& reference, int left) {
  auto* description = new TKXRichText(parent);
  description->Reference = reference;
  description->setGeometry(left, 0, TRisksRows::kWidth - left - 50, kHazardTextHeight);
  description->OnGetContext = [](TKXRichText*, std::uint16_t& context) { context = kHazardTextContext; };
  description->OnSetDefaultText = [](TKXRichText* sender) { TakeStackDefaultText(*sender, kHazardTextContext); };
  return description;
}

// Reads the whole file as raw bytes, so a ZIP with zero bytes survives in the string. A file that
// can't be opened or read raises an exception, which both callers turn into a message.
std::string HSReadFile(const QString& path) {
  TFileStream file(QStringToAnsi(path), fmOpenRead | fmShareDenyNone);
  std::string bytes(std::size_t(file.GetSize()), '\0');
  // An empty file gives an empty string without a read.
  if (!bytes.empty()) file.ReadBuffer(bytes.data(), bytes.size());
  return bytes;
}

}  // namespace

// Continues the caller's rows with the source caption and the river flood panel. Both start
// hidden: the caption appears after an import, the panel once the stored river flood level lies
// above kMitigatedLevelBase.
void TFRizikaFrameCommon::BuildHSFloodExtras(TRisksRows& rows) {
  rows.Row("SourceCaptionRow");
  SourceCaption = rows.Label("SourceCaption", "", TRisksRows::kIndent, 500);
  QFont font = SourceCaption->font();
  font.setItalic(true);
  SourceCaption->setFont(font);
  SourceCaption->hide();
  RiverFloodPanel = rows.Row("RiverFloodPanel", 2 * DefaultControlHeight + kHazardTextHeight);
  auto* reasonRow = new QWidget(RiverFloodPanel);
  reasonRow->resize(TRisksRows::kWidth, DefaultControlHeight + 2);
  auto* reasonLabel = new TKXLabel(reasonRow);
  reasonLabel->SetText("Důvod mitigace:"_cp);
  reasonLabel->setGeometry(6 + TRisksRows::kIndent, 3, 110, DefaultControlHeight - 4);
  RiverFloodReason = HSReasonSelection(reasonRow, "FyzickaRizikaHS.RiverFlood.MitigationReason", 140 + TRisksRows::kIndent);
  RiverFloodReason->setObjectName("RiverFloodReason");
  auto* descriptionRow = new QWidget(RiverFloodPanel);
  descriptionRow->resize(TRisksRows::kWidth, kHazardTextHeight + 2);
  auto* descriptionLabel = new TKXLabel(descriptionRow);
  descriptionLabel->SetText("Popis:");
  descriptionLabel->setGeometry(6 + TRisksRows::kIndent, 3, 110, DefaultControlHeight - 4);
  RiverFloodDescription = HSDescription(descriptionRow, "FyzickaRizikaHS.RiverFlood.MitigationDescription", 140 + TRisksRows::kIndent);
  RiverFloodDescription->setObjectName("RiverFloodDescription");
  // Registered so that its two rows are stacked with the other inner containers.
  innerStacks_.push_back(RiverFloodPanel);
  RiverFloodPanel->hide();
}

void TFRizikaFrameCommon::BuildHSLocation() {
  TRisksRows rows(location_);
  ClimateCheck = RiskCheck(rows, "CheckBoxMisto7", "Rizika misto.#7", "Ostatní klimatická rizika"_cp);
  ClimateDetails = rows.Details("RizikaSK", "RizikaSK",
                                {{1, "Vlna veder"}, {4, "Lavina"}, {6, "Degradace půdy"_cp}, {7, "Eroze půdy"_cp}});
  NonClimateCheck = RiskCheck(rows, "CheckBoxMisto8", "Rizika misto.#8", "Ostatní neklimatická rizika"_cp);
  NonClimateDetails = rows.Details("RizikaNK", "RizikaNK",
                                   {{1, "Emise hluku"}, {2, "Znečištění ovzduší"_cp}, {3, "Kontaminace půdy"_cp},
                                    {4, "Biologická rizika"_cp}});
  rows.Heading("OtherLocationHeading", "Ostatní rizika"_cp, false);
  rows.Heading("HarmfulHeading", "Škodlivé vlivy (vznikající provozem nemovitostí na své okolí)"_cp, false);
  HelpImages[36] = rows.Help("Help036");
  RiskCheck(rows, "CheckBoxMisto9", "Rizika misto.#9",
            "Azbest nebo jiné vysoce škodlivé látky mezi stavebními materály"_cp);
  RiskCheck(rows, "CheckBoxMisto10", "Rizika misto.#10", "Nebezpečná kontaminace v půdě na staveništi"_cp);
  RiskCheck(rows, "CheckBoxMisto11", "Rizika misto.#11",
            "Znečištění ovzduší/emise hluku nad povolenou míru danou normami pro oblast"_cp);
  BuildPhysicalRisks();
}

// Creates a row per entry of the caption table, with the reason and description rows hidden until
// the level handler asks for them. The area as a whole stays hidden until the detail box is
// marked.
void TFRizikaFrameCommon::BuildPhysicalRisks() {
  TRisksRows rows(location_);
  rows.Heading("PhysicalHeading", "Fyzická rizika ze systému Munich RE"_cp, false);
  DetailCheck = rows.Check("DetailCheck", "FyzickaRizikaHS.Visible",
                           "Zobrazit detail rizik (zobrazení rizik je aktivní po načtení rizik prostřednictvím "
                           "tlačítka v záhlaví formuláře)"_cp,
                           -1);
  DetailCheck->IntType = eCheckIntType::itBool;
  // Without loaded risks there is nothing to show; UpdateFromData or a finished import enables the
  // box.
  DetailCheck->setEnabled(false);
  HazardArea = rows.Row("HazardArea");
  for (const HazardCaption& entry : kHazardCaptions) {
    // For "Hail" the level is stored under "FyzickaRizikaHS.Hail.Value", and the reason and
    // description under the same prefix.
    const AnsiString path = AnsiString("FyzickaRizikaHS.") + entry.hazard + ".";
    HazardRow hazard{};
    hazard.hazard = entry.hazard;
    hazard.row = new QWidget(HazardArea);
    hazard.row->setObjectName(entry.hazard);
    hazard.row->resize(TRisksRows::kWidth, 10);
    auto* line = new QWidget(hazard.row);
    line->resize(TRisksRows::kWidth, DefaultControlHeight + 4);
    auto* caption = new TKXLabel(line);
    caption->SetText(entry.caption);
    caption->setGeometry(6, 3, kHazardCaptionWidth - 16, DefaultControlHeight);
    hazard.levels = new TKXButtonsPanel(line);
    hazard.levels->setObjectName(QString::fromLatin1(entry.hazard) + "Levels");
    hazard.levels->Reference = path + "Value";
    hazard.levels->setGeometry(kHazardCaptionWidth - 10, 0, TRisksRows::kWidth - kHazardCaptionWidth + 10, DefaultControlHeight + 4);
    hazard.reasonRow = new QWidget(hazard.row);
    hazard.reasonRow->resize(TRisksRows::kWidth, DefaultControlHeight + 2);
    hazard.reasonLabel = new TKXLabel(hazard.reasonRow);
    hazard.reasonLabel->SetText("Důvod mitigace:"_cp);
    hazard.reasonLabel->setGeometry(kHazardCaptionWidth, 3, 110, DefaultControlHeight - 4);
    hazard.reason = HSReasonSelection(hazard.reasonRow, path + "MitigationReason", kHazardCaptionWidth + 115);
    hazard.reasonRow->hide();
    hazard.descriptionRow = new QWidget(hazard.row);
    hazard.descriptionRow->resize(TRisksRows::kWidth, kHazardTextHeight + 2);
    hazard.descriptionLabel = new TKXLabel(hazard.descriptionRow);
    hazard.descriptionLabel->SetText("Popis:");
    hazard.descriptionLabel->setGeometry(kHazardCaptionWidth, 3, 110, DefaultControlHeight - 4);
    hazard.description = HSDescription(hazard.descriptionRow, path + "MitigationDescription", kHazardCaptionWidth + 115);
    hazard.descriptionRow->hide();
    innerStacks_.push_back(hazard.row);
    // Copies only pointers; the widgets belong to their Qt parents.
    Hazards.push_back(hazard);
  }
  // Pushed after all the hazard rows, because inner containers must come before the one that holds
  // them.
  innerStacks_.push_back(HazardArea);
  HazardArea->hide();
}

TFRizikaFrameHS::TFRizikaFrameHS(QWidget* owner) : TFRizikaFrameCommon(owner, Variant::HS) {
  setObjectName("FRizikaFrameHS");
  // The handlers dereference controls that the base constructor has built, and they must be in
  // place before Finish binds the record.
  BindHSHandlers();
  Finish();
}

// The old chooser is copied before the assignment overwrites it, so a test can put it back
// afterwards.
TFRizikaFrameHS::RiskFileChooser TFRizikaFrameHS::SetRiskFileChooser(RiskFileChooser chooser) {
  RiskFileChooser previous = HSRiskFileChooser();
  HSRiskFileChooser() = std::move(chooser);
  return previous;
}

// Null when the frame has no record or the record has no such object; callers must check.
TKXDataObject* TFRizikaFrameHS::PhysicalRisks() {
  TKXDataObject* risks = GetDataObject();
  return risks ? risks->GetDataObject("FyzickaRizikaHS") : nullptr;
}

// Connects the HS controls to their handlers. Each handler that shows or hides a part ends in a
// Relayout, since visibility alone doesn't move the blocks below.
void TFRizikaFrameHS::BindHSHandlers() {
  RegisterGroup->OnChangeData = [this](TKXGroupBox*, std::int32_t value, bool) {
    SeverityRow->setVisible(value == 2);
    TKXDataObject* risks = GetDataObject();
    // The severity belongs to answer 2 alone. Any other answer resets the stored value to 255 and
    // reloads the group, so no severity remains behind the hidden row. This also happens while
    // loading, as the handler ignores that flag.
    if (value != 2 && risks) {
      risks->SetByte("Rizika pravo zavaznost.#0", 255);
      SeverityGroup->GetData();
    }
    Relayout();
  };
  // Makes a handler that shows or hides the rows of a detail list. The list is captured by
  // reference, which holds because the lists passed are members of the frame and not locals.
  auto details = [this](std::vector<TKXCheckBox*>& boxes) {
    return [this, &boxes](TKXCheckBox*, bool marked, bool) {
      for (TKXCheckBox* box : boxes) box->parentWidget()->setVisible(marked);
      Relayout();
    };
  };
  ClimateCheck->OnChangeData = details(ClimateDetails);
  NonClimateCheck->OnChangeData = details(NonClimateDetails);
  DetailCheck->OnChangeData = [this](TKXCheckBox*, bool marked, bool fromLoaded) {
    HazardArea->setVisible(marked);
    // Passes the loading flag on to every level panel, so that the mitigation rows are worked out
    // with the same distinction between loading and a user's change.
    for (HazardRow& hazard : Hazards) hazard.levels->ChangeData(fromLoaded);
    Relayout();
  };
  // The handler keeps the index and looks the row up on each call, so it doesn't depend on the
  // address of a vector element.
  for (std::size_t i = 0; i < Hazards.size(); ++i)
    Hazards[i].levels->OnChangeData = [this, i](TKXButtonsPanel*, std::int32_t value, bool fromLoaded) {
      ShowHazardMitigation(Hazards[i], value, fromLoaded);
    };
  ImportButton->OnClick = [this](TKXWinControl*) { ImportButtonClick(); };
}

void TFRizikaFrameHS::UpdateFromData(std::uint16_t propertyType, std::uint8_t buildingType, std::uint8_t flag,
                                     std::uint16_t methodologyCode) {
  // Must come first: the methodology group tested further down is the one this call stores.
  TFRizikaFrameCommon::UpdateFromData(propertyType, buildingType, flag, methodologyCode);
  // The detail rows follow their boxes; passing true marks this as loading and not as a user's
  // change.
  ClimateCheck->ChangeData(true);
  NonClimateCheck->ChangeData(true);
  TKXDataObject* physical = PhysicalRisks();
  if (physical && physical->GetBool("Loaded")) {
    DetailCheck->setEnabled(true);
    DetailCheck->SetText("Zobrazit detail rizik");
    if (physical->GetDword("RiverFlood.Value") > kMitigatedLevelBase) RiverFloodPanel->show();
  }
  // The form shows either help images or law buttons, depending on the group's trait.
  if (GroupHasTrait(TBankTrait::SectionHelp, MethodologyGroupOf()))
    HideLawButtons();
  else
    HideHelpImages();
  Relayout();
}

// Brings the reason and description rows of one hazard into line with its level.
// HazardMitigationView decides from the level, the loading flag and whether a reason is already
// stored; this method only writes the reason it returns, if there is one, and applies the
// visibility.
void TFRizikaFrameHS::ShowHazardMitigation(HazardRow& row, std::int32_t value, bool fromLoaded) {
  row.reason->GetData();
  TKXDataObject* risks = GetDataObject();
  const AnsiString reasonPath = row.reason->Reference;
  // The reference is a path from the top of the risk record, so it is read there and not through
  // PhysicalRisks.
  const bool reasonStored = risks && risks->GetDword(reasonPath.c_str()) != kEmptyDword;
  const THazardMitigationView view = HazardMitigationView(value, fromLoaded, reasonStored);
  if (view.reason && risks) {
    risks->SetDword(reasonPath.c_str(), *view.reason);
    row.reason->GetData();
  }
  row.reasonRow->setVisible(view.reasonShown);
  row.descriptionRow->setVisible(view.descriptionShown);
  Relayout();
}

// A user's change first passes the insurance advice, and declining it ends the method before any
// river flood value is touched. Loading skips the advice and never rewrites the stored level or
// reason; it can only hide the panel when no physical risks are loaded.
void TFRizikaFrameHS::FloodZoneChanged(std::int32_t value, bool fromLoaded) {
  if (!fromLoaded && !ApplyFloodZoneAdvice(value)) return;
  TKXDataObject* physical = PhysicalRisks();
  if (!physical || !physical->GetBool("Loaded")) {
    RiverFloodPanel->hide();
    Relayout();
    return;
  }
  if (fromLoaded) return;
  // Compares the stored level with the new zone; an empty result means that level and reason stay
  // as they are.
  const std::optional<TRiverFloodChange> change = RiverFloodForZone(physical->GetDword("RiverFlood.Value"), std::uint32_t(value));
  if (!change) return;
  switch (change->reason) {
    case TRiverFloodReason::Raised: physical->SetDword("RiverFlood.MitigationReason", 4); break;
    case TRiverFloodReason::Restored: physical->SetDword("RiverFlood.MitigationReason", 5); break;
    case TRiverFloodReason::Cleared: physical->SetDword("RiverFlood.MitigationReason", kEmptyDword); break;
  }
  RiverFloodReason->GetData();
  // A reason set by the zone change, 4 or 5, is locked against editing. Only a cleared reason is
  // left for the user to choose.
  RiverFloodReason->setEnabled(change->reason == TRiverFloodReason::Cleared);
  physical->SetDword("RiverFlood.Value", change->value);
  // The panel follows the stored value, so a zone just mitigated can be justified at once.
  RiverFloodPanel->setVisible(change->value > kMitigatedLevelBase);
  Relayout();
}

// Runs the import in three steps, choosing, reading and refreshing; a cancel or a failed read ends
// it before the form is refreshed.
void TFRizikaFrameHS::ImportButtonClick() {
  QString path;
  int filter = 0;
  const RiskFileChooser& chooser = HSRiskFileChooser();
  if (!(chooser ? chooser(path, filter) : HSChooseRiskFile(path, filter))) return;
  if (!ReadRiskDocument(path, filter)) return;
  FinishImport();
}

// Gets the JSON text from the file, directly or out of the package, and imports it into the risk
// record. Each failure after the record check shows its own message and returns false.
bool TFRizikaFrameHS::ReadRiskDocument(const QString& path, int filter) {
  TKXDataObject* risks = GetDataObject();
  if (!risks) return false;
  std::string document;
  // Only 2 means a package; every other number is read as a plain risk file.
  if (filter == 2) {
    std::string archive;
    try {
      archive = HSReadFile(path);
    } catch (const Exception& fault) {
      ShowMessageBox(AnsiString("Při načítání datového balíčku došlo k neočekávané chybě:\r\n\r\nChyba: "_cp) + fault.Message(),
                     kRiskPackageTitle, MB_OK | MB_ICONWARNING);
      return false;
    }
    TKXString error;
    if (!ReadRiskPackage(std::move(archive), document, error)) {
      ShowMessageBox(error.c_str(), kRiskPackageTitle, MB_OK | MB_ICONWARNING);
      return false;
    }
  } else {
    try {
      document = HSReadFile(path);
    } catch (const Exception& fault) {
      ShowMessageBox(AnsiString("Soubor rizik nelze otevřít:\r\n\r\nChyba: "_cp) + fault.Message(),
                     "Chyba při načítání souboru rizik"_cp, MB_OK | MB_ICONWARNING);
      return false;
    }
  }
  TMemoryStream stream;
  if (!document.empty()) stream.WriteBuffer(document.data(), document.size());
  // Writing left the position at the end, so the import would find nothing to read without this.
  stream.SetPosition(0);
  TKXString error;
  if (!ImportPhysicalRisks(stream, *risks, error)) {
    ShowMessageBox(error.c_str(), kRiskPackageTitle, MB_OK | MB_ICONWARNING);
    return false;
  }
  return true;
}

// Reloads the controls from the record the import has just filled. Nothing happens if the physical
// risks object is absent.
void TFRizikaFrameHS::FinishImport() {
  TKXDataObject* physical = PhysicalRisks();
  if (!physical) return;
  // The import has set "Loaded" and the flood zone from the river flood.
  const std::uint32_t riverFlood = physical->GetDword("RiverFlood.Value");
  FloodZoneGroup->GetData();
  // Sets the selectable levels of each hazard and reloads its panel; a hazard without a record
  // keeps its buttons as they were.
  for (HazardRow& hazard : Hazards)
    if (TKXDataObject* record = physical->GetDataObject(hazard.hazard)) ApplyHazardRiskMap(*hazard.levels, *record);
  const bool mitigated = riverFlood > kMitigatedLevelBase;
  RiverFloodPanel->setVisible(mitigated);
  if (mitigated) {
    RiverFloodReason->GetData();
    RiverFloodDescription->GetData();
  }
  const TKXString source = FloodZoneSourceCaption(riverFlood);
  if (!source.IsEmpty()) SourceCaption->SetText(source.c_str());
  SourceCaption->show();
  for (HazardRow& hazard : Hazards) {
    hazard.reason->GetData();
    hazard.description->GetData();
  }
  DetailCheck->setEnabled(true);
  DetailCheck->SetText("Zobrazit detail rizik");
  Relayout();
  ShowMessageBox("Načtení fyzických rizik bylo úspěšně dokončeno."_cp, "Informace programu Taxaro",
                 MB_OK | MB_ICONINFORMATION);
}

// Bit 0 stands for level 1 and bit 4 for level 5: a map of 22 (2 + 4 + 16) enables levels 2, 3 and
// 5, and 0 disables all five. Higher bits are ignored. The final GetData comes after the flags so
// that the panel is refreshed with the new set.
void ApplyHazardRiskMap(TKXButtonsPanel& levels, TKXDataObject& hazard) {
  const std::uint32_t map = hazard.GetDword("RiskMap");
  levels.B1Enabled = (map & 1u) != 0;
  levels.B2Enabled = (map & 2u) != 0;
  levels.B3Enabled = (map & 4u) != 0;
  levels.B4Enabled = (map & 8u) != 0;
  levels.B5Enabled = (map & 16u) != 0;
  levels.GetData();
}
