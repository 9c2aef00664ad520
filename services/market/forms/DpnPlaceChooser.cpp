/*
 * Four dependent combo boxes choose a place in the lexicon, from region down to cadastral area.
 * Each box has a blank first row with no data, meaning nothing chosen, and its other rows carry
 * the lexicon code as item data. Fill rebuilds one box from the choice above it, so boxes must be
 * filled from the top down. Both Fill and Select raise filling_ while they change a box, which
 * keeps the change handler, and with it OnChange, for changes made from elsewhere, such as by the
 * user.
 */
#include "services/market/forms/DpnPlaceChooser.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/identification/deeds/CadastralAreaChoice.h"
#include "platform/lexicon/LexikonDate.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {

// The program's lexicon at today, opened once: its lists answer only for a chosen day.
TCOMILexikonT& PlaceLexikon() {
  // The static is initialized on the first call, so the chosen day stays the one on which the
  // lexicon was first needed.
  static TCOMILexikonT lexikon = [] {
    TCOMILexikonT opened(OpenLexikon());
    opened.SelectDate(LexikonToday());
    return opened;
  }();
  return lexikon;
}

// What above means depends on the level: the region code for districts and the municipality code
// for cadastral areas. Municipalities ignore it and need region and district together, and regions
// need nothing.
AreaChoiceTable PlaceTable(int level, std::uint32_t above, std::uint32_t region, std::uint32_t district) {
  TCOMILexikonT& lexikon = PlaceLexikon();
  switch (level) {
    case 0: return AreaChoiceTable::Regions(lexikon);
    case 1: return AreaChoiceTable::Districts(lexikon, BYTE(above));
    case 2: return AreaChoiceTable::Municipalities(lexikon, BYTE(region), BYTE(district));
    default: return AreaChoiceTable::CadastralAreas(lexikon, above, false);
  }
}

// Region and district are stored as bytes, municipality and cadastral area as double words, each
// with its own empty value. Only that empty value becomes "none"; a stored 0 is passed on as 0.
std::optional<std::uint32_t> PlaceCode(TKXDataObject& record, const char* item, bool byte) {
  if (byte) {
    const std::uint8_t value = record.GetByte(item);
    return value == kEmptyByte ? std::nullopt : std::optional<std::uint32_t>(value);
  }
  const std::uint32_t value = record.GetDword(item);
  return value == kEmptyDword ? std::nullopt : std::optional<std::uint32_t>(value);
}

// Both arrays are indexed by level, 0 for the region to 3 for the cadastral area, and must keep
// the same order as the captions and PlaceTable.
const char* const kPlaceItems[4] = {"Region", "Okres", "Obec", "KU"};
const char* const kPlaceNames[4] = {"NazevKraje", "NazevOkresu", "NazevObce", "NazevKU"};

}  // namespace

TDpnPlaceChooser::TDpnPlaceChooser(QWidget* parent) : QWidget(parent) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  const char* captions[4] = {"Kraj:", "Okres:", "Obec:", "Katastrální území:"_cp};
  for (int level = 0; level < 4; ++level) {
    levels_[level] = new QComboBox(this);
    levels_[level]->setObjectName(kPlaceItems[level]);
    levels_[level]->setMinimumWidth(220);
    layout->addWidget(new QLabel(AnsiToQString(captions[level]), this), level, 0);
    layout->addWidget(levels_[level], level, 1);
    connect(levels_[level], &QComboBox::currentIndexChanged, this, [this, level] {
      if (filling_) return;
      // Refilling from the next level down clears the old choices: after a new region the district
      // box lists its districts with the blank row current, so the municipality and cadastral
      // boxes get only their blank row.
      for (int below = level + 1; below < 4; ++below) Fill(below);
      if (OnChange) OnChange();
    });
  }
  Fill(0);
  // Nothing is chosen yet, so these boxes receive just the blank row, which Select counts on at
  // index 0.
  for (int level = 1; level < 4; ++level) Fill(level);
}

std::optional<std::uint32_t> TDpnPlaceChooser::Code(int level) const {
  const QVariant data = levels_[level]->currentData();
  return data.isValid() ? std::optional<std::uint32_t>(data.toUInt()) : std::nullopt;
}

void TDpnPlaceChooser::Fill(int level) {
  filling_ = true;
  QComboBox* box = levels_[level];
  box->clear();
  box->addItem(QString(), QVariant());
  // The region list depends on nothing, so level 0 gets a dummy 0 to pass the test below. For the
  // others a missing choice above leaves only the blank row.
  const std::optional<std::uint32_t> above = level == 0 ? std::optional<std::uint32_t>(0) : Code(level - 1);
  if (above) {
    const AreaChoiceTable table = PlaceTable(level, *above, Code(0).value_or(0), Code(1).value_or(0));
    if (const SelItem* row = table.Items())
      for (; row->id != kSelItemEnd; ++row) box->addItem(AnsiToQString(row->text), row->id);
  }
  filling_ = false;
}

void TDpnPlaceChooser::Select(int level, std::optional<std::uint32_t> code) {
  QComboBox* box = levels_[level];
  // No code selects the blank row, so a negative index means there is a code that the list lacks,
  // and reading *code below is then valid.
  int index = code ? box->findData(*code) : 0;
  // 0 names no region, municipality or area, but Praha's district.
  if (index < 0 && *code != 0) {
    // With 999 missing from the municipality list, a row "999" is added and selected, and Write
    // gives 999 back unchanged.
    const std::uint32_t kept = *code;
    // A code the lexicon does not list stays the record's.
    box->addItem(QString::number(kept), kept);
    index = box->count() - 1;
  }
  filling_ = true;
  box->setCurrentIndex(std::max(index, 0));
  filling_ = false;
}

void TDpnPlaceChooser::Read(TKXDataObject& record) {
  for (int level = 0; level < 4; ++level) {
    // The list must be rebuilt after the level above was selected and before this level's code is
    // looked up in it.
    if (level > 0) Fill(level);
    Select(level, PlaceCode(record, kPlaceItems[level], level < 2));
  }
}

// No district is written as the empty value, since 0 is Praha's; the other levels have no 0.
void TDpnPlaceChooser::Write(TKXDataObject& record, bool withNames) const {
  record.SetByte("Region", std::uint8_t(Code(0).value_or(0)));
  const std::optional<std::uint32_t> district = Code(1);
  record.SetByte("Okres", district ? std::uint8_t(*district) : kEmptyByte);
  record.SetDword("Obec", Code(2).value_or(0));
  record.SetDword("KU", Code(3).value_or(0));
  if (!withNames) return;
  // Code tests whether something is chosen, not whether the code is nonzero, so district 0 still
  // gets its name, while a blank level overwrites an earlier name with an empty one.
  record.SetDword("Kód KU"_cp, Code(3).value_or(0));
  for (int level = 0; level < 4; ++level)
    record.SetString(kPlaceNames[level], Code(level) ? QStringToAnsi(levels_[level]->currentText()).c_str() : "");
}
