/*
 * Builds the read-only card of one comparable, in one constructor shared by the building and the
 * parcel variant. The subclasses differ only in the item names they pass, so a change to the
 * layout reaches both. The constructor links the frame to its record, copies the record's values
 * into labels and keeps no pointer to the record, so later changes to the record do not show. Each
 * value label carries its item name as object name, which is how Value finds it afterwards.
 */
#include "services/market/forms/DpnCardPages.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/RtfStorage.h"

#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPixmap>

#include <cmath>
#include <string_view>
#include <tuple>

namespace {

QString CardUi(const char* utf8) { return QString::fromUtf8(utf8); }

// NaN stands for a missing number and gives an empty text without the unit. Otherwise the Czech
// locale formats it: 85.5 with 2 decimals and "m²" becomes "85,50 m²".
QString CardNumber(double value, int decimals, const char* unit) {
  if (std::isnan(value)) return {};
  QString text = QLocale(QLocale::Czech).toString(value, 'f', decimals);
  return text + " " + CardUi(unit);
}

QLabel* CardValue(QWidget* parent, const char* item, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(item);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setWordWrap(true);
  return label;
}

}  // namespace

TDpnCardPage::TDpnCardPage(QWidget* owner, const Items& items) : TKXFrame(owner) {
  Hint = "DataDPN";
  resize(700, 520);
  // Hint has to be set before this call and the data object read after it, because the check below
  // judges which record the frame ended up with.
  Loaded();
  TKXDataObject* card = GetDataObject();
  // Without a linked card the frame keeps the attachment entry's own record, the one holding
  // the link: there is no card to show.
  if (card && card->HasItem("DataDPN", dtDataLink)) card = nullptr;
  auto* grid = new QGridLayout(this);
  // Both lambdas give an empty text when there is no card, so the labels are still created and
  // Value finds them either way.
  const auto text = [&](const char* item) {
    return card ? AnsiToQString(card->GetString(item).c_str()) : QString();
  };
  const auto number = [&](const char* item, int decimals, const char* unit) {
    return card ? CardNumber(card->GetDouble(item), decimals, unit) : QString();
  };
  auto* name = CardValue(this, "Nazev", text("Nazev"));
  QFont bold = name->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.3);
  name->setFont(bold);
  grid->addWidget(name, 0, 0, 1, 2);
  // The place item decides its own caption; it is compared as text, since comparing the char
  // pointers would not compare the names.
  const std::tuple<const char*, const char*, QString> rows[] = {
      {items.place, std::string_view(items.place) == "PC" ? "Parcelní číslo:" : "Lokalita:", text(items.place)},
      {items.price, "Cena:", number(items.price, 0, "Kč")},
      {items.area, "Plocha:", number(items.area, 2, "m²")},
      {items.unitPrice, "Jednotková cena:", number(items.unitPrice, 2, "Kč/m²")},
  };
  // Row 0 holds the name. The four value rows take 1 to 4, the photo 5, the description 6, and the
  // empty row 7 gets the stretch that keeps the rest at the top.
  int row = 1;
  for (const auto& [item, caption, value] : rows) {
    grid->addWidget(new QLabel(CardUi(caption), this), row, 0);
    grid->addWidget(CardValue(this, item, value), row++, 1);
  }
  photo_ = new QLabel(this);
  photo_->setObjectName("Main foto");
  photo_->setAlignment(Qt::AlignCenter);
  photo_->setMinimumSize(320, 240);
  if (card)
    if (TKXFile* file = card->GetFile("Main foto"); file && !file->IsEmpty()) {
      TMemoryStream* bytes = file->GetFile();
      QImage picture;
      // Bytes that do not decode as a picture leave the label empty. Others are fitted into 480 by
      // 360 with their proportions kept: 1600 by 900 becomes 480 by 270.
      if (picture.loadFromData(reinterpret_cast<const uchar*>(bytes->Memory()), int(bytes->GetSize())))
        photo_->setPixmap(QPixmap::fromImage(picture.scaled(480, 360, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
  grid->addWidget(photo_, row++, 0, 1, 2);
  QString description;
  // The comparables' records keep the description as rich text, the older ones as plain text.
  if (auto* record = dynamic_cast<TKXDataClassObject*>(card); record && record->GetDataClass())
    if (const DataItem* row = record->GetDataClass()->GetItem("Popis")) {
      // The type comes from the record's data class, because the same item name is stored in two
      // ways; an item of another type leaves the description empty. This row is the item's
      // definition and hides the grid counter only inside this block.
      if (row->type == dtRichText) {
        if (TWPRtfStorage* rich = card->GetRichText("Popis"))
          description = AnsiToQString(rich->GetRtfText()->GetPlainText());
      } else if (row->type == dtString) {
        description = AnsiToQString(card->GetString("Popis").c_str());
      }
    }
  grid->addWidget(CardValue(this, "Popis", description), row++, 0, 1, 2);
  grid->setRowStretch(row, 1);
  grid->setColumnStretch(1, 1);
}

QLabel* TDpnCardPage::Value(const char* item) const { return findChild<QLabel*>(item); }

// The braces fill Items by position: price, area, unit price, place. Swapping two names would show
// a value under the wrong caption.
TFDPNemLayoutFrame::TFDPNemLayoutFrame(QWidget* owner)
    : TDpnCardPage(owner, {"Cena", "Plocha", "JCena", "Lokalita"}) {
  setObjectName("FDPNemLayoutFrame");
}

TFDPNPozLayoutFrame::TFDPNPozLayoutFrame(QWidget* owner)
    : TDpnCardPage(owner, {"Realiz_cena", "Vymera", "Realiz_jedn_cena", "PC"}) {
  setObjectName("FDPNPozLayoutFrame");
}

QWidget* MakeDpnCardFrame(bool land, QWidget* owner) {
  if (land) return new TFDPNPozLayoutFrame(owner);
  return new TFDPNemLayoutFrame(owner);
}
