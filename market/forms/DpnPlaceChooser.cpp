/*
 * Lets the user choose a place in four dependent boxes: region, district, municipality and
 * cadastral area. Each box is filled from the lexicon according to the choices above it, so
 * filling has to run from the top down. A change by the user refills the boxes below and calls
 * OnChange, while filling_ silences that handler when the code itself alters a box. Code 0 means
 * nothing chosen at every level.
 */
#include "market/forms/DpnPlaceChooser.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "identification/deeds/CadastralAreaChoice.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {

// The program's lexicon, opened once.
TCOMILexikonT& PlaceLexikon() {
  // Opened at the first request and shared by all choosers until the program ends.
  static TCOMILexikonT lexikon(OpenLexikon());
  return lexikon;
}

// Municipalities are listed by region and district together, the other dependent levels by the
// code directly above. The default branch serves level 3, where above is the municipality.
AreaChoiceTable PlaceTable(int level, std::uint32_t above, std::uint32_t region, std::uint32_t district) {
  TCOMILexikonT& lexikon = PlaceLexikon();
  switch (level) {
    case 0: return AreaChoiceTable::Regions(lexikon);
    case 1: return AreaChoiceTable::Districts(lexikon, BYTE(above));
    case 2: return AreaChoiceTable::Municipalities(lexikon, BYTE(region), BYTE(district));
    default: return AreaChoiceTable::CadastralAreas(lexikon, above, false);
  }
}

// Region and district are stored as bytes, the other two as double words, each with its own empty
// value. Both empty values become 0, the code of the blank row.
std::uint32_t PlaceCode(TKXDataObject& record, const char* item, bool byte) {
  if (byte) {
    const std::uint8_t value = record.GetByte(item);
    return value == kEmptyByte ? 0 : value;
  }
  const std::uint32_t value = record.GetDword(item);
  return value == kEmptyDword ? 0 : value;
}

// The index in both arrays is the level, so their order must stay that of the boxes.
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
      // Refilling starts just below the changed box. After a new district the municipality falls
      // back to its blank row, so the cadastral area then finds code 0 above it and offers only
      // its own blank row.
      for (int below = level + 1; below < 4; ++below) Fill(below);
      if (OnChange) OnChange();
    });
  }
  // Runs after all four boxes exist, since filling a level reads the choices above it.
  Fill(0);
  for (int level = 1; level < 4; ++level) Fill(level);
}

std::uint32_t TDpnPlaceChooser::Code(int level) const {
  // A box without a current row has no valid data and counts as nothing chosen.
  const QVariant data = levels_[level]->currentData();
  return data.isValid() ? data.toUInt() : 0;
}

void TDpnPlaceChooser::Fill(int level) {
  filling_ = true;
  QComboBox* box = levels_[level];
  box->clear();
  // Added to an empty box, the blank row becomes the current one, so a refilled level starts with
  // code 0.
  box->addItem(QString(), 0u);
  const std::uint32_t above = level == 0 ? 0 : Code(level - 1);
  if (level == 0 || above != 0) {
    const AreaChoiceTable table = PlaceTable(level, above, Code(0), level >= 2 ? Code(1) : 0);
    if (const SelItem* row = table.Items())
      for (; row->id != kSelItemEnd; ++row) box->addItem(AnsiToQString(row->text), row->id);
  }
  filling_ = false;
}

void TDpnPlaceChooser::Select(int level, std::uint32_t code) {
  QComboBox* box = levels_[level];
  int index = box->findData(code);
  if (index < 0 && code != 0) {
    // A code the lexicon does not list stays the record's.
    box->addItem(QString::number(code), code);
    index = box->count() - 1;
  }
  // Keeps the handler from refilling the lower levels and reporting a change while a record is
  // being read.
  filling_ = true;
  box->setCurrentIndex(std::max(index, 0));
  filling_ = false;
}

void TDpnPlaceChooser::Read(TKXDataObject& record) {
  for (int level = 0; level < 4; ++level) {
    // Filling clears the box, so it must come before the selection, and it needs the level above
    // to be selected already. The region list depends on nothing and stays as the constructor
    // filled it.
    if (level > 0) Fill(level);
    Select(level, PlaceCode(record, kPlaceItems[level], level < 2));
  }
}

void TDpnPlaceChooser::Write(TKXDataObject& record, bool withNames) const {
  // A blank choice is written as 0, not as the record's empty value; PlaceCode reads both the same
  // way.
  record.SetByte("Region", std::uint8_t(Code(0)));
  record.SetByte("Okres", std::uint8_t(Code(1)));
  record.SetDword("Obec", Code(2));
  record.SetDword("KU", Code(3));
  if (!withNames) return;
  record.SetDword("Kód KU"_cp, Code(3));
  for (int level = 0; level < 4; ++level)
    record.SetString(kPlaceNames[level], Code(level) ? QStringToAnsi(levels_[level]->currentText()).c_str() : "");
}
