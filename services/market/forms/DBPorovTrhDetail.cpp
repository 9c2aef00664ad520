/*
 * Shows one card in a tabbed window, takes the user's changes back into it and stores it. A table
 * of fields drives the plain tabs: the constructor makes a widget for each row, ReadFields fills
 * the widgets and remembers their states as text, and WriteFields writes back the fields whose
 * state has changed. Photos and the description have controls of their own, tied to the card by
 * Reference. Saving runs WriteFields, then DpnCardRefusal, then an insert or update in the store,
 * and CloseQuery may start the same save. The card must be handed over before the window is built.
 */
#include "services/market/forms/DBPorovTrhDetail.h"

#include "appraisal/sections/findings/PropertyStateRules.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/image/KXImage.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "framework/editor/KXRichText.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "services/market/DpnCardChoices.h"
#include "services/market/DpnParcelLocation.h"
#include "services/market/forms/DpnPlaceChooser.h"
#include "services/market/store/DataModuleDPN.h"
#include "services/market/store/ProvDB.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/system/MissingFeature.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

// How an item is edited and stored: Text is a string and Number a double, while Whole, Choice and
// Bits all pass through CardWhole and SetCardWhole.
enum class DpnFieldKind : std::uint8_t { Text, Number, Whole, Choice, Bits };

// One row of the card's form. Each Bound keeps a pointer to its row, so the rows must outlive the
// windows.
struct DpnCardField {
  const char* tab;
  const char* item;
  const char* caption;
  DpnFieldKind kind;
  // The rows offered for Choice and Bits, walked without a null check; null for the other kinds.
  const SelItem* choices;
  // Digits after the decimal comma, used for Number alone.
  int decimals;
};

namespace {

constexpr const char* kBasicTab = "Základní údaje";
constexpr const char* kBuildingTab = "Stavba";
constexpr const char* kAreasTab = "Plochy";
constexpr const char* kSurroundingsTab = "Okolí";

using K = DpnFieldKind;

// The card's items by tab, in the order they are shown. The tabs and captions are UTF-8, shown through Ui.
const DpnCardField kDpnCardFields[] = {
    {kBasicTab, "Nemovitost.Nazev", "Název:", K::Text, nullptr, 0},
    {kBasicTab, "Typ nemovitosti", "Typ nemovitosti:", K::Choice, DpnPropertyTypeItems, 0},
    {kBasicTab, "Druh nemovitosti", "Druh nemovitosti:", K::Whole, nullptr, 0},
    {kBasicTab, "Zdroj ceny", "Zdroj ceny:", K::Choice, DpnPriceSourceItems, 0},
    {kBasicTab, "Typ obchodu", "Typ obchodu:", K::Choice, DpnDealItems, 0},
    {kBasicTab, "Kupni cena", "Kupní cena [Kč]:", K::Number, nullptr, 0},
    {kBasicTab, "Obvykla cena", "Obvyklá cena [Kč]:", K::Number, nullptr, 0},
    {kBasicTab, "Datum zaznamu", "Datum záznamu:", K::Text, nullptr, 0},
    {kBasicTab, "Nemovitost.Ulice", "Ulice:", K::Text, nullptr, 0},
    {kBasicTab, "Nemovitost.CP", "Číslo popisné:", K::Text, nullptr, 0},
    {kBasicTab, "Nemovitost.CO", "Číslo orientační:", K::Text, nullptr, 0},
    {kBasicTab, "Parcelni cislo", "Parcelní číslo:", K::Text, nullptr, 0},
    {kBasicTab, "GPSLat", "GPS šířka:", K::Number, nullptr, 6},
    {kBasicTab, "GPSLon", "GPS délka:", K::Number, nullptr, 6},
    {kBuildingTab, "Konstrukce", "Konstrukce:", K::Choice, DpnConstructionItems, 0},
    {kBuildingTab, "Technicky stav", "Technický stav:", K::Choice, DpnStateItems, 0},
    {kBuildingTab, "Technicky stav jednotky", "Technický stav jednotky:", K::Choice, DpnStateItems, 0},
    {kBuildingTab, "Vytapeni", "Vytápění:", K::Choice, DpnHeatingItems, 0},
    {kBuildingTab, "Pripojky", "Přípojky:", K::Bits, DpnConnectionBits, 0},
    {kBuildingTab, "Rok vystavby", "Rok výstavby:", K::Whole, nullptr, 0},
    {kBuildingTab, "Rok rekonstrukce", "Rok rekonstrukce:", K::Text, nullptr, 0},
    {kBuildingTab, "Rok dilci rekonstrukce", "Rok dílčí rekonstrukce:", K::Text, nullptr, 0},
    {kBuildingTab, "Opotrebeni", "Opotřebení [%]:", K::Number, nullptr, 2},
    {kBuildingTab, "Podlazi", "Podlaží:", K::Text, nullptr, 0},
    {kBuildingTab, "Dispozice", "Dispozice:", K::Text, nullptr, 0},
    {kBuildingTab, "Pocet PP", "Počet PP:", K::Whole, nullptr, 0},
    {kBuildingTab, "Pocet NP", "Počet NP:", K::Whole, nullptr, 0},
    {kBuildingTab, "Pocet bytu", "Počet bytů:", K::Whole, nullptr, 0},
    {kBuildingTab, "Pocet nebytu", "Počet nebytových prostor:", K::Whole, nullptr, 0},
    {kBuildingTab, "Pocet garazi", "Počet garáží:", K::Whole, nullptr, 0},
    {kAreasTab, "Vymera pozemku", "Výměra pozemku [m²]:", K::Number, nullptr, 2},
    {kAreasTab, "Plocha zahrady", "Plocha zahrady [m²]:", K::Number, nullptr, 2},
    {kAreasTab, "Zastavena plocha", "Zastavěná plocha [m²]:", K::Number, nullptr, 2},
    {kAreasTab, "Zapocitatelna plocha", "Započitatelná plocha [m²]:", K::Number, nullptr, 2},
    {kAreasTab, "Podlahova plocha", "Podlahová plocha [m²]:", K::Number, nullptr, 2},
    {kAreasTab, "OP", "Obestavěný prostor [m³]:", K::Number, nullptr, 2},
    {kAreasTab, "PP bytova", "Podlahová plocha bytová [m²]:", K::Number, nullptr, 2},
    {kAreasTab, "PP nebytova", "Podlahová plocha nebytová [m²]:", K::Number, nullptr, 2},
    {kSurroundingsTab, "Okoli nemovitosti", "Okolí nemovitosti:", K::Bits, DpnSurroundingBits, 0},
    {kSurroundingsTab, "Poloha v obci", "Poloha v obci:", K::Choice, PositionInMunicipalityItems, 0},
    {kSurroundingsTab, "Druh dopravy", "Druh dopravy:", K::Bits, DpnTransportBits, 0},
};

QString Ui(const char* utf8) { return QString::fromUtf8(utf8); }

// The declared type of the item in DC_DPN_ITEM. An unknown item counts as a string, which sends
// CardWhole and SetCardWhole to their dword branch.
std::uint8_t ItemType(const char* item) {
  const DataItem* row = DC_DPN_ITEM.GetItemEx(item, TKXDataObject::kNoIndex);
  return row ? row->type : std::uint8_t(dtString);
}

// A whole number of the item; none when it is empty.
std::optional<std::int64_t> CardWhole(TKXDataObject& card, const char* item) {
  // Each width has its own empty constant, so the value is read by its declared type and compared
  // before it is widened. 64 bits hold the full range of both the signed and the unsigned types.
  switch (ItemType(item)) {
    case dtByte: {
      const std::uint8_t value = card.GetByte(item);
      return value == kEmptyByte ? std::nullopt : std::optional<std::int64_t>(value);
    }
    case dtWord: {
      const std::uint16_t value = card.GetWord(item);
      return value == kEmptyWord ? std::nullopt : std::optional<std::int64_t>(value);
    }
    case dtInt32: {
      const std::int32_t value = card.GetInt32(item);
      return value == kEmptyInt32 ? std::nullopt : std::optional<std::int64_t>(value);
    }
    default: {
      const std::uint32_t value = card.GetDword(item);
      return value == kEmptyDword ? std::nullopt : std::optional<std::int64_t>(value);
    }
  }
}

// The counterpart of CardWhole: none is written as the empty constant of the item's width, so that
// it reads back as none.
void SetCardWhole(TKXDataObject& card, const char* item, std::optional<std::int64_t> value) {
  switch (ItemType(item)) {
    case dtByte: card.SetByte(item, value ? std::uint8_t(*value) : kEmptyByte); return;
    case dtWord: card.SetWord(item, value ? std::uint16_t(*value) : kEmptyWord); return;
    case dtInt32: card.SetInt32(item, value ? std::int32_t(*value) : kEmptyInt32); return;
    default: card.SetDword(item, value ? std::uint32_t(*value) : kEmptyDword); return;
  }
}

// NaN is the empty number and gives an empty text. 50.0875 with 6 decimals gives "50,087500", and
// ParsedNumber turns the comma back into a point.
QString NumberText(double value, int decimals) {
  if (std::isnan(value)) return {};
  return QString::number(value, 'f', decimals).replace('.', ',');
}

std::optional<double> ParsedNumber(const QString& text) {
  QString plain = text.trimmed();
  plain.remove(' ');
  plain.replace(',', '.');
  if (plain.isEmpty()) return std::nullopt;
  bool ok = false;
  const double value = plain.toDouble(&ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

QWidget* MakeFieldWidget(const DpnCardField& field, QWidget* parent) {
  switch (field.kind) {
    case K::Choice: {
      auto* box = new QComboBox(parent);
      // Row 0 is the empty choice. Its value is invalid, so its state is the empty text and
      // differs from id 0, whose state is "0".
      box->addItem(QString(), QVariant());
      // Rows with ids from kSelItemGroupStart up are left out, so they cannot be picked as a
      // value.
      for (const SelItem* row = field.choices; row->id != kSelItemEnd; ++row)
        if (row->id < kSelItemGroupStart) box->addItem(AnsiToQString(row->text), row->id);
      return box;
    }
    case K::Bits: {
      auto* holder = new QWidget(parent);
      auto* layout = new QHBoxLayout(holder);
      layout->setContentsMargins(0, 0, 0, 0);
      for (const SelItem* row = field.choices; row->id != kSelItemEnd; ++row) {
        auto* bit = new QCheckBox(AnsiToQString(row->text), holder);
        // The mask travels with the check box; FieldState and ShowField read it back from this
        // property.
        bit->setProperty("bit", row->id);
        layout->addWidget(bit);
      }
      layout->addStretch();
      return holder;
    }
    default: {
      auto* box = new QLineEdit(parent);
      KeepWithin(box);
      return box;
    }
  }
}

// The widget's state as text, by which a change is seen.
QString FieldState(const DpnCardField& field, QWidget* widget) {
  // The chosen id as decimal text, empty for the empty choice. StoreField parses this same text,
  // so the two must agree on its form.
  if (field.kind == K::Choice) return static_cast<QComboBox*>(widget)->currentData().toString();
  if (field.kind == K::Bits) {
    // Ticked boxes 0x01 and 0x08 give "9". With no box ticked the state is "0", not the empty
    // text.
    std::uint32_t bits = 0;
    for (QCheckBox* bit : widget->findChildren<QCheckBox*>())
      if (bit->isChecked()) bits |= bit->property("bit").toUInt();
    return QString::number(bits);
  }
  return static_cast<QLineEdit*>(widget)->text();
}

void ShowField(const DpnCardField& field, QWidget* widget, TKXDataObject& card) {
  switch (field.kind) {
    case K::Text:
      static_cast<QLineEdit*>(widget)->setText(AnsiToQString(card.GetString(field.item).c_str()));
      return;
    case K::Number:
      static_cast<QLineEdit*>(widget)->setText(NumberText(card.GetDouble(field.item), field.decimals));
      return;
    case K::Whole: {
      const auto value = CardWhole(card, field.item);
      static_cast<QLineEdit*>(widget)->setText(value ? QString::number(*value) : QString());
      return;
    }
    case K::Choice: {
      auto* box = static_cast<QComboBox*>(widget);
      const auto value = CardWhole(card, field.item);
      // An id without a row gives -1 and is shown as the empty choice. The card still keeps that
      // id until the user picks another row, since an unchanged state is not written.
      const int index = value ? box->findData(std::uint32_t(*value)) : 0;
      box->setCurrentIndex(std::max(index, 0));
      return;
    }
    case K::Bits: {
      // An empty item looks the same as a mask of 0: no box is ticked.
      const std::uint32_t bits = std::uint32_t(CardWhole(card, field.item).value_or(0));
      for (QCheckBox* bit : widget->findChildren<QCheckBox*>()) bit->setChecked(bits & bit->property("bit").toUInt());
      return;
    }
  }
}

void StoreField(const DpnCardField& field, QWidget* widget, TKXDataObject& card) {
  const QString state = FieldState(field, widget);
  switch (field.kind) {
    case K::Text: card.SetString(field.item, QStringToAnsi(state).c_str()); return;
    // Text that is empty or not a number stores NaN, the empty number.
    case K::Number: card.SetDouble(field.item, ParsedNumber(state).value_or(NAN)); return;
    case K::Whole: {
      const auto value = ParsedNumber(state);
      // A fraction is rounded to the nearest whole number, halves away from zero: "12,5" is stored
      // as 13.
      SetCardWhole(card, field.item, value ? std::optional<std::int64_t>(std::llround(*value)) : std::nullopt);
      return;
    }
    case K::Choice:
    case K::Bits:
      // The empty choice clears the item. The state of Bits is at least "0", so unticking the last
      // box stores 0 and not the empty value.
      SetCardWhole(card, field.item, state.isEmpty() ? std::nullopt : std::optional<std::int64_t>(state.toLongLong()));
      return;
  }
}

// Captions by photo slot. kDpnPhotoItems names the card item of the same slot, so both arrays must
// keep the same order and length.
const char* const kDpnPhotoCaptions[7] = {"Hlavní foto", "Foto 1", "Foto 2", "Foto 3", "Foto 4", "Foto 5", "Foto 6"};
TDpnCardPrinter& InstalledDpnCardPrinter() {
  static TDpnCardPrinter printer;
  return printer;
}

const char* const kDpnPhotoItems[7] = {"Main foto", "Foto 1", "Foto 2", "Foto 3", "Foto 4", "Foto 5", "Foto 6"};

}  // namespace

TFDBPorovTrhDetail::TFDBPorovTrhDetail(QWidget* owner) : TKXForm(owner) {
  setObjectName("FDBPorovTrhDetail");
  setWindowTitle(Ui("Karta porovnatelné nemovité věci"));
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  layout->addWidget(tabs_);
  BuildTabs();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  print_ = new QPushButton(Ui("Tisk"), this);
  print_->setObjectName("PrintButton");
  // Decided once, when the window is built: a printer installed later does not bring up the button
  // in an open window.
  print_->setVisible(bool(InstalledDpnCardPrinter()));
  buttons->addWidget(print_);
  save_ = new QPushButton(this);
  save_->setObjectName("SaveButton");
  close_ = new QPushButton(Ui("Zavřít"), this);
  close_->setObjectName("CloseButton");
  buttons->addWidget(save_);
  buttons->addWidget(close_);
  layout->addLayout(buttons);
  // The window stays open when the card could not be stored, so the user can correct it.
  connect(save_, &QPushButton::clicked, this, [this] {
    if (SaveCard()) close();
  });
  connect(close_, &QPushButton::clicked, this, [this] { close(); });
  connect(print_, &QPushButton::clicked, this, [this] { PrintCard(); });
  resize(760, 560);
  Loaded();
  // ReadFields needs the widgets made by BuildTabs. The snapshot in initialState_ is taken last,
  // so that it holds the card as the user first sees it and nothing done while opening counts as
  // an edit.
  ReadFields();
  SetMode(0);
  initialState_ = CardState();
}

TFDBPorovTrhDetail::~TFDBPorovTrhDetail() = default;

void TFDBPorovTrhDetail::BuildTabs() {
  QWidget* basic = AddFieldsTab(kBasicTab);
  place_ = new TDpnPlaceChooser(basic);
  // Row 1 puts the place right under the name, which is the first field of this tab.
  static_cast<QFormLayout*>(basic->layout())->insertRow(1, place_);
  locate_ = new QPushButton(Ui("Poloha podle parcely"), basic);
  locate_->setObjectName("LocateButton");
  static_cast<QFormLayout*>(basic->layout())->addRow(QString(), locate_);
  connect(locate_, &QPushButton::clicked, this, [this] { LocateByParcel(); });
  for (const char* tab : {kBuildingTab, kAreasTab, kSurroundingsTab}) AddFieldsTab(tab);
  BuildPhotosTab();
  BuildDescriptionTab();
  // Connected once the tabs exist, because ShowTabsOfType addresses the building tab by its
  // position.
  connect(static_cast<QComboBox*>(Field("Typ nemovitosti")), &QComboBox::currentIndexChanged, this,
          [this] { ShowTabsOfType(); });
}

QWidget* TFDBPorovTrhDetail::AddFieldsTab(const char* tab) {
  auto* page = new QWidget(tabs_);
  page->setObjectName(Ui(tab));
  auto* form = new QFormLayout(page);
  for (const DpnCardField& field : kDpnCardFields) {
    // This compares addresses, not texts: the caller must pass the very constant used in
    // kDpnCardFields, as an equal string from elsewhere need not match.
    if (field.tab != tab) continue;
    QWidget* widget = MakeFieldWidget(field, page);
    widget->setObjectName(field.item);
    form->addRow(Ui(field.caption), widget);
    // The initial state stays empty until ReadFields has filled the widget.
    fields_.push_back({&field, widget, QString()});
  }
  tabs_->addTab(page, Ui(tab));
  return page;
}

void TFDBPorovTrhDetail::BuildPhotosTab() {
  auto* page = new QWidget(tabs_);
  auto* grid = new QGridLayout(page);
  for (int slot = 0; slot < 7; ++slot) {
    auto* image = new TKXImage(page);
    image->setObjectName(QString("KXImage%1").arg(slot + 1));
    // Ties the control to its card item. Photos are not in fields_, so IsEdited can notice a
    // change to them only through CardState.
    image->Reference = kDpnPhotoItems[slot];
    image->setMinimumSize(170, 130);
    const int row = slot / 4 * 2, column = slot % 4;
    grid->addWidget(new QLabel(Ui(kDpnPhotoCaptions[slot]), page), row, column);
    grid->addWidget(image, row + 1, column);
    grid->setRowStretch(row + 1, 1);
  }
  tabs_->addTab(page, Ui("Fotografie"));
}

void TFDBPorovTrhDetail::BuildDescriptionTab() {
  auto* page = new QWidget(tabs_);
  auto* layout = new QVBoxLayout(page);
  auto* text = new TKXRichText(page);
  text->setObjectName("KXRichText1");
  text->Reference = "Popis";
  layout->addWidget(text);
  tabs_->addTab(page, Ui("Popis"));
}

// Searches by the item's name and gives null for an item outside kDpnCardFields. The methods here
// cast the result without a check, so an item renamed in the table must be renamed in them too.
QWidget* TFDBPorovTrhDetail::Field(const char* item) const {
  for (const Bound& bound : fields_)
    if (std::string_view(bound.field->item) == item) return bound.widget;
  return nullptr;
}

void TFDBPorovTrhDetail::ReadFields() {
  TKXDataObject* card = GetDataObject();
  if (!card) return;
  for (Bound& bound : fields_) {
    ShowField(*bound.field, bound.widget, *card);
    // The state is read back from the widget because showing can lose detail: a price of 1250000.4
    // is shown as "1250000". Left alone, its state stays equal and the card keeps 1250000.4.
    bound.initial = FieldState(*bound.field, bound.widget);
  }
  // The card has one name: the comparisons take the property's ("Nemovitost.Nazev"), the cards
  // made from comparables carry their own ("Nazev").
  auto* name = static_cast<QLineEdit*>(Field("Nemovitost.Nazev"));
  if (name->text().isEmpty()) {
    name->setText(AnsiToQString(card->GetString("Nazev").c_str()));
    // The borrowed name becomes the initial state, so that filling it in does not count as the
    // user's edit.
    for (Bound& bound : fields_)
      if (bound.widget == name) bound.initial = name->text();
  }
  place_->Read(*card);
  // The place is remembered as the index of level 3 joined with the text of level 2, such as
  // "4Brno". WriteFields and IsEdited build the same string, so the three must be changed
  // together.
  placeInitial_ = QString::number(place_->Level(3)->currentIndex()) + place_->Level(2)->currentText();
  // Called directly because the combo box sends no signal when the card's type leaves its index as
  // it was.
  ShowTabsOfType();
}

void TFDBPorovTrhDetail::WriteFields(TKXDataObject& card) {
  CommitActiveEdit(this);
  // Only what the user changed is written, so that an untouched card stays exactly as given.
  for (const Bound& bound : fields_)
    if (FieldState(*bound.field, bound.widget) != bound.initial) StoreField(*bound.field, bound.widget, card);
  // Both name items end up with the name shown, edited or not. Setting is skipped where the text
  // already matches.
  const AnsiString name = QStringToAnsi(static_cast<QLineEdit*>(Field("Nemovitost.Nazev"))->text());
  if (AnsiString(card.GetString("Nazev").c_str()) != name) card.SetString("Nazev", name.c_str());
  if (AnsiString(card.GetString("Nemovitost.Nazev").c_str()) != name) card.SetString("Nemovitost.Nazev", name.c_str());
  if (QString::number(place_->Level(3)->currentIndex()) + place_->Level(2)->currentText() != placeInitial_)
    place_->Write(card, true);
}

// The card's record stream with its photos: what the store would keep.
AnsiString TFDBPorovTrhDetail::CardState() {
  TKXDataObject* card = GetDataObject();
  if (!card) return {};
  TMemoryStream stream;
  card->Write(&stream);
  return stream.Bytes();
}

void TFDBPorovTrhDetail::ShowTabsOfType() {
  const QVariant type = static_cast<QComboBox*>(Field("Typ nemovitosti"))->currentData();
  // A card with no type yet has an invalid value here and keeps the building tab.
  const bool parcel = type.isValid() && type.toUInt() == kDpnParcelType;
  // 1 is the position of the building tab, which BuildTabs adds second. Hiding it keeps its
  // widgets, so fields changed there before are still written.
  tabs_->setTabVisible(1, !parcel);
}

// Sets the caption here and the choice in SaveCard: 0 inserts the card, any other value updates
// it.
void TFDBPorovTrhDetail::SetMode(int mode) {
  mode_ = mode;
  save_->setText(Ui(mode == 0 ? "Uložit do databáze" : "Uložit změny"));
}

bool TFDBPorovTrhDetail::IsEdited() {
  // Changes to the fields and the place stay in the widgets until WriteFields runs, so the card's
  // stream cannot show them and they are compared first.
  for (const Bound& bound : fields_)
    if (FieldState(*bound.field, bound.widget) != bound.initial) return true;
  if (QString::number(place_->Level(3)->currentIndex()) + place_->Level(2)->currentText() != placeInitial_)
    return true;
  CommitActiveEdit(this);
  // Finds what is edited outside fields_, by comparing the whole record with the snapshot from the
  // constructor.
  return CardState() != initialState_;
}

bool TFDBPorovTrhDetail::SaveCard() {
  TKXDataObject* card = GetDataObject();
  TDataModuleDPN* module = DataModuleDPN();
  if (!card || !module) return false;
  // DpnCardRefusal reads the card, not the widgets, so the fields are written first. After a
  // refusal the card keeps them, and fields changed since opening still count as edited because
  // their initial states are not renewed.
  WriteFields(*card);
  const AnsiString refusal = DpnCardRefusal(*card);
  if (!refusal.empty()) {
    ShowMessageBox(refusal, "Upozornění programu Taxaro"_cp, MB_OK | MB_ICONWARNING);
    return false;
  }
  try {
    TProvDB& store = module->Store();
    // A false result of Update is told to the user as a record that is gone; a failure thrown by
    // the store is told with its own message below.
    if (mode_ == 0) {
      store.Insert(*card);
    } else if (!store.Update(*card)) {
      ShowMessageBox("Záznam v databázi porovnatelných nemovitostí již není."_cp, "Upozornění programu Taxaro"_cp,
                     MB_OK | MB_ICONWARNING);
      return false;
    }
  } catch (const Exception& error) {
    ShowMessageBox(error.Message(), "Upozornění programu Taxaro"_cp, MB_OK | MB_ICONWARNING);
    return false;
  }
  // The fields still differ from their initial states after a save. Without this flag CloseQuery
  // would ask about a card that has just been stored.
  stored_ = true;
  // ShowDpnCard returns true for this result.
  SetModalResult(1);
  return true;
}

void TFDBPorovTrhDetail::LocateByParcel() {
  const QVariant area = place_->Level(3)->currentData();
  const auto number = ParseDpnParcelNumber(QStringToAnsi(static_cast<QLineEdit*>(Field("Parcelni cislo"))->text()));
  // Level 3 carries the number of the cadastral area as its data; an invalid value or 0 means that
  // no area is chosen.
  if (!area.isValid() || area.toUInt() == 0 || !number) {
    ShowMessageBox("Vyplňte katastrální území a parcelní číslo."_cp, "Upozornění programu Taxaro"_cp,
                   MB_OK | MB_ICONWARNING);
    return;
  }
  // Tested before the call because calling an empty std::function throws.
  if (!DpnParcelLocator()) return ShowMissingFeature();
  AnsiString message;
  const std::optional<GeoPosition> position = DpnParcelLocator()(area.toUInt(), *number, message);
  if (!position) {
    ShowMessageBox(message, "Upozornění programu Taxaro"_cp, MB_OK | MB_ICONWARNING);
    return;
  }
  // Only the edits change here. The card gets the position when WriteFields finds their texts
  // changed, so closing without saving drops it.
  static_cast<QLineEdit*>(Field("GPSLat"))->setText(NumberText(position->latitude, 6));
  static_cast<QLineEdit*>(Field("GPSLon"))->setText(NumberText(position->longitude, 6));
}

// The card itself changes only when it is stored, so the print takes a copy.
void TFDBPorovTrhDetail::PrintCard() {
  TKXDataObject* card = GetDataObject();
  if (!card || !InstalledDpnCardPrinter()) return;
  TKXDataClassObject shown(&DC_DPN_ITEM);
  shown.Assign(card);
  // The copy must already hold the whole card, because WriteFields adds little more than the
  // changed fields.
  WriteFields(shown);
  InstalledDpnCardPrinter()(shown, this);
}

bool TFDBPorovTrhDetail::CloseQuery() {
  if (!stored_ && IsEdited()) {
    switch (ShowMessageBox("Uložit změny do databáze?"_cp, "Dotaz"_cp, MB_YESNOCANCEL | MB_ICONQUESTION)) {
      case IDYES:
        // A failed save keeps the window open, so the changes are not lost. "No" closes without
        // storing, and any other answer stays in the window.
        if (!SaveCard()) return false;
        break;
      case IDNO: break;
      default: return false;
    }
  }
  return TKXForm::CloseQuery();
}

void SetDpnCardPrinter(TDpnCardPrinter printer) { InstalledDpnCardPrinter() = std::move(printer); }

bool ShowDpnCard(TKXDataObject& card, int mode, QWidget* owner) {
  // Handed over before the form is made, since its constructor already reads the card. The form
  // works on this very object, so it must live until the modal run ends.
  SetNextFormData(&card, nullptr);
  // The pointer turns null if the form is destroyed during the modal run; deleting null then does
  // nothing.
  QPointer<TFDBPorovTrhDetail> form = new TFDBPorovTrhDetail(owner);
  form->SetMode(mode);
  const int result = RunFormModal(*form);
  delete form.data();
  return result == 1;
}
