/*
 * Shows one title deed as a listing in the manner of a printed cadastre extract, with tick boxes
 * and buttons beside the records. The constructor makes the section panels empty and hidden.
 * BuildListing takes a window of record places, gives each section its own copy, moves the window
 * on by the length of the list just handled, and has Relayout stack what is visible. Rows refer
 * directly to the deed's records and tick boxes address them by place in the list, so the records
 * must stay where they are while the frame lives. Buttons that mark many records change the data
 * first and then have the boxes read it again.
 */
#include "appraisal/identification/forms/FFCNemovitostiFrame.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/labels/KXMemo.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/forms/FFCVlastnik.h"
#include "framework/controls/KXDocumentContext.h"
#include "platform/rtl/system/MessageBox.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/identification/forms/DeedDownload.h"
#include "appraisal/identification/listing/ListingCommands.h"
#include "appraisal/identification/listing/ListingTexts.h"
#include "appraisal/identification/listing/ListingWindow.h"
#include "appraisal/identification/texts/FcCaptions.h"
#include "appraisal/identification/texts/FcRowTexts.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Blocks and rows share this width, and the column positions below are counted from it; the owner
// row's button, for example, ends at 910 + 24 = 934.
constexpr int kListingWidth = 940;

// Values and section titles are bold, captions are plain, and part is the italic used inside the
// entries of rights and titles.
enum class ListingFont { value, caption, part };

QFont ListingFontOf(ListingFont kind) {
  QFont font("Courier New");
  font.setPointSize(10);
  font.setBold(kind == ListingFont::value);
  font.setItalic(kind == ListingFont::part);
  return font;
}

TKXPanel* ListingPanel(QWidget* parent, const QString& name, int height) {
  auto* panel = new TKXPanel(parent);
  panel->setObjectName(name);
  panel->SetBevelOuter(bvNone);
  panel->setGeometry(0, 0, kListingWidth, height);
  return panel;
}

// The height stays 20 whatever the text is. Text that may need more lines belongs in ListingMemo,
// which measures it.
TKXLabel* ListingLabel(QWidget* row, const AnsiString& text, ListingFont kind, int left, int top, int width,
                       bool centred = false) {
  auto* label = new TKXLabel(row);
  label->Simple = true;
  label->setFont(ListingFontOf(kind));
  if (centred) label->Alignment = almCenter;
  label->SetText(text);
  label->setGeometry(left, top, width, 20);
  return label;
}

// A wrapped memo whose height follows its lines unless fixed.
TKXMemo* ListingMemo(QWidget* row, const std::vector<AnsiString>& lines, ListingFont kind, int left, int top, int width,
                     int height = 20, bool fixed = false) {
  auto* memo = new TKXMemo(row);
  memo->setFont(ListingFontOf(kind));
  memo->SetAutoWrap(true);
  memo->setGeometry(left, top, width, height);
  memo->SetLines(lines);
  if (!fixed) {
    // Each line is measured with wrapping at the memo's width, in a rectangle tall enough not to
    // limit it, and the heights are added up. Three lines of 16 need 48 + 2 = 50 pixels; a sum
    // below the given height leaves that height in force.
    const QFontMetrics metrics(memo->font());
    int needed = 0;
    for (const AnsiString& line : lines)
      needed += metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, AnsiToQString(line)).height();
    memo->resize(width, std::max(height, needed + 2));
  }
  return memo;
}

TKXMemo* ListingMemoText(QWidget* row, const AnsiString& text, ListingFont kind, int left, int top, int width,
                         int height = 20, bool fixed = false) {
  return ListingMemo(row, {text}, kind, left, top, width, height, fixed);
}

// The row's height fits what it holds, plus its border below.
int FitListingRow(QWidget* row, int border) {
  int bottom = 0;
  // Direct children are enough and deeper ones would mislead, because their positions count from
  // their own parent and not from the row. The row's earlier height plays no part, so a row can
  // shrink as well as grow.
  for (QWidget* child : row->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    bottom = std::max(bottom, child->y() + child->height());
  row->resize(row->width(), bottom + border);
  return row->height();
}

// A row appended below what the section already shows.
TKXPanel* AppendListingRow(TKXPanel* section) {
  // The number is the count of children the section has at this moment, which keeps the names
  // apart as long as rows are added and not removed.
  return ListingPanel(section, QString("Row%1").arg(section->children().size()), 24);
}

// Call this once the row is filled, since its height is settled here. A row of 39 in a section of
// 46 goes to 46, and the section grows to 85, where the next row will start.
void PlaceListingRow(TKXPanel* section, TKXPanel* row, int border) {
  FitListingRow(row, border);
  row->move(0, section->height());
  section->resize(kListingWidth, section->height() + row->height());
}

// A section's header: its title and the column captions at their lefts.
struct ListingColumn {
  const char* caption;
  int left;
  // Second line of the caption, null when one line is enough.
  const char* second = nullptr;
};

// The header is 24 high with the title alone, 46 with captions and 64 as soon as one column has a
// second line. The section takes the same height, because PlaceListingRow puts the first row at
// the section's bottom edge.
TKXPanel* ListingSectionHeader(TKXPanel* section, const char* name, const AnsiString& title,
                               std::initializer_list<ListingColumn> columns) {
  TKXPanel* header = ListingPanel(section, name, 24);
  header->SetBevelOuter(bvRaised);
  ListingLabel(header, title, ListingFont::value, 6, 2, kListingWidth - 12);
  int bottom = 24;
  for (const ListingColumn& column : columns) {
    ListingLabel(header, column.caption, ListingFont::caption, column.left, 24, 200);
    // The maximum keeps 64 when a column with two lines is followed by one with a single line.
    bottom = std::max(bottom, 46);
    if (column.second) {
      ListingLabel(header, column.second, ListingFont::caption, column.left, 42, 200);
      bottom = 64;
    }
  }
  header->resize(kListingWidth, bottom);
  section->resize(kListingWidth, bottom);
  return header;
}

// Tells whether the window overlaps places 0 to count - 1 of a list. With 5 records, a window that
// starts at 3 still holds some and one that starts at 5 holds none. A last of 0 or less means that
// the window ended in an earlier section.
bool ListingAnyRecordHeld(std::size_t count, const LvListingWindow& window) {
  return count > 0 && window.last > 0 && std::int64_t(count) > window.first;
}

// The list's first record; null for an empty or missing list.
TKXDataObject* ListingFirstRecord(TKXList* list) {
  return list && list->GetCount() > 0 ? titledeed::RecordAt(list, 0) : nullptr;
}

AnsiString ListingIdText(TKXDataObject& item, const char* key) { return item.GetString(key).c_str(); }

}  // namespace

// The order in which the panels are made is the order in which they appear, because Relayout walks
// the children as they were created. A new section therefore has to be created at its place in the
// listing.
TFFCNemovitostiFrame::TFFCNemovitostiFrame(QWidget* owner) : TKXFrame(owner) {
  setObjectName("FFCNemovitostiFrame");
  resize(kListingWidth, 100);
  BuildHeader();
  OwnersHeader = ListingPanel(this, "OwnersHeader", 28);
  ListingLabel(OwnersHeader, "A  Vlastník, jiný oprávněný"_cp, ListingFont::value, 6, 4, 360);
  KXButton1 = HeaderButton(OwnersHeader, "Označit všechny vlastníky"_cp, 380, 260);
  KXButton2 = HeaderButton(OwnersHeader, "Zrušit označení všech vlastníků"_cp, 650, 280);
  KXButton1->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  KXButton2->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  VlastnikPanel = Section("VlastnikPanel");
  PridatneSpoluvlastnictviPanel = Section("PridatneSpoluvlastnictviPanel");
  HospodarStatPanel = Section("HospodarStatPanel");
  HospodarObecPanel = Section("HospodarObecPanel");
  OstatniPravaPanel = Section("OstatniPravaPanel");
  PropertiesHeader = ListingPanel(this, "PropertiesHeader", 28);
  ListingLabel(PropertiesHeader, "B  Nemovitosti", ListingFont::value, 6, 4, 360);
  KXButton4 = HeaderButton(PropertiesHeader, "Označit všechny nemovitosti"_cp, 380, 260);
  KXButton3 = HeaderButton(PropertiesHeader, "Zrušit označení všech nemovitostí"_cp, 650, 280);
  KXButton4->OnClick = [this](TKXWinControl*) { KXButton4Click(); };
  KXButton3->OnClick = [this](TKXWinControl*) { KXButton3Click(); };
  // This button exists once BuildRightSection has built section C with entries; until then the
  // pointer is null.
  KXButton7 = nullptr;
  PozemkyPanel = Section("PozemkyPanel");
  StavbyPanel = Section("StavbyPanel");
  JednotkyPanel = Section("JednotkyPanel");
  PravaStavbyPanel = Section("PravaStavbyPanel");
  OpravneniPanel = Section("OpravneniPanel");
  OmezeniPanel = Section("OmezeniPanel");
  PoznamkyPanel = Section("PoznamkyPanel");
  TitulyPanel = Section("TitulyPanel");
  BonityPanel = Section("BonityPanel");
  Loaded();
}

// A section stays hidden with no height until a build method finds something to show in it, and
// Relayout passes over hidden ones.
TKXPanel* TFFCNemovitostiFrame::Section(const char* name) {
  TKXPanel* section = ListingPanel(this, name, 0);
  section->hide();
  return section;
}

void TFFCNemovitostiFrame::BuildHeader() {
  // The height leaves room for the four lines of places that BuildListing adds at 58, 74, 90 and
  // 106, above the line at 128.
  HeaderPanel = ListingPanel(this, "HeaderPanel", 150);
  TKXLabel* title = ListingLabel(HeaderPanel, "VÝPIS Z KATASTRU NEMOVITOSTÍ"_cp, ListingFont::value, 0, 6, kListingWidth,
                                 true);
  // Starting from the title's own font keeps its family and weight, and the size alone changes.
  QFont big = title->font();
  big.setPointSize(13);
  title->setFont(big);
  title->resize(kListingWidth, 24);
  ListingLabel(HeaderPanel, "prokazující stav evidovaný k datu "_cp, ListingFont::caption, 250, 32, 300);
  VyhotoveniLabel = ListingLabel(HeaderPanel, "", ListingFont::value, 560, 32, 300);
  VyhotoveniLabel->setObjectName("VyhotoveniLabel");
  CiselneRadyLabel = ListingLabel(HeaderPanel, "", ListingFont::caption, 6, 128, kListingWidth - 12);
  CiselneRadyLabel->setObjectName("CiselneRadyLabel");
}

// The identification is needed for finding component buildings in other deeds. Without it a tick
// changes just the record it belongs to.
void TFFCNemovitostiFrame::SetContext(TKXDataObject* identification, int) { IdentRecord = identification; }

void TFFCNemovitostiFrame::SetValidated(bool validated) {
  if (TKXDataObject* lv = GetDataObject()) lv->SetBool("IsValidated", validated);
}

// Answers from the map that UsedBox and EntryButton fill, keyed by the control's address; a
// control they did not make gives null.
TKXDataObject* TFFCNemovitostiFrame::RecordOf(const QObject* control) const {
  const auto found = records_.find(control);
  return found == records_.end() ? nullptr : found->second;
}

// The search goes through all levels below the panel, so boxes inside rows inside sections are
// reached from the frame itself.
void TFFCNemovitostiFrame::RefreshCheckBoxes(QWidget* panel) {
  for (TKXCheckBox* box : panel->findChildren<TKXCheckBox*>()) box->GetData();
}

TKXCheckBox* TFFCNemovitostiFrame::UsedBox(QWidget* row, const char* listName, std::uint16_t position,
                                           TKXDataObject& item) {
  auto* box = new TKXCheckBox(row);
  box->setObjectName("UsedBox");
  box->SetText("");
  // The path names the record by its place in the whole list, not by its row on the screen: place
  // 3 of the parcels gives "Pozemky.#3.IsUsed".
  box->Reference = (std::string(listName) + ".#" + std::to_string(position) + ".IsUsed").c_str();
  box->setGeometry(57, 2, 22, 20);
  // The box is made after the frame itself was loaded, so it has to fetch its state here. Callers
  // attach OnChangeData to the returned box, hence after this first reading.
  box->GetData();
  records_[box] = &item;
  return box;
}

TKXButton* TFFCNemovitostiFrame::EntryButton(QWidget* row, AnsiText caption, int left, int top, int width,
                                             int height, TKXDataObject& record) {
  auto* button = new TKXButton(row);
  button->SetCaption(caption);
  QFont font("Calibri");
  font.setPointSize(10);
  font.setBold(true);
  button->setFont(font);
  button->setGeometry(left, top, width, height);
  records_[button] = &record;
  return button;
}

TKXButton* TFFCNemovitostiFrame::HeaderButton(QWidget* header, AnsiText caption, int left, int width) {
  auto* button = new TKXButton(header);
  button->SetCaption(caption);
  QFont font("Calibri");
  font.setPointSize(10);
  font.setBold(true);
  button->setFont(font);
  button->setGeometry(left, 2, width, 24);
  return button;
}

// Works on the frame's own data object, not on the first argument, and does nothing without one.
// It adds labels and rows and removes none, so it is meant to run once for a frame.
void TFFCNemovitostiFrame::BuildListing(TKXDataObject*, std::int64_t first, std::int64_t last) {
  TKXDataObject* lv = GetDataObject();
  if (!lv) return;
  VyhotoveniLabel->SetText(lv->GetString("Vyhotoveni").c_str());
  CiselneRadyLabel->SetText(lv->GetString("Ciselne rady").c_str());
  const AnsiString places[][2] = {
      {"Okres:", AnsiString(lv->GetString("Okres code").c_str()) + " " + lv->GetString("Okres TXT").c_str()},
      {"Obec:", std::to_string(lv->GetDword("Obec code")) + " " + lv->GetString("Obec TXT").c_str()},
      {"Katastrální území:"_cp, std::to_string(lv->GetDword("KU code")) + " " + lv->GetString("KU TXT").c_str()},
      {"List vlastnictví:"_cp, lv->GetString("Nazev").c_str()}};
  int top = 58;
  for (const auto& place : places) {
    ListingLabel(HeaderPanel, place[0], ListingFont::caption, 6, top, 200);
    ListingLabel(HeaderPanel, place[1], ListingFont::value, 210, top, 700);
    top += 16;
  }

  LvListingWindow window{first, last};
  // The five groups pick from one list of owners by their relation code, so they get the same
  // window. It moves on after the last of them.
  BuildOwnerGroup(0, VlastnikPanel, "Vlastnické právo"_cp, window);
  BuildOwnerGroup(4, PridatneSpoluvlastnictviPanel, "Přídatné spoluvlastnictví"_cp, window);
  BuildOwnerGroup(1, HospodarStatPanel, "Příslušnost hospodařit s majetkem státu"_cp, window);
  BuildOwnerGroup(2, HospodarObecPanel, "Svěřená správa nemovitostí ve vlastnictví obce"_cp, window);
  BuildOwnerGroup(3, OstatniPravaPanel, "Ostatní blíže neurčená práva"_cp, window);
  // The window moves by the full length of the list, whether or not its records were shown, so
  // that each section can count from 0. With three owners, the first parcel is place 3 of the
  // whole listing but place 0 for BuildParcelRows.
  auto moveOn = [&window, lv](const char* list) {
    TKXList* items = lv->GetList(list);
    window.MoveOn(items ? items->GetCount() : 0);
  };
  moveOn("Vlastnici");
  // The heading of part B is left out when the window ended among the owners.
  PropertiesHeader->setVisible(window.last > 0);
  BuildParcelRows(window);
  moveOn("Pozemky");
  BuildBuildingRows(window);
  moveOn("Stavby");
  BuildUnitRows(window);
  moveOn("Jednotky");
  BuildBuildingRightRows(window);
  moveOn("Prava stavby");
  BuildRightSection("Sekce B1", OpravneniPanel, "B1  Věcná práva sloužící ve prospěch nemovitostí v části B"_cp, window);
  moveOn("Sekce B1");
  BuildRightSection("Sekce C", OmezeniPanel,
                    "C  Věcná práva zatěžující nemovitosti v části B včetně souvisejících údajů"_cp, window);
  moveOn("Sekce C");
  BuildRightSection("Sekce D", PoznamkyPanel, "D  Poznámky a další obdobné údaje"_cp, window);
  moveOn("Sekce D");
  BuildTitleEntries(window);
  moveOn("Sekce E");
  // Part F repeats parcels already counted above, so it has no list of its own to move past.
  BuildBpejRows(window);
  Relayout();
}

void TFFCNemovitostiFrame::BuildOwnerGroup(std::uint32_t relation, TKXPanel* group, AnsiText caption,
                                           LvListingWindow window) {
  TKXDataObject& lv = *GetDataObject();
  TKXDataObject* program = OptionGroup(ogProgram);
  // The option's type is tested before it is read; a missing group or a value that is not a bool
  // means no sorting.
  const bool bySurname =
      program && program->TestData("HS_Sort_Lastname") == dtBool && program->GetBool("HS_Sort_Lastname");
  // Sorting comes before the owners are read, because the places gathered below become the paths
  // of the tick boxes and must match the list's final order.
  if (bySurname) SortOwnersBySurname(lv);
  const std::vector<TKXDataObject*> owners = titledeed::RecordsOf(lv.GetList("Vlastnici"));
  // Holds places in the full list. Owners with the relations 0, 1, 0 give places 0 and 2 for
  // relation 0, so the box in the second row is bound to "Vlastnici.#2.IsUsed".
  std::vector<std::uint16_t> shown;
  for (std::size_t place = 0; place < owners.size(); ++place)
    if (window.Holds(std::int64_t(place)) && owners[place]->GetDword("TypVztahuCode") == relation)
      shown.push_back(std::uint16_t(place));
  if (shown.empty()) return;
  group->show();
  ListingSectionHeader(group, "Header", caption,
                       {{"Zástavce"_cp, 40}, {"Jméno/Název"_cp, 128}, {"Identifikátor"_cp, 558}, {"Podíl"_cp, 700}});
  for (std::uint16_t position : shown) {
    TKXDataObject& owner = *owners[position];
    TKXPanel* row = AppendListingRow(group);
    UsedBox(row, "Vlastnici", position, owner);
    ListingMemoText(row, OwnerDisplayNameWithAddress(owner), ListingFont::value, 128, 2, 420, 33);
    ListingMemo(row, OwnerIdentifierLines(owner), ListingFont::value, 558, 2, 140, 33);
    ListingMemoText(row, ListingShareText(owner.GetQword("Podil 1"), owner.GetQword("Podil 2")), ListingFont::value, 700,
                    2, 200, 33);
    TKXButton* detail = EntryButton(row, "...", 910, 2, 24, 24, owner);
    detail->setObjectName("OwnerButton");
    detail->setToolTip(AnsiToQString("Vlastník"_cp));
    detail->OnClick = [this, &owner](TKXWinControl*) { KXButton5Click(owner); };
    PlaceListingRow(group, row, 4);
  }
}

// Adds a row for each parcel in the window, with a second line when the parcel has a building. The
// list is walked to its end and places outside the window are skipped, so position stays the place
// in the deed.
void TFFCNemovitostiFrame::BuildParcelRows(LvListingWindow window) {
  TKXDataObject& lv = *GetDataObject();
  const std::vector<TKXDataObject*> parcels = titledeed::RecordsOf(lv.GetList("Pozemky"));
  if (!ListingAnyRecordHeld(parcels.size(), window)) return;
  PozemkyPanel->show();
  ListingSectionHeader(PozemkyPanel, "PozemkyHeader", "Pozemky",
                       {{"Funkční celek"_cp, 10}, {"Parcela", 128}, {"Výměra [m2]"_cp, 238}, {"Druh pozemku", 332},
                        {"Způsob využití"_cp, 556}, {"Způsob ochrany"_cp, 695}});
  for (std::size_t position = 0; position < parcels.size(); ++position) {
    if (!window.Holds(std::int64_t(position))) continue;
    TKXDataObject& parcel = *parcels[position];
    TKXPanel* row = AppendListingRow(PozemkyPanel);
    // A tick by the user is passed on to the building that is part of the parcel. Loading is left
    // out, or reading the boxes again would write to buildings.
    UsedBox(row, "Pozemky", std::uint16_t(position), parcel)->OnChangeData =
        [this, &parcel](TKXCheckBox*, bool used, bool loading) {
          if (!loading) ComponentBuildingFollows(parcel, used);
        };
    ListingMemoText(row, ListingIdText(parcel, "ParcelniCislo"), ListingFont::value, 128, 4, 100);
    ListingLabel(row, ListingAreaText(parcel.GetDword("Vymera")), ListingFont::value, 238, 4, 80, true);
    ListingMemoText(row, ListingIdText(parcel, "DruhPozemku"), ListingFont::value, 332, 4, 220);
    ListingMemoText(row, ListingIdText(parcel, "ZpusobVyuziti"), ListingFont::value, 556, 4, 132);
    ListingMemoText(row, ListingIdText(parcel, "ZpusobOchrany"), ListingFont::value, 695, 4, 180);
    if (!ListingIdText(parcel, "IdStavba").empty()) {
      // Fitting with no border gives the bottom edge of the tallest column, so the building's line
      // starts below wrapped text: a memo at 4 that is 36 high puts it at 40.
      const int line = FitListingRow(row, 0);
      const bool part = parcel.GetBool("StavbaJeSoucasti");
      ListingLabel(row, part ? "Součástí je stavba:"_cp : "Na pozemku stojí stavba:"_cp, ListingFont::caption, 128, line,
                   part ? 160 : 195);
      ListingMemoText(row, ListingIdText(parcel, "StavbaPopis"), ListingFont::value, part ? 286 : 330, line,
                      part ? 580 : 540);
    }
    PlaceListingRow(PozemkyPanel, row, 4);
  }
}

// Buildings marked as a component get no row here. The places are gathered before anything is
// shown, since a window may hold nothing but components and then the section must stay hidden
// without a header.
void TFFCNemovitostiFrame::BuildBuildingRows(LvListingWindow window) {
  TKXDataObject& lv = *GetDataObject();
  const std::vector<TKXDataObject*> buildings = titledeed::RecordsOf(lv.GetList("Stavby"));
  std::vector<std::size_t> shown;
  for (std::size_t position = 0; position < buildings.size(); ++position)
    if (window.Holds(std::int64_t(position)) && !buildings[position]->GetBool("JeSoucasti")) shown.push_back(position);
  if (shown.empty() || window.last == 0) return;
  StavbyPanel->show();
  ListingSectionHeader(StavbyPanel, "StavbyHeader", "Stavby",
                       {{"Funkční celek"_cp, 10}, {"Typ stavby,", 128, "část obce, číslo budovy"_cp},
                        {"Způsob využití"_cp, 350}, {"Na parcele", 520}, {"Způsob ochrany"_cp, 695}});
  for (std::size_t position : shown) {
    TKXDataObject& building = *buildings[position];
    TKXPanel* row = AppendListingRow(StavbyPanel);
    UsedBox(row, "Stavby", std::uint16_t(position), building);
    ListingMemoText(row, BuildingNumberText(building), ListingFont::value, 128, 4, 216);
    ListingMemoText(row, ListingIdText(building, "ZpusobVyuziti"), ListingFont::value, 350, 4, 164);
    ListingMemoText(row, ListingIdText(building, "PozemekPopis"), ListingFont::value, 520, 4, 164);
    ListingMemoText(row, ListingIdText(building, "ZpusobOchrany"), ListingFont::value, 695, 4, 180);
    PlaceListingRow(StavbyPanel, row, 4);
  }
}

// Each unit has a line of columns and, below it, the buildings and parcels it is defined in. The
// column memos may wrap, so the lower part is placed by a running y instead of fixed positions.
void TFFCNemovitostiFrame::BuildUnitRows(LvListingWindow window) {
  TKXDataObject& lv = *GetDataObject();
  const std::vector<TKXDataObject*> units = titledeed::RecordsOf(lv.GetList("Jednotky"));
  if (!ListingAnyRecordHeld(units.size(), window)) return;
  JednotkyPanel->show();
  ListingSectionHeader(JednotkyPanel, "JednotkyHeader", "Jednotky",
                       {{"Funkční celek"_cp, 10}, {"Číslo popisné/"_cp, 128, "číslo jednotky"_cp},
                        {"Způsob využití"_cp, 260}, {"Způsob ochrany"_cp, 400}, {"Typ jednotky", 570},
                        {"Podíl na společných"_cp, 693, "částech domu a pozemku"_cp}});
  for (std::size_t position = 0; position < units.size(); ++position) {
    if (!window.Holds(std::int64_t(position))) continue;
    TKXDataObject& unit = *units[position];
    TKXPanel* row = AppendListingRow(JednotkyPanel);
    UsedBox(row, "Jednotky", std::uint16_t(position), unit);
    ListingMemoText(row, UnitNumberText(unit), ListingFont::value, 128, 2, 120);
    ListingMemoText(row, ListingIdText(unit, "ZpusobVyuziti"), ListingFont::value, 260, 4, 132);
    ListingMemoText(row, ListingIdText(unit, "ZpusobOchrany"), ListingFont::value, 400, 4, 162);
    // The kind and the share keep a height of 20 even when their text is longer, so they do not
    // push the lower part down.
    ListingMemoText(row, FcUnitKindText(unit.GetDword("TypJednotkyCode")), ListingFont::value, 570, 2, 120, 20, true);
    ListingMemoText(row, ListingShareText(unit.GetQword("SPodil 1"), unit.GetQword("SPodil 2")), ListingFont::value, 693,
                    2, 200, 20, true);
    int y = FitListingRow(row, 0);
    ListingLabel(row, "Vymezeno v:", ListingFont::value, 128, y, 120);
    y += 20;
    const std::vector<TKXDataObject*> inBuildings = titledeed::RecordsOf(unit.GetList("Budovy"));
    const std::vector<TKXDataObject*> onParcels = titledeed::RecordsOf(unit.GetList("Pozemky"));
    TKXList* rights = unit.GetList("Prava stavby");
    // With no buildings, parcels or building rights listed, the unit's own short descriptions of
    // building and parcel are shown instead.
    if (inBuildings.empty() && onParcels.empty() && (!rights || rights->GetCount() == 0)) {
      ListingLabel(row, "Budova", ListingFont::caption, 155, y, 105);
      ListingLabel(row, ListingIdText(unit, "StavbaPopis"), ListingFont::value, 260, y, 620);
      ListingLabel(row, "Na parcele:", ListingFont::caption, 260, y + 19, 92);
      ListingLabel(row, ListingIdText(unit, "PozemekPopis"), ListingFont::value, 360, y + 19, 520);
    }
    for (TKXDataObject* building : inBuildings) {
      // A building that is part of one of the unit's parcels is passed over here, because the
      // parcel loop below names it under that parcel; otherwise it would appear twice.
      if (CountParcelsWithBuildingPart(unit, *building)) continue;
      ListingLabel(row, "Budova", ListingFont::caption, 155, y, 62);
      ListingLabel(row, FcBuildingCaption(*building), ListingFont::value, 230, y, 640);
      ListingLabel(row, "Na parcele:", ListingFont::caption, 260, y + 18, 92);
      ListingLabel(row, FcParcelListCaption(building->GetList("NaPozemcich")), ListingFont::value, 360, y + 18, 520);
      y += 38;
    }
    for (TKXDataObject* parcel : onParcels) {
      ListingLabel(row, "Parcela", ListingFont::caption, 155, y, 70);
      ListingLabel(row, ListingIdText(*parcel, "ParcelniCislo"), ListingFont::value, 230, y, 150);
      ListingLabel(row, ListingIdText(*parcel, "DruhPozemku"), ListingFont::value, 390, y, 230);
      const AnsiString area = ListingAreaText(parcel->GetDword("Vymera"));
      // The unit of measure is added only to an area that has a text, so an empty one does not
      // leave a lone "m2".
      ListingLabel(row, area.empty() ? area : area + " m2", ListingFont::value, 690, y, 180, true);
      y += 18;
      if (parcel->GetBool("StavbaJeSoucasti")) {
        // The first component building is the one named. When the flag is set but the list is
        // empty, the label stays blank and the line is still taken up.
        TKXDataObject* part = ListingFirstRecord(parcel->GetList("StavbySoucasti"));
        ListingLabel(row, "Součástí je stavba:"_cp, ListingFont::caption, 260, y, 157);
        ListingLabel(row, part ? FcBuildingCaption(*part) : AnsiString(), ListingFont::value, 420, y, 450);
        y += 18;
      }
    }
    PlaceListingRow(JednotkyPanel, row, 4);
  }
}

// The three memos are fixed at 20 from the top of 2, so they end at 22 and the lines below can
// stand at 24 and 46 without measuring.
void TFFCNemovitostiFrame::BuildBuildingRightRows(LvListingWindow window) {
  TKXDataObject& lv = *GetDataObject();
  const std::vector<TKXDataObject*> rights = titledeed::RecordsOf(lv.GetList("Prava stavby"));
  if (!ListingAnyRecordHeld(rights.size(), window)) return;
  PravaStavbyPanel->show();
  ListingSectionHeader(PravaStavbyPanel, "PravaHeader", "Právo stavby"_cp,
                       {{"Funkční celek"_cp, 10}, {"Účel"_cp, 128}, {"Způsob ochrany"_cp, 438}, {"Platnost do", 693}});
  for (std::size_t position = 0; position < rights.size(); ++position) {
    if (!window.Holds(std::int64_t(position))) continue;
    TKXDataObject& right = *rights[position];
    TKXPanel* row = AppendListingRow(PravaStavbyPanel);
    // As with parcels, a user's tick reaches the component building, and loading does not.
    UsedBox(row, "Prava stavby", std::uint16_t(position), right)->OnChangeData =
        [this, &right](TKXCheckBox*, bool used, bool loading) {
          if (!loading) ComponentBuildingFollows(right, used);
        };
    ListingMemoText(row, ListingIdText(right, "Ucely prava stavby"), ListingFont::value, 128, 2, 305, 20, true);
    ListingMemoText(row, ListingIdText(right, "ZpusobOchrany"), ListingFont::value, 438, 2, 243, 20, true);
    ListingMemoText(row, ListingIdText(right, "Konec platnosti"), ListingFont::value, 693, 2, 180, 20, true);
    ListingLabel(row, "k pozemku p.č.:"_cp, ListingFont::caption, 126, 24, 123);
    ListingLabel(row, FcRightParcelsText(right), ListingFont::value, 258, 24, 594);
    if (right.GetBool("StavbaJeSoucasti")) {
      TKXDataObject* part = ListingFirstRecord(right.GetList("StavbySoucasti"));
      ListingLabel(row, "Součástí je stavba:"_cp, ListingFont::caption, 126, 46, 155);
      ListingLabel(row, part ? FcBuildingCaption(*part) : AnsiString(), ListingFont::value, 289, 46, 594);
    }
    PlaceListingRow(PravaStavbyPanel, row, 4);
  }
}

// Serves sections B1, C and D, told apart by list name and panel. An entry outside the window is
// skipped, and a list wholly outside it leaves the section hidden.
void TFFCNemovitostiFrame::BuildRightSection(const char* listName, TKXPanel* section, AnsiText caption,
                                             LvListingWindow window) {
  TKXDataObject& lv = *GetDataObject();
  const std::vector<TKXDataObject*> entries = titledeed::RecordsOf(lv.GetList(listName));
  if (entries.empty()) {
    // An empty section takes up no places, so it is shown where the window stands at 0 and has not
    // yet run out, with a row saying that there is no entry.
    if (window.first != 0 || window.last <= 0) return;
    section->show();
    ListingSectionHeader(section, "Header", caption, {});
    TKXPanel* row = AppendListingRow(section);
    ListingLabel(row, "- Bez zápisu"_cp, ListingFont::value, 7, 2, 300)->setObjectName("BezZapisu");
    PlaceListingRow(section, row, 8);
    return;
  }
  if (!ListingAnyRecordHeld(entries.size(), window)) return;
  section->show();
  TKXPanel* header = ListingSectionHeader(section, "Header", caption, {});
  // Section C needs a second header line for its button, which runs from 26 to 50. Header and
  // section are both set to 52 before any row is placed; otherwise the first row would lie under
  // the button.
  if (section == OmezeniPanel) {
    header->resize(kListingWidth, 52);
    section->resize(kListingWidth, 52);
    KXButton7 = HeaderButton(header, "Označit všechny nemovitosti se zástavním právem pro HS"_cp, 380, 520);
    KXButton7->move(380, 26);
    KXButton7->OnClick = [this](TKXWinControl*) { KXButton7Click(); };
  }
  for (std::size_t position = 0; position < entries.size(); ++position)
    if (window.Holds(std::int64_t(position))) BuildRightEntry(section, *entries[position]);
}

// Builds one entry from the top down. The variable y is the next free line, and each memo moves it
// by the height it really got, so long texts push the rest down. The column at 704 is kept for the
// deed's number and the buttons.
void TFFCNemovitostiFrame::BuildRightEntry(TKXPanel* section, TKXDataObject& entry) {
  TKXPanel* row = AppendListingRow(section);
  int y = 0;
  // An entry that names a superior right gets an extra heading, and this also bears on the buttons
  // offered below.
  const bool related = !ListingIdText(entry, "NadrizenePravoId").empty();
  if (related) {
    ListingLabel(row, "Související zápisy"_cp, ListingFont::part, 7, y, 250);
    y += 19;
  }
  const AnsiString type = ListingIdText(entry, "TypPravnihoVztahu");
  ListingLabel(row, type, ListingFont::value, 7, y, 250);
  y += 19;
  if (const AnsiString description = ListingIdText(entry, "PopisPravnihoVztahu"); !description.empty())
    y += ListingMemoText(row, description, ListingFont::value, 32, y, 665)->height() + 1;
  std::vector<AnsiString> lines;
  const struct {
    const char* caption;
    const char* persons;
    const char* properties;
  } relations[] = {{"Oprávnění pro"_cp, "OpravnenyProOsobu", "OpravnenyProNemovitost"},
                   {"Povinnost k", "PovinnyKOsobe", "PovinnyKNemovitosti"}};
  for (const auto& relation : relations) {
    TKXDataObject* persons = entry.GetDataObject(relation.persons);
    TKXDataObject* properties = entry.GetDataObject(relation.properties);
    // A side with neither persons nor properties gets no caption, so an entry may show both
    // relations, one or none.
    if (!RelationHasItems(persons, properties)) continue;
    ListingLabel(row, relation.caption, ListingFont::part, 47, y, 120);
    y += 21;
    FillRelationLines(persons, properties, lines);
    y += ListingMemo(row, lines, ListingFont::value, 72, y, 617)->height() + 1;
  }
  ListingLabel(row, "Listina", ListingFont::part, 7, y, 63);
  // Remembers where the deed's line starts before y moves on. The number at the right is aligned
  // to it, and EntryButtonTops works out the button positions from it.
  const int available = y;
  TKXDataObject* deed = ListingFirstRecord(entry.GetList("Listiny"));
  if (deed) {
    y += ListingMemoText(row, DeedText(deed), ListingFont::value, 72, y + 1, 617)->height() + 1;
    ListingLabel(row, ListingIdText(*deed, "IdRizeni"), ListingFont::part, 704, available, 161);
  }
  // Nothing moves y after this text, as it is the last in its column; PlaceListingRow measures the
  // children themselves.
  if (const AnsiString priority = PriorityText(entry); !priority.empty()) {
    ListingLabel(row, "Pořadí k"_cp, ListingFont::part, 7, y, 63);
    ListingMemoText(row, priority, ListingFont::value, 76, y + 1, 613);
  }
  std::vector<const char*> buttons;
  // The type has to equal one of these texts exactly, accents included, so they are written as
  // code page 1250 literals.
  static const char* const kRiskTypes[] = {"Zástavní právo smluvní"_cp, "Věcné břemeno (podle listiny)"_cp,
                                           "Věcné břemeno chůze a jízdy"_cp, "Zákaz zcizení a zatížení"_cp,
                                           "Předkupní právo"_cp};
  if (std::any_of(std::begin(kRiskTypes), std::end(kRiskTypes), [&type](const char* risk) { return type == risk; }))
    buttons.push_back("Nastavit do rizik");
  // Offered when the entry burdens some person or property, except for a related entry that has a
  // deed. A related entry without a deed still gets it.
  if (RelationHasItems(entry.GetDataObject("PovinnyKOsobe"), entry.GetDataObject("PovinnyKNemovitosti")) &&
      !(deed && related))
    buttons.push_back("Nastavit funkční celek"_cp);
  if (deed) buttons.push_back("Stáhnout listinu z KN"_cp);
  const std::vector<int> tops = EntryButtonTops(available, int(buttons.size()));
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    TKXButton* button = EntryButton(row, buttons[i], 704, tops[i], 161, 25, entry);
    button->setObjectName(QString("EntryButton%1").arg(i));
    // The captions are compared by content, because two equal literals need not have the same
    // address. The last branch takes whatever remains, which is the deed download; a new button
    // needs its own branch before it.
    if (std::strcmp(buttons[i], "Nastavit do rizik") == 0)
      button->OnClick = [this, &entry](TKXWinControl*) { NastavitDoRizikClick(entry); };
    else if (std::strcmp(buttons[i], "Nastavit funkční celek"_cp) == 0)
      button->OnClick = [this, &entry](TKXWinControl*) { NastavitFunkcniCelekClick(entry); };
    else
      button->OnClick = [this, &entry](TKXWinControl* sender) { StahnoutListinuProPravoClick(sender, entry); };
  }
  PlaceListingRow(section, row, 8);
}

// Without titles just the header is shown, and only when the window has not started later or run
// out. Otherwise each title gets its deed text, a download button and the persons it was made for.
void TFFCNemovitostiFrame::BuildTitleEntries(LvListingWindow window) {
  TKXDataObject& lv = *GetDataObject();
  const std::vector<TKXDataObject*> titles = titledeed::RecordsOf(lv.GetList("Sekce E"));
  AnsiText caption = "E  Nabývací tituly a jiné podklady zápisu"_cp;
  if (titles.empty()) {
    if (window.first > 0 || window.last == 0) return;
    TitulyPanel->show();
    ListingSectionHeader(TitulyPanel, "TitulyHeader", caption, {});
    return;
  }
  if (!ListingAnyRecordHeld(titles.size(), window)) return;
  TitulyPanel->show();
  ListingSectionHeader(TitulyPanel, "TitulyHeader", caption, {});
  for (std::size_t position = 0; position < titles.size(); ++position) {
    if (!window.Holds(std::int64_t(position))) continue;
    TKXDataObject& title = *titles[position];
    TKXDataObject* deed = title.GetDataObject("Listina");
    TKXPanel* row = AppendListingRow(TitulyPanel);
    const int memo = ListingMemoText(row, DeedText(deed), ListingFont::value, 8, 0, 681)->height();
    TKXButton* download = EntryButton(row, ListingIdText(title, "IdRizeni").c_str(), 704, 0, 161, 22, title);
    download->setObjectName("TitleButton");
    download->OnClick = [this, &title](TKXWinControl* sender) { StahnoutListinuProTitulClick(sender, title); };
    // The button shows the title's IdRizeni text in any case, but can be pressed only when there
    // is a deed with an Id.
    download->setEnabled(deed && !ListingIdText(*deed, "Id").empty());
    // The next line starts below the taller of the deed text and the button, which is 22 high: a
    // memo of 20 gives 22, a memo of 50 gives 51.
    const int y = std::max(memo + 1, 22);
    const TitleBeneficiaries acquirers = TitleBeneficiariesText(title);
    ListingLabel(row, "Pro:", ListingFont::part, 8, y, 35);
    ListingMemoText(row, acquirers.names, ListingFont::value, 50, y + 1, 640);
    ListingLabel(row, "RČ/IČO:"_cp, ListingFont::part, 702, y, 59);
    ListingMemoText(row, acquirers.identifiers, ListingFont::value, 763, y + 1, 99);
    PlaceListingRow(TitulyPanel, row, 8);
  }
}

// This table is shown whole or not at all. It takes parcels that have ratings from the full list,
// whatever part of it the window held, and appears when the window has reached the end of the
// sections before it.
void TFFCNemovitostiFrame::BuildBpejRows(LvListingWindow window) {
  TKXDataObject& lv = *GetDataObject();
  std::vector<TKXDataObject*> rated;
  for (TKXDataObject* parcel : titledeed::RecordsOf(lv.GetList("Pozemky")))
    if (TKXList* ratings = parcel->GetList("Bonity"); ratings && ratings->GetCount() > 0) rated.push_back(parcel);
  if (rated.empty() || window.first != 0 || window.last <= 0) return;
  BonityPanel->show();
  ListingSectionHeader(BonityPanel, "BonityHeader",
                       "F  Vztah bonitovaných půdně ekologických jednotek (BPEJ) k parcelám"_cp,
                       {{"Parcela", 8}, {"BPEJ", 564}, {"Výměra [m2]"_cp, 782}});
  for (TKXDataObject* parcel : rated) {
    TKXPanel* row = AppendListingRow(BonityPanel);
    ListingLabel(row, ListingIdText(*parcel, "ParcelniCislo"), ListingFont::value, 8, 2, 540);
    // Codes and areas go into two memos with one line for each rating, filled in the same pass.
    // The nth code stands beside the nth area as long as no line wraps.
    std::vector<AnsiString> codes;
    std::vector<AnsiString> areas;
    for (TKXDataObject* rating : titledeed::RecordsOf(parcel->GetList("Bonity"))) {
      codes.push_back(ListingIdText(*rating, "BPEJ"));
      areas.push_back(ListingAreaText(rating->GetDword("Vymera")));
    }
    ListingMemo(row, codes, ListingFont::value, 564, 4, 60);
    ListingMemo(row, areas, ListingFont::value, 782, 4, 90);
    PlaceListingRow(BonityPanel, row, 2);
  }
}

// Stacks the frame's direct panels in order of creation and fits the frame to them; with a header
// of 150 and an owners' heading of 28, the first group starts at 178. Run it after the sections
// have their final heights.
void TFFCNemovitostiFrame::Relayout() {
  int top = 0;
  for (QWidget* block : findChildren<TKXPanel*>(QString(), Qt::FindDirectChildrenOnly)) {
    // isHidden tells whether the panel itself was hidden. isVisible would also be false while the
    // frame is not yet on the screen, and nothing would be placed.
    if (block->isHidden()) continue;
    block->move(0, top);
    top += block->height();
  }
  resize(kListingWidth, top + 4);
}

void TFFCNemovitostiFrame::RefreshAllCheckBoxes() { RefreshCheckBoxes(this); }

void TFFCNemovitostiFrame::KXButton1Click() {
  SetLvOwnersUsed(*GetDataObject(), true);
  RefreshAllCheckBoxes();
}

void TFFCNemovitostiFrame::KXButton2Click() {
  SetLvOwnersUsed(*GetDataObject(), false);
  RefreshAllCheckBoxes();
}

// Marks the properties in the data and then has the boxes read it. The boxes' own handlers are not
// relied on, since those for parcels and building rights ignore loading.
void TFFCNemovitostiFrame::KXButton4Click() {
  SetLvPropertiesUsed(*GetDataObject(), true);
  RefreshAllCheckBoxes();
}

void TFFCNemovitostiFrame::KXButton3Click() {
  SetLvPropertiesUsed(*GetDataObject(), false);
  RefreshAllCheckBoxes();
}

namespace {

// A single missed property is enough for the warning, even if others were marked. The counts
// themselves are not shown.
void ShowListingMarks(const ListingMarks& marks) {
  if (marks.missed > 0)
    ShowMessageBox("Některé dílčí nemovitosti se nepovedlo úspěšně nastavit!"_cp, "Informace programu Taxaro",
                   MB_OK | MB_ICONWARNING);
  else
    ShowMessageBox("Všechny dílčí nemovitosti se úspěšně povedlo nastavit."_cp, "Informace programu Taxaro",
                   MB_OK | MB_ICONINFORMATION);
}

}  // namespace

// When nothing was marked no message appears, unlike NastavitFunkcniCelekClick, which reports the
// outcome each time. The boxes are read again in either case.
void TFFCNemovitostiFrame::KXButton7Click() {
  const ListingMarks marks = MarkEditionBankPledges(*GetDataObject());
  if (marks.marked > 0) ShowListingMarks(marks);
  RefreshAllCheckBoxes();
}

// Marks the properties named on the obligation side of this entry, and refreshes the boxes before
// the message so that the result can be seen behind it.
void TFFCNemovitostiFrame::NastavitFunkcniCelekClick(TKXDataObject& entry) {
  const ListingMarks marks = MarkReferencedProperties(*GetDataObject(), entry.GetDataObject("PovinnyKNemovitosti"));
  RefreshAllCheckBoxes();
  ShowListingMarks(marks);
}

// Carries a tick from a parcel or a building right to the building that is part of it, looked up
// by index in the deeds of the identification. An item without such a building, or an index not
// found, changes nothing, and the finder's message is not shown.
void TFFCNemovitostiFrame::ComponentBuildingFollows(TKXDataObject& item, bool used) {
  if (!IdentRecord || !item.GetBool("StavbaJeSoucasti")) return;
  AnsiString message;
  if (TKXDataObject* building =
          FindBuildingByIndexInList(IdentRecord->GetList("Listy vlastnictvi"), item.GetDword("StavbaIdx"), message))
    building->SetBool("IsUsed", used);
}

// The dialog edits the owner's record directly, so a full copy is taken first and put back when
// the dialog returns 2. Copying needs the concrete class; a record of another kind opens no
// dialog.
void TFFCNemovitostiFrame::KXButton5Click(TKXDataObject& owner) {
  auto* record = dynamic_cast<TKXDataClassObject*>(&owner);
  if (!record) return;
  TKXDataClassObject copy(*record);
  if (ShowFcOwnerDialog(window(), owner) == 2) owner.Assign(&copy);
}

// The risks belong to the appraisal document around this frame, not to the deed. Without a
// document or its "Rizika" record the click has no effect.
void TFFCNemovitostiFrame::NastavitDoRizikClick(TKXDataObject& entry) {
  TKXReview* appraisal = FindDocumentContext(this);
  TKXDataObject* risks = appraisal ? appraisal->GetRootData().GetDataObject("Rizika") : nullptr;
  if (risks) CarryRightIntoRisks(*risks, entry);
}

// Takes the first deed of the entry, the same one whose text the row shows.
void TFFCNemovitostiFrame::StahnoutListinuProPravoClick(TKXWinControl* sender, TKXDataObject& entry) {
  if (TKXDataObject* deed = ListingFirstRecord(entry.GetList("Listiny"))) DownloadDeed(sender, *deed);
}

// A title holds its deed as a single object, whereas a right holds a list of deeds, hence the
// separate handler.
void TFFCNemovitostiFrame::StahnoutListinuProTitulClick(TKXWinControl* sender, TKXDataObject& title) {
  if (TKXDataObject* deed = title.GetDataObject("Listina")) DownloadDeed(sender, *deed);
}

// Both download handlers end here. The document's file name goes along with the deed and is empty
// when the frame has no document around it.
void TFFCNemovitostiFrame::DownloadDeed(TKXWinControl* sender, TKXDataObject& deed) {
  TKXReview* appraisal = FindDocumentContext(this);
  const AnsiString file = appraisal ? AnsiString(appraisal->GetFileName().c_str()) : AnsiString();
  TDeedDownload::Start(sender, deed, file);
}
