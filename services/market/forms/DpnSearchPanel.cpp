/*
 * Shows the search criteria of a record as editors with ticks, runs the search and lists what it
 * found. The constructor fills the editors from the record; Search checks the numbers, writes the
 * editors back, calls the data module and rebuilds the table from the record's "Seznam". Values
 * and ticks travel separately: the values go into the record, the ticks and the tolerance into a
 * DpnSearchChoice. A table row's number is the position of its result in "Seznam", and Checked and
 * Current rely on that.
 */
#include "services/market/forms/DpnSearchPanel.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "services/market/DpnCardChoices.h"
#include "services/market/forms/DpnPlaceChooser.h"
#include "services/market/store/DataModuleDPN.h"
#include "framework/controls/edits/KXNumberText.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

QString SearchUi(const char* utf8) { return QString::fromUtf8(utf8); }

// Uses a decimal comma and no grouping: 85.5 with 2 decimals gives "85,50". NaN, the missing
// number, gives an empty text.
QString SearchNumber(double value, int decimals) {
  return std::isnan(value) ? QString() : QString::number(value, 'f', decimals).replace('.', ',');
}

// A criterion's box, which keeps whatever is pasted into it.
QLineEdit* SearchBox(const QString& text, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  KeepWithin(box);
  box->setText(text);
  return box;
}

// The criteria's numbers are typed as into the program's number boxes: evaluated as they are,
// the areas with two decimals, the counts and codes whole.
TNumberEntry SearchEntry(const QLineEdit* box, bool whole) {
  const AnsiString text = QStringToAnsi(box->text().trimmed());
  return whole ? EvaluateIntEntry(text.c_str()) : EvaluateDoubleEntry(text.c_str(), 2);
}

// NaN for an empty entry and for one the box refuses.
double SearchValue(const QLineEdit* box, bool whole) {
  const TNumberEntry entry = SearchEntry(box, whole);
  // Empty and refused entries look the same from here on, so code that has to report a refusal
  // must use SearchEntry, as NumbersAccepted does.
  return entry.valid && !entry.empty ? double(entry.value) : NAN;
}

// NumbersAccepted and WriteCriteria both walk these two lists and look each box up by item name. A
// name without an editor built in BuildCriteria would make Edit return null.
constexpr const char* kWholeItems[] = {"Druh nemovitosti", "Pocet"};
constexpr const char* kAreaItems[] = {"UPlocha", "ZPlocha", "PPlocha"};

// The first row is blank and carries no data, so index 0 means nothing chosen. The table has no
// count and is read up to its kSelItemEnd entry.
QComboBox* SearchChoiceBox(const SelItem* table, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->addItem(QString(), QVariant());
  for (; table->id != kSelItemEnd; ++table) box->addItem(AnsiToQString(table->text), table->id);
  return box;
}

// A value the box does not list selects the blank row: findData returns -1 and max turns it into
// 0. A "Stav" of -1 is looked up as 4294967295 and so ends on the blank row unless the table has
// that id.
void SearchSelect(QComboBox* box, std::int64_t value) { box->setCurrentIndex(std::max(box->findData(QVariant::fromValue(std::uint32_t(value))), 0)); }

const char* const kResultColumns[] = {"Vyber", "Typ", "Obec", "Katastrální území", "Ulice", "Plocha [m²]",
                                      "Pozemek [m²]", "Kupní cena", "Obvyklá cena", "Datum"};

}  // namespace

// The record is held by reference and is both read and written later, so it must outlive the
// panel.
TDpnSearchPanel::TDpnSearchPanel(TKXDataObject& criteria, QWidget* parent) : QWidget(parent), criteria_(criteria) {
  auto* layout = new QVBoxLayout(this);
  // BuildCriteria returns nothing; the frame it creates is picked up by its object name in the
  // next line.
  BuildCriteria();
  layout->addWidget(findChild<QWidget*>("Criteria"));
  auto* row = new QHBoxLayout;
  search_ = new QPushButton(SearchUi("Hledat"), this);
  search_->setObjectName("SearchButton");
  status_ = new QLabel(this);
  row->addWidget(search_);
  row->addWidget(status_, 1);
  layout->addLayout(row);
  results_ = new QTableWidget(0, int(std::size(kResultColumns)), this);
  results_->setObjectName("Results");
  QStringList headers;
  for (const char* column : kResultColumns) headers << SearchUi(column);
  results_->setHorizontalHeaderLabels(headers);
  results_->setSelectionBehavior(QAbstractItemView::SelectRows);
  results_->setSelectionMode(QAbstractItemView::SingleSelection);
  results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  results_->verticalHeader()->hide();
  results_->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(results_, 1);
  connect(search_, &QPushButton::clicked, this, [this] { Search(); });
}

// Lays the editors out in a grid, where most criteria take a tick column and an editor column, two
// criteria to a row. The object names given here are what Tick, Edit and Combo search for, so
// renaming one means changing its users as well.
void TDpnSearchPanel::BuildCriteria() {
  auto* criteria = new QWidget(this);
  criteria->setObjectName("Criteria");
  auto* grid = new QGridLayout(criteria);
  // Only the property type and the four place levels can start ticked. The other criteria show the
  // record's value but start unticked.
  const DpnSearchChoice ticked = DefaultSearchChoice(criteria_);
  int row = 0;
  // The lambda reads row by reference, so each ++row between the calls moves the following
  // criteria to the next grid line.
  auto add = [&](const char* item, const char* caption, QWidget* editor, bool on, int column) {
    auto* tick = new QCheckBox(SearchUi(caption), criteria);
    tick->setObjectName(QString("Tick ") + item);
    tick->setChecked(on);
    editor->setObjectName(item);
    grid->addWidget(tick, row, column);
    grid->addWidget(editor, row, column + 1);
  };
  auto* type = SearchChoiceBox(DpnPropertyTypeItems, criteria);
  SearchSelect(type, criteria_.GetDword("Typ nemovitosti"));
  add("Typ nemovitosti", "Typ nemovitosti:", type, ticked.type, 0);
  auto* construction = SearchChoiceBox(DpnConstructionItems, criteria);
  SearchSelect(construction, criteria_.GetDword("Konstrukce"));
  add("Konstrukce", "Konstrukce:", construction, false, 2);
  ++row;
  auto* state = SearchChoiceBox(DpnStateItems, criteria);
  SearchSelect(state, criteria_.GetInt32("Stav"));
  add("Stav", "Technický stav:", state, false, 0);
  auto* street = SearchBox(AnsiToQString(criteria_.GetString("Ulice").c_str()), criteria);
  add("Ulice", "Ulice:", street, false, 2);
  ++row;
  // The empty value is shown as a blank box instead of as its number.
  const auto whole = [&](const char* item) {
    const std::uint32_t value = criteria_.GetDword(item);
    return SearchBox(value == kEmptyDword ? QString() : QString::number(value), criteria);
  };
  add("Druh nemovitosti", "Druh nemovitosti:", whole("Druh nemovitosti"), false, 0);
  add("Pocet", "Počet bytů / podlaží:", whole("Pocet"), false, 2);
  ++row;
  const struct {
    const char* item;
    const char* caption;
  } areas[] = {{"UPlocha", "Užitná plocha [m²]:"}, {"ZPlocha", "Zastavěná plocha [m²]:"}, {"PPlocha", "Plocha pozemku [m²]:"}};
  // The first two areas share a line, in columns 0 and 2. The third starts a new line, whose right
  // half is left for the tolerance.
  for (int i = 0; i < 3; ++i) {
    if (i == 2) ++row;
    add(areas[i].item, areas[i].caption, SearchBox(SearchNumber(criteria_.GetDouble(areas[i].item), 2), criteria),
        false, i == 1 ? 2 : 0);
  }
  // The tolerance is not an item of the record: it starts at 25 each time the panel is built and
  // reaches the search only through Choice.
  tolerance_ = SearchBox("25", criteria);
  tolerance_->setObjectName("Tolerance");
  grid->addWidget(new QLabel(SearchUi("Tolerance ploch [%]:"), criteria), row, 2);
  grid->addWidget(tolerance_, row, 3);
  ++row;
  auto* connections = new QWidget(criteria);
  auto* bits = new QHBoxLayout(connections);
  bits->setContentsMargins(0, 0, 0, 0);
  const std::uint32_t asked = criteria_.GetDword("Pripojky");
  for (const SelItem* bit = DpnConnectionBits; bit->id != kSelItemEnd; ++bit) {
    auto* box = new QCheckBox(AnsiToQString(bit->text), connections);
    // The bit travels with its check box as a property, so WriteCriteria can put the mask together
    // without knowing the table's order.
    box->setProperty("bit", bit->id);
    // The empty value has to be ruled out first, or its own bits would be taken for requested
    // connections.
    box->setChecked(asked != kEmptyDword && (asked & bit->id));
    bits->addWidget(box);
  }
  connections->setObjectName("Pripojky");
  auto* connectionsTick = new QCheckBox(SearchUi("Přípojky:"), criteria);
  connectionsTick->setObjectName("Tick Pripojky");
  grid->addWidget(connectionsTick, row, 0);
  grid->addWidget(connections, row, 1, 1, 3);
  ++row;
  place_ = new TDpnPlaceChooser(criteria);
  place_->Read(criteria_);
  auto* placeTicks = new QWidget(criteria);
  auto* ticks = new QVBoxLayout(placeTicks);
  ticks->setContentsMargins(0, 0, 0, 0);
  // The ticks stand in a column of their own beside the place chooser, so their order has to
  // follow its levels from region to cadastral area.
  const std::pair<const char*, bool> levels[] = {{"Region", ticked.region},
                                                 {"Okres", ticked.district},
                                                 {"Obec", ticked.municipality},
                                                 {"KU", ticked.cadastralArea}};
  for (const auto& [item, on] : levels) {
    auto* tick = new QCheckBox(SearchUi("použít"), placeTicks);
    tick->setObjectName(QString("Tick ") + item);
    tick->setChecked(on);
    ticks->addWidget(tick);
  }
  grid->addWidget(place_, row, 0, 1, 3);
  grid->addWidget(placeTicks, row, 3);
}

// The three lookups go by object name and type through the nested widgets and give null for an
// unknown name. Their callers here use the result unchecked, so the names must match those set in
// BuildCriteria.
QCheckBox* TDpnSearchPanel::Tick(const char* item) const { return findChild<QCheckBox*>(QString("Tick ") + item); }
QLineEdit* TDpnSearchPanel::Edit(const char* item) const { return findChild<QLineEdit*>(item); }
QComboBox* TDpnSearchPanel::Combo(const char* item) const { return findChild<QComboBox*>(item); }

// Reads the ticks as they stand now and does not look at the criteria's values, so it goes
// together with a WriteCriteria made just before.
DpnSearchChoice TDpnSearchPanel::Choice() const {
  DpnSearchChoice choice;
  choice.type = Tick("Typ nemovitosti")->isChecked();
  choice.region = Tick("Region")->isChecked();
  choice.district = Tick("Okres")->isChecked();
  choice.municipality = Tick("Obec")->isChecked();
  choice.cadastralArea = Tick("KU")->isChecked();
  choice.construction = Tick("Konstrukce")->isChecked();
  choice.kind = Tick("Druh nemovitosti")->isChecked();
  choice.count = Tick("Pocet")->isChecked();
  choice.state = Tick("Stav")->isChecked();
  choice.street = Tick("Ulice")->isChecked();
  choice.connections = Tick("Pripojky")->isChecked();
  choice.usableArea = Tick("UPlocha")->isChecked();
  choice.builtArea = Tick("ZPlocha")->isChecked();
  choice.plotArea = Tick("PPlocha")->isChecked();
  const double tolerance = SearchValue(tolerance_, false);
  // A blank or refused tolerance counts as 25, the same number the box starts with; an entered 10
  // is passed as 10.
  choice.tolerance = std::isnan(tolerance) ? 25 : tolerance;
  return choice;
}

// Writes each criterion whether it is ticked or not, since leaving one out of the search is the
// job of Choice. Nothing chosen is stored as 0 for the type and the construction, -1 for the
// state, 0 for the whole numbers and NaN for the areas.
void TDpnSearchPanel::WriteCriteria() {
  const auto code = [&](const char* item) {
    const QVariant data = Combo(item)->currentData();
    return data.isValid() ? std::optional<std::uint32_t>(data.toUInt()) : std::nullopt;
  };
  criteria_.SetDword("Typ nemovitosti", code("Typ nemovitosti").value_or(0));
  criteria_.SetDword("Konstrukce", code("Konstrukce").value_or(0));
  const auto state = code("Stav");
  criteria_.SetInt32("Stav", state ? std::int32_t(*state) : -1);
  criteria_.SetString("Ulice", QStringToAnsi(Edit("Ulice")->text()).c_str());
  for (const char* item : kWholeItems) {
    const double value = SearchValue(Edit(item), true);
    criteria_.SetDword(item, std::isnan(value) ? 0 : std::uint32_t(std::llround(value)));
  }
  for (const char* item : kAreaItems) criteria_.SetDouble(item, SearchValue(Edit(item), false));
  std::uint32_t bits = 0;
  // The ticked boxes' bits are joined with OR: boxes with bits 1 and 4 give 5, and no ticked box
  // gives 0.
  for (QCheckBox* bit : findChild<QWidget*>("Pripojky")->findChildren<QCheckBox*>())
    if (bit->isChecked()) bits |= bit->property("bit").toUInt();
  criteria_.SetDword("Pripojky", bits);
  // The criteria take only the four place codes; false leaves out the names that a card would also
  // get.
  place_->Write(criteria_, false);
}

// Goes through the boxes in a fixed order, whole numbers, areas, then tolerance, and stops at the
// first refused one, so the user sees one message at a time. Boxes of unticked criteria are
// checked too, because WriteCriteria stores their values as well.
bool TDpnSearchPanel::NumbersAccepted() {
  std::vector<std::pair<QLineEdit*, bool>> boxes;
  for (const char* item : kWholeItems) boxes.emplace_back(Edit(item), true);
  for (const char* item : kAreaItems) boxes.emplace_back(Edit(item), false);
  boxes.emplace_back(tolerance_, false);
  for (const auto& [box, whole] : boxes) {
    const TNumberEntry entry = SearchEntry(box, whole);
    if (entry.valid) continue;
    box->setFocus(Qt::OtherFocusReason);
    // The reported position is moved back by one for the cursor: 3 puts it at 2, and 0 stays at 0.
    box->setCursorPosition(std::max(entry.errorPosition - 1, 0));
    ShowMessageBox(entry.message, kWarningCaption, MB_OK | MB_ICONWARNING);
    return false;
  }
  return true;
}

// The numbers are checked before anything is written, so a refused entry leaves the record and the
// table as they were. Without a data module the call does nothing.
void TDpnSearchPanel::Search() {
  TDataModuleDPN* module = DataModuleDPN();
  if (!module || !NumbersAccepted()) return;
  WriteCriteria();
  bool truncated = false;
  try {
    // When this throws, truncated keeps its false: the message is shown, the status text is
    // cleared and the table is still rebuilt from what "Seznam" then holds.
    truncated = module->Search(criteria_, Choice());
  } catch (const Exception& error) {
    ShowMessageBox(error.Message(), "Upozornění programu Taxaro"_cp, MB_OK | MB_ICONWARNING);
  }
  status_->setText(truncated ? AnsiToQString("Zobrazeno prvních 1000 záznamů."_cp) : QString());
  ShowResults();
}

void TDpnSearchPanel::ShowResults() {
  // Dropping the rows first also drops their ticks, so results are unticked after each search, and
  // the table stays empty when there is no list.
  results_->setRowCount(0);
  TKXList* list = criteria_.GetList("Seznam");
  if (!list) return;
  results_->setRowCount(list->GetCount());
  for (std::uint16_t i = 0; i < list->GetCount(); ++i) {
    auto* card = dynamic_cast<TKXDataObject*>(list->GetItem(i));
    // An entry that is not a data object keeps its row, without cells, so that the later rows
    // still match their positions in the list.
    if (!card) continue;
    auto* mark = new QTableWidgetItem;
    mark->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    mark->setCheckState(Qt::Unchecked);
    results_->setItem(i, 0, mark);
    const char* type = DpnChoiceText(DpnPropertyTypeItems, card->GetDword("Typ nemovitosti"));
    const QString texts[] = {
        AnsiToQString(type ? type : ""),
        AnsiToQString(card->GetString("NazevObce").c_str()),
        AnsiToQString(card->GetString("NazevKU").c_str()),
        AnsiToQString(card->GetString("Nemovitost.Ulice").c_str()),
        SearchNumber(card->GetDouble("Zapocitatelna plocha"), 2),
        SearchNumber(card->GetDouble("Vymera pozemku"), 2),
        SearchNumber(card->GetDouble("Kupni cena"), 0),
        SearchNumber(card->GetDouble("Obvykla cena"), 0),
        AnsiToQString(card->GetString("Datum zaznamu").c_str()),
    };
    // Column 0 is the check cell, so the nine texts go to columns 1 to 9 and must follow the order
    // of kResultColumns.
    for (int column = 0; column < int(std::size(texts)); ++column)
      results_->setItem(i, column + 1, new QTableWidgetItem(texts[column]));
  }
  results_->resizeColumnsToContents();
}

std::vector<TKXDataObject*> TDpnSearchPanel::Checked() const {
  std::vector<TKXDataObject*> checked;
  TKXList* list = criteria_.GetList("Seznam");
  // The loop is bounded by both the table and the list, since the list belongs to the record and
  // may have changed since the table was filled. A row without a check cell is passed over.
  for (int row = 0; list && row < results_->rowCount() && row < list->GetCount(); ++row)
    if (results_->item(row, 0) && results_->item(row, 0)->checkState() == Qt::Checked)
      checked.push_back(dynamic_cast<TKXDataObject*>(list->GetItem(std::uint16_t(row))));
  return checked;
}

TKXDataObject* TDpnSearchPanel::Current() const {
  TKXList* list = criteria_.GetList("Seznam");
  const int row = results_->currentRow();
  // A table without a current row reports -1, which is turned away here together with a row beyond
  // the end of the list.
  if (!list || row < 0 || row >= list->GetCount()) return nullptr;
  return dynamic_cast<TKXDataObject*>(list->GetItem(std::uint16_t(row)));
}
