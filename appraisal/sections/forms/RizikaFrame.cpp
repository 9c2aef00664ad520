/*
 * Builds the risk form in code for the variants General, HS and HB, which share one base class and
 * differ in rows, wording and extra controls. The base constructor creates five blocks, and each
 * control is tied to the record by its Reference string. Blocks are appended to blocks_ in page
 * order, and Relayout later gives them their positions. TFRizikaFrame and TFRizikaFrameHB end
 * their constructors with Finish, which binds the handlers, loads the values and only then allows
 * a layout. Controls that other code has to reach are kept in members; the rest work through their
 * reference alone.
 */
#include "appraisal/sections/forms/RizikaFrame.h"

#include "appraisal/sections/forms/FormRows.h"
#include "appraisal/sections/forms/RizikaFrameRows.h"
#include "appraisal/sections/risks/RiskLawTexts.h"
#include "appraisal/sections/risks/RiskSectionRules.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXRadioButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/editor/KXRichText.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QString>

#include <cstdio>
#include <string>

namespace {

constexpr int kRisksCaptionWidth = 250;
constexpr int kRisksBlockGap = 8;

// The height of 10 is provisional. Relayout reads a block's height only after StackRows has gone
// over its rows.
QWidget* RisksBlock(QWidget* frame, const char* name) {
  auto* block = new QWidget(frame);
  block->setObjectName(name);
  block->resize(TRisksRows::kWidth, 10);
  return block;
}

}  // namespace

// The order of these calls is the order of the blocks on the page, since each one appends its
// block to blocks_. The height of 400 lasts only until the first Relayout.
TFRizikaFrameCommon::TFRizikaFrameCommon(QWidget* owner, Variant variant) : TKXRiiFrame(owner), variant_(variant) {
  resize(TRisksRows::kWidth + 10, 400);
  BuildRating();
  BuildLegal();
  BuildLocation();
  BuildEncumbrances();
  BuildOther();
}

// Adds one check box row with its optional law button and help image. A law or help number of 0
// means that the row has none. The number is both the array index and part of the object name: law
// 3 creates "BitBtn3" and stores it in LawButtons[3]. A number must therefore not be used for two
// rows, or the later button would replace the earlier one in the array. Variant HB gets the law
// buttons but no help images.
TKXCheckBox* TFRizikaFrameCommon::RiskCheck(TRisksRows& rows, const char* name, const char* reference,
                                             const char* caption, int law, int help) {
  TKXCheckBox* box = rows.Check(name, reference, caption);
  if (law) LawButtons[std::size_t(law)] = rows.Law(("BitBtn" + std::to_string(law)).c_str());
  if (help && variant_ != Variant::HB) {
    // "Help", three digits and the terminating zero fill the 8 bytes exactly, so numbers up to 999
    // fit. Number 5 gives "Help005".
    char image[8];
    std::snprintf(image, sizeof image, "Help%03d", help);
    HelpImages[std::size_t(help)] = rows.Help(image);
  }
  return box;
}

void TFRizikaFrameCommon::BuildRating() {
  QWidget* block = RisksBlock(this, "RatingBlock");
  TRisksRows rows(block);
  RatingPanel = rows.Row("RatingPanel");
  rows.Label("RatingCaption", "Rating rizika:", 0, 100);
  RatingSelection = new TKXSelection(RatingPanel);
  RatingSelection->setObjectName("RatingSelection");
  RatingSelection->Reference = "Rating rizika";
  // Automatic width is switched off so that the 300 pixels set below are kept.
  RatingSelection->AutoWidth = false;
  RatingSelection->SetParams(RiskRatingItems());
  RatingSelection->setGeometry(110, 0, 300, DefaultControlHeight);
  // The import button exists in variant HS alone, so shared code has to check the variant before
  // using it.
  if (variant_ == Variant::HS) {
    ImportButton = new TKXButton(RatingPanel);
    ImportButton->setObjectName("ImportButton");
    ImportButton->SetCaption("Načíst rizika z datového balíčku"_cp);
    ImportButton->setGeometry(440, 0, 260, DefaultControlHeight);
  }
  blocks_.push_back(block);
}

void TFRizikaFrameCommon::BuildLegal() {
  QWidget* block = RisksBlock(this, "LegalBlock");
  TRisksRows rows(block);
  rows.Heading("LegalHeading", "Rizika spojená s právním stavem nemovité věci"_cp);
  // The number in each pair is the value of the choice and does not depend on its place in the
  // list. In the four yes-or-no groups of this block, 2 stands for the adverse state and 1 for the
  // favourable one, with the adverse one listed first. Reordering the captions is harmless as long
  // as each keeps its number.
  RegisterGroup = rows.Radio("RegisterGroup", "Rizika pravo.#0",
                             {{2, variant_ == Variant::HS
                                      ? "Nemovitá věc není řádně zapsána v katastru nemovitostí nebo je (částečně) nelegální"_cp
                                      : "Nemovitá věc není řádně zapsána v katastru nemovitostí"_cp},
                              {1, "Nemovitá věc je řádně zapsána v katastru nemovitostí"_cp}});
  if (variant_ != Variant::HB) Image1 = rows.Help("Image1");
  if (variant_ == Variant::HS) {
    SeverityGroup = rows.Radio("SeverityGroup", "Rizika pravo zavaznost.#0",
                               {{1, "nízká"_cp}, {2, "střední"_cp}, {3, "vysoká"_cp}}, 3, "Závažnost rizika:"_cp, 150);
    // CurrentRow has to be read here, before the next group opens a row of its own. Read later, it
    // would give the row of the unit state.
    SeverityRow = rows.CurrentRow();
  }
  UnitStateGroup = rows.Radio("UnitStateGroup", "Rizika pravo.#1",
                              {{2, "Stav jednotky neumožňuje podpis zástavní smlouvy (nevznikla věc)"_cp},
                               {1, "Stav jednotky umožňuje podpis zástavní smlouvy (vznikla věc)"_cp}});
  UsageGroup = rows.Radio("UsageGroup", "Rizika pravo.#2",
                          {{2, "Skutečné užívání stavby je v rozporu s její kolaudací"_cp},
                           {1, "Skutečné užívání stavby není v rozporu s její kolaudací"_cp}});
  if (variant_ != Variant::HB) Image2 = rows.Help("Image2");
  ConstructionGroup = rows.Radio("ConstructionGroup", "Rizika pravo.#3",
                                 {{2, "Průběh výstavby neodpovídá projektové dokumentaci"_cp},
                                  {1, "Průběh výstavby odpovídá projektové dokumentaci"_cp}});
  // This box is kept in a member, while the results of the calls below are dropped because those
  // boxes need nothing beyond their reference.
  DemiseCheck = RiskCheck(rows, "CheckBoxPravo5", "Rizika pravo.#5", "Právní zánik stavby"_cp);
  // The last two arguments are the law and help numbers: this row gets "BitBtn1" and, outside
  // variant HB, "Help005".
  RiskCheck(rows, "CheckBoxPravo6", "Rizika pravo.#6", "Stavba na cizím pozemku (§1084 - 1086 OZ)"_cp, 1, 5);
  RiskCheck(rows, "CheckBoxPravo7", "Rizika pravo.#7", "Dočasná stavba (§506 OZ)"_cp, 2, 6);
  RiskCheck(rows, "CheckBoxPravo12", "Rizika pravo.#12",
            "Spornost zápisu (§ 985, 986 odst. 1 OZ) / Duplicitní vlastnictví (§42 odst. 4 KZ)"_cp, 3, 7);
  RiskCheck(rows, "CheckBoxPravo13", "Rizika pravo.#13", "Probíhající obnova operátu (§ 985, 986 odst. 1 OZ, §42 KZ)"_cp,
            4, 8);
  RiskCheck(rows, "CheckBoxPravo14", "Rizika pravo.#14", "Přestavek (§1087 odst. 1,2 OZ)"_cp, 5, 9);
  RiskCheck(rows, "CheckBoxPravo15", "Rizika pravo.#15", "Plomba (§14 a §16 KZ)"_cp, 6, 10);
  RiskCheck(rows, "CheckBoxPravo16", "Rizika pravo.#16", "Přídatné spoluvlastnictví (§1223, 1224, 1227 OZ)"_cp, 7, 11);
  // The comment editors use slots 0 to 3 in the order of their blocks: legal, location,
  // encumbrances, other.
  Comments[0] = rows.Comment("RichTextPravo", "Popis rizik pravo", "Komentář k uvedeným rizikům"_cp, 710);
  blocks_.push_back(block);
}

void TFRizikaFrameCommon::BuildLocation() {
  // This block is held in a member because the variant methods called below add their own rows to
  // it. Where they are called decides where those rows stand on the page.
  location_ = RisksBlock(this, "LocationBlock");
  TRisksRows rows(location_);
  rows.Heading("LocationHeading", variant_ == Variant::General ? "Rizika spojená s umístěním nemovité věci"_cp
                                                               : "Fyzická rizika"_cp);
  if (variant_ == Variant::HS) rows.Heading("FloodHeading", "Riziko záplav a povodní"_cp, false);
  // The two lists differ in the choice "not ascertained" with value 1, which variant HB does not
  // offer. FloodZoneUnknown is therefore assigned in the other branch only.
  if (variant_ == Variant::HB) {
    FloodZoneGroup = rows.Radio("FloodZoneGroup", "Rizika misto.#0",
                                {{16, "Nemovitá věc situována v záplavové zóně IV"_cp},
                                 {8, "Nemovitá věc situována v záplavové zóně III"_cp},
                                 {4, "Nemovitá věc situována v záplavové zóně II"_cp},
                                 {2, "Nemovitá věc situována v záplavové zóně I"_cp}});
  } else {
    FloodZoneGroup = rows.Radio("FloodZoneGroup", "Rizika misto.#0",
                                {{16, "Nemovitá věc situována v záplavové zóně IV"_cp},
                                 {8, "Nemovitá věc situována v záplavové zóně III"_cp},
                                 {4, "Nemovitá věc situována v záplavové zóně II"_cp},
                                 {2, "Nemovitá věc situována v záplavové zóně I"_cp},
                                 {1, "Záplavová zóna nezjišťována"_cp}});
    // The radio buttons are found by the group's name followed by the value of the choice, so
    // renaming the group or changing the value 1 means changing this string too.
    FloodZoneUnknown = FloodZoneGroup->findChild<TKXRadioButton*>("FloodZoneGroup1");
  }
  // The flood zone is a radio group and not a check box, so its law button and help image are
  // added by hand instead of through RiskCheck.
  LawButtons[kFloodZoneLawButton] = rows.Law("BitBtn28");
  if (variant_ != Variant::HB) HelpImages[14] = rows.Help("Help014");
  if (variant_ == Variant::HS) BuildHSFloodExtras(rows);
  // The row is 8 pixels higher than a normal control, which leaves room above and below the
  // slightly taller button.
  FloodMapButton = new TKXButton(rows.Row("FloodMapRow", DefaultControlHeight + 8));
  FloodMapButton->setObjectName("FloodMapButton");
  FloodMapButton->SetCaption("Získat povodňovou mapu ze systému Fluvio Report"_cp);
  FloodMapButton->setGeometry(6 + TRisksRows::kIndent, 2, 420, DefaultControlHeight + 2);
  InsuranceGroup = rows.Radio("InsuranceGroup", "Pojisteni povoden", {{1, "doporučuji"_cp}, {2, "není nutné"_cp}}, 2,
                              "Pojištění proti povodni / záplavě:"_cp, kRisksCaptionWidth);
  // The row is remembered along with the group, so that the caption and the choices can be shown
  // or hidden together.
  InsuranceRow = rows.CurrentRow();
  if (variant_ == Variant::HB) {
    FloodRiskGroup = rows.Radio("FloodRiskGroup", "RizikoPovodniZH",
                                {{1, "není/není relevantní"_cp}, {2, "ano a je zohledněno v TH/OC"_cp},
                                 {3, "ano a není zohledněno v TH/OC"_cp}},
                                3, "Riziko povodně"_cp, 155);
    // This group is bound to a DWord field. The type must be set before Finish loads the values,
    // otherwise the field would be read with the group's default type.
    FloodRiskGroup->IntType = itDWord;
    FloodRiskNone = FloodRiskGroup->findChild<TKXRadioButton*>("FloodRiskGroup1");
  }
  PastFloodGroup = rows.Radio("PastFloodGroup", "Povoden",
                              {{1, "Nemovitá věc byla v minulosti zaplavena"_cp},
                               {2, "Nemovitá věc nebyla v minulosti zaplavena"_cp}},
                              2);
  // Year and extent share one row of their own, held in a member so that both can be switched
  // together with the answer above.
  PastFloodDetails = rows.Row("PastFloodDetails");
  rows.Label("PastFloodYearCaption", "Rok zaplavení:"_cp, TRisksRows::kIndent, 100);
  auto* year = new TKXStringEdit(PastFloodDetails);
  year->setObjectName("PastFloodYear");
  year->Reference = "Povoden rok";
  year->setGeometry(6 + TRisksRows::kIndent + 104, 0, 80, DefaultControlHeight);
  rows.Label("PastFloodExtentCaption", "Rozsah poškození:"_cp, TRisksRows::kIndent + 200, 120);
  auto* extent = new TKXStringEdit(PastFloodDetails);
  extent->setObjectName("PastFloodExtent");
  extent->Reference = "Povoden rozsah";
  extent->setGeometry(6 + TRisksRows::kIndent + 324, 0, 480, DefaultControlHeight);
  if (variant_ == Variant::General) BuildGeneralLocation();
  if (variant_ == Variant::HB) BuildHBLocation();
  // A new row builder is opened on the same block after the variant methods have added their rows.
  // These three boxes belong to all variants and follow whatever the variant put before them.
  TRisksRows tail(location_);
  RiskCheck(tail, "CheckBoxMisto4", "Rizika misto.#4", "Obtížný přístup k nemovité věci v odlehlých končinách"_cp);
  RiskCheck(tail, "CheckBoxMisto5", "Rizika misto.#5", "Poloha nemovité věci v chráněném území"_cp);
  RiskCheck(tail, "CheckBoxMisto6", "Rizika misto.#6", "Demograficky negativně zatížená lokalita"_cp);
  if (variant_ == Variant::HS) BuildHSLocation();
  // The comment comes from yet another builder so that it stays below the rows that
  // BuildHSLocation may add.
  TRisksRows comment(location_);
  Comments[1] = comment.Comment("RichTextMisto", "Popis rizik misto", "Komentář k uvedeným rizikům"_cp, 711);
  blocks_.push_back(location_);
}

void TFRizikaFrameCommon::BuildGeneralLocation() {
  TRisksRows rows(location_);
  // Each check box shares its index with the list of details below it, so LocationChecks[1] goes
  // with LocationDetails[1]. A new pair has to use the same index in both arrays.
  LocationChecks[0] = RiskCheck(rows, "CheckBoxMisto1", "Rizika misto.#1", "Nemovitá věc v území s ekologickým zatížením"_cp);
  LocationDetails[0] = rows.Details("EkologickeZatizeni", "Ekologicke zatizeni",
                                    {{1, "půda"_cp}, {2, "voda"}, {3, "jiný zdroj"_cp}, {4, "radon"}, {5, "radiace"},
                                     {6, "azbest"}});
  LocationChecks[1] = RiskCheck(rows, "CheckBoxMisto2", "Rizika misto.#2",
                                "Nemovitá věc v území se zhoršeným životním prostředím "_cp);
  LocationDetails[1] = rows.Details("ZivotniProstredi", "Zivotni prostredi",
                                    {{1, "hluk"}, {2, "vibrace"}, {3, "ovzduší (prašnost)"_cp}});
  LocationChecks[2] = RiskCheck(rows, "CheckBoxMisto3", "Rizika misto.#3", "Nemovitá věc v území s ostatními přírodními riziky"_cp);
  // The values skip 5. They identify the choices in the record, so the gap must not be closed by
  // renumbering.
  LocationDetails[2] = rows.Details("PrirodniRizika", "Prirodni rizika",
                                    {{1, "zápach"_cp}, {2, "hmyz"}, {3, "sesuvy půdy"_cp}, {4, "vítr"_cp},
                                     {6, "poddolování"_cp}, {7, "laviny"}});
}

// Variant HB asks for a graded answer on noise, water, air and soil in place of the plain check
// boxes with details that the General variant has. The grades are the same three as for the flood
// risk: not relevant, considered in the value, or not considered.
void TFRizikaFrameCommon::BuildHBLocation() {
  TRisksRows rows(location_);
  // The list is a named variable, so its elements live until the end of the method and can serve
  // all four groups.
  const std::initializer_list<std::pair<int, const char*>> answers = {
      {1, "není/není relevantní"_cp}, {2, "ano a je zohledněno v TH/OC"_cp}, {3, "ano a není zohledněno v TH/OC"_cp}};
  rows.Radio("NoiseGroup", "Rizika misto.#13", answers, 3, "Riziko hluku", 155);
  rows.Radio("WaterGroup", "Rizika misto.#14", answers, 3, "Riziko znečištění vody"_cp, 155);
  rows.Radio("AirGroup", "Rizika misto.#11", answers, 3, "Riziko znečištění vzduchu"_cp, 175);
  rows.Radio("SoilGroup", "Rizika misto.#10", answers, 3, "Riziko znečištění půdy"_cp, 155);
  // The General variant uses the same name and reference for its own box. The two never meet in
  // one frame, because BuildLocation calls just one of the methods.
  RiskCheck(rows, "CheckBoxMisto3", "Rizika misto.#3",
            "Nemovitá věc v území s ostatními přírodními riziky (radon, zápach, hmyz, vítr, sesuvy půdy, jiné zdroje)"_cp);
}

void TFRizikaFrameCommon::BuildEncumbrances() {
  QWidget* block = RisksBlock(this, "EncumbranceBlock");
  TRisksRows rows(block);
  rows.Heading("EncumbranceHeading", "Reálná břemena nebo obdobná zatížení"_cp);
  // The three easement boxes share the reference "Rizika bremeno.#0" and are told apart by their
  // bit number. The array runs against the bits: index 0 holds bit 2 and index 2 holds bit 0. With
  // those two ticked the field would hold 4 + 1 = 5. This row has help image 24 but no law button,
  // hence the 0 before it.
  EasementBoxes[0] = RiskCheck(rows, "CheckBoxBremeno2", "Rizika bremeno.#0",
                               "Reálná břemena nebo služebnosti ovlivňující hodnotu nemovité věci (věcné břemeno "
                               "doživotního užívání, jiná břemena)"_cp,
                               0, 24);
  // The bit is set after the box is created but before Finish loads the values, so loading already
  // tests the right bit.
  EasementBoxes[0]->BitNr = 2;
  EasementBoxes[1] = RiskCheck(rows, "CheckBoxBremeno1", "Rizika bremeno.#0",
                               "Reálná břemena a služebnosti neovlivňující hodnotu nemovité věci (např přípojky "
                               "inženýrských sítí)"_cp);
  EasementBoxes[2] = RiskCheck(rows, "CheckBoxBremeno0", "Rizika bremeno.#0", "Bez reálných břemen a služebností"_cp);
  EasementBoxes[2]->BitNr = 0;
  // Law numbers fall from here on while the help numbers rise. Both merely name a button and an
  // image, so they need not follow the order of the rows.
  RiskCheck(rows, "CheckBoxBremenoPredkupni", "Rizika bremeno.#1", "Předkupní právo (§2140 OZ)"_cp, 27, 15);
  RiskCheck(rows, "CheckBoxBremenoZastavni", "Rizika bremeno.#2",
            "Zástavní právo / podzástavní právo včetně budoucího (§1309 OZ)"_cp, 26, 16);
  RiskCheck(rows, "CheckBoxBremenoPoznamky", "Rizika bremeno.#3",
            "Poznámky k osobě a k nemovité věci - exekuce, konkurs apod. (§22, 23, 25 KZ)"_cp, 25, 17);
  // This box is kept in a member so that it can be reached apart from its neighbours, which are
  // bound by reference only.
  UtilitiesCheck = RiskCheck(rows, "CheckBoxBremenoSite", "Rizika bremeno.#5",
                             "Riziko spojené s napojením na inženýrské sítě a energetické zdroje (§509 OZ)"_cp, 24, 18);
  RiskCheck(rows, "CheckBoxBremeno6", "Rizika bremeno.#6", "Ostatní právní omezení"_cp);
  RiskCheck(rows, "CheckBoxBremeno7", "Rizika bremeno.#7", "Zajišťovací převod práva (§2040 - 2044 OZ)"_cp, 23, 19);
  RiskCheck(rows, "CheckBoxBremeno8", "Rizika bremeno.#8", "Právo stavby (§1240 - 1255 OZ)"_cp, 22, 20);
  RiskCheck(rows, "CheckBoxBremeno9", "Rizika bremeno.#9", "Nezbytná cesta (§1029 OZ)"_cp, 21, 21);
  RiskCheck(rows, "CheckBoxBremeno10", "Rizika bremeno.#10", "Přednostní pořadí pro jiné právo"_cp);
  RiskCheck(rows, "CheckBoxBremeno11", "Rizika bremeno.#11", "Historická zástavní práva převzatá do KN (§62 odst. 3 KZ)"_cp,
            20, 22);
  RiskCheck(rows, "CheckBoxBremeno12", "Rizika bremeno.#12", "Výměnek / Budoucí výměnek (§2707 OZ)"_cp, 19, 23);
  Comments[2] = rows.Comment("RichTextBremena", "Popis rizik bremena", "Komentář k uvedeným rizikům:"_cp, 712);
  blocks_.push_back(block);
}

void TFRizikaFrameCommon::BuildOther() {
  QWidget* block = RisksBlock(this, "OtherBlock");
  TRisksRows rows(block);
  rows.Heading("OtherHeading", "Ostatní rizika"_cp);
  struct Building {
    const char* name;
    const char* reference;
    const char* caption;
  };
  // These four risks concern buildings. They are built from a small table so that the row of each
  // one can be collected and the whole set switched at once, for instance where there is no
  // building to assess.
  for (const Building& row : {Building{"CheckBoxStav1", "Rizika stav.#1", "Stavby s výrazně zhoršeným technickým stavem"_cp},
                              Building{"CheckBoxStav2", "Rizika stav.#2", "Stavby dlouhou dobu neužívané"_cp},
                              Building{"CheckBoxStav3", "Rizika stav.#3", "Stavby dlouhou dobu rozestavěné"_cp},
                              Building{"CheckBoxStav5", "Rizika stav.#5", "Stavby kapacitně předimenzované"_cp}}) {
    RiskCheck(rows, row.name, row.reference, row.caption);
    // CurrentRow still refers to the row just made by RiskCheck. It must be stored before the next
    // pass opens another one.
    BuildingRows.push_back(rows.CurrentRow());
  }
  RiskCheck(rows, "CheckBoxStav7", "Rizika stav.#7", "Výhrada vlastnického práva (§2132 OZ)"_cp, 8, 25);
  RiskCheck(rows, "CheckBoxStav8", "Rizika stav.#8", "Výhrada zpětné koupě (§2135 OZ)"_cp, 9, 26);
  RiskCheck(rows, "CheckBoxStav9", "Rizika stav.#9", "Výhrada zpětného prodeje (§2139 OZ)"_cp, 10, 27);
  RiskCheck(rows, "CheckBoxStav10", "Rizika stav.#10", "Koupě na zkoušku (§2150 OZ)"_cp, 11, 28);
  RiskCheck(rows, "CheckBoxStav11", "Rizika stav.#11", "Výhrada lepšího kupce (§2152 OZ)"_cp, 12, 29);
  RiskCheck(rows, "CheckBoxStav12", "Rizika stav.#12", "Vzdání se náhrady škody na pozemku (§2926 OZ)"_cp, 13, 30);
  RiskCheck(rows, "CheckBoxStav13", "Rizika stav.#13", "Zákaznická základna (§2315 OZ)"_cp, 14, 31);
  RiskCheck(rows, "CheckBoxStav14", "Rizika stav.#14", "Podzemní stavba se samostatným účelovým určením (§506 OZ)"_cp, 15,
            32);
  RiskCheck(rows, "CheckBoxStav15", "Rizika stav.#15",
            "Výhrada, že upevněný stroj není součástí nemovité věci (§508 OZ)"_cp, 16, 33);
  RiskCheck(rows, "CheckBoxStav16", "Rizika stav.#16",
            "Omezení při hospodaření a nakládání s nemovitými věcmi v souvislosti s poskytnutím podpory z veřejných "
            "prostředků (§1761 OZ)"_cp,
            17, 34);
  // This hides the law button that the call above has just created, so it cannot be moved before
  // that call. The button stays in its slot, and code that walks through LawButtons still finds an
  // object there.
  LawButtons[17]->hide();
  RiskCheck(rows, "CheckBoxStav17", "Rizika stav.#17", "Zákaz zcizení nebo zatížení (§1761 OZ)"_cp, 18, 35);
  Comments[3] = rows.Comment("RichTextStav", "Popis rizik stav", "Komentář k uvedeným rizikům:"_cp, 713);
  blocks_.push_back(block);
}

// Repositions the whole form and can be called again after rows have been shown or hidden. While
// building_ is set it returns at once, which spares a layout for each value that changes during
// loading.
void TFRizikaFrameCommon::Relayout() {
  if (building_) return;
  // The inner containers are stacked first, because their heights enter into the heights of the
  // blocks around them.
  for (QWidget* container : innerStacks_) StackRows(container, 0);
  int y = 4;
  for (QWidget* block : blocks_) {
    StackRows(block, 0);
    // A block hidden by rule takes up neither height nor gap. With blocks of 100 and 50 and a
    // hidden one between them, the visible ones stand at y = 4 and y = 112, and the form becomes
    // 170 high.
    if (IsHiddenByRule(block)) continue;
    block->move(4, y);
    y += block->height() + kRisksBlockGap;
  }
  resize(width(), y);
}

// The order matters. Handlers are bound before Loaded, so that values changing during the load can
// already reach them and set the rows that depend on them. building_ is cleared only afterwards,
// and one Relayout then places everything at once.
void TFRizikaFrameCommon::Finish() {
  BindHandlers();
  Loaded();
  building_ = false;
  Relayout();
}

TFRizikaFrame::TFRizikaFrame(QWidget* owner) : TFRizikaFrameCommon(owner, Variant::General) {
  setObjectName("FRizikaFrame");
  Finish();
}

TFRizikaFrameHB::TFRizikaFrameHB(QWidget* owner) : TFRizikaFrameCommon(owner, Variant::HB) {
  // The object name is set before Finish, so it is already in place when the handlers are bound
  // and the values loaded.
  setObjectName("FRizikaFrameHB");
  Finish();
}
