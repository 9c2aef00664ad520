/*
 * Builds a card of labels, pictures and a description and fills it once from the offer of the
 * page. The table of rows drives both steps: the constructor makes a label for each row, and Fill
 * finds the row again by the label's index. All widgets must exist before Fill runs, which is why
 * the constructor calls it last. Without a page or an offer the card stays blank beside its
 * captions.
 */
#include "services/market/valuo/forms/ValuoLayoutFrame.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "services/market/valuo/forms/ValuoTexts.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

constexpr int kValuoCardWidth = 760;
constexpr int kValuoCardRow = 24;
constexpr int kValuoCardCaption = 150;
constexpr int kValuoCardPictures = 4;
constexpr int kValuoCardPictureWidth = 180;
constexpr int kValuoCardPictureHeight = 135;

// The unit also decides how the item is read: with one as a double, without one as a string. It
// brings its own leading blank.
struct ValuoCardRow {
  const char* item;
  const char* caption;
  const char* unit;  // null: a text
};

const ValuoCardRow kValuoCardRows[] = {
    {"Adresa", "Adresa:", nullptr},
    {"DruhValuo", "Druh:", nullptr},
    {"KonstrukceValuo", "Konstrukce:", nullptr},
    {"TechStavValuo", "Technický stav:"_cp, nullptr},
    {"Cena", "Cena:", " Kč"_cp},
    {"Uzitna plocha", "Užitná plocha:"_cp, " m2"},
    {"Plocha pozemku", "Plocha pozemku:", " m2"},
    {"Datum", "Datum nabídky:"_cp, nullptr},
};

AnsiString ValuoCardValue(TKXDataObject* offer, const ValuoCardRow& row) {
  if (!offer) return {};
  if (!row.unit) return offer->GetString(row.item);
  const AnsiString number = ValuoNumberText(offer->GetDouble(row.item));
  // A number without a text gets no unit either: 85.5 gives "85,50 m2", a value that is not finite
  // an empty label.
  return number.empty() ? number : number + row.unit;
}

}  // namespace

TFValuoLayoutFrame::TFValuoLayoutFrame(QWidget* owner) : TKXFrame(owner) {
  auto* title = new QLabel(AnsiToQString("Srovnávaná nemovitost z databáze Valuo"_cp), this);
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  title->setFont(bold);
  title->setGeometry(10, 10, kValuoCardWidth - 20, 24);
  int top = 44;
  for (const ValuoCardRow& row : kValuoCardRows) {
    (new QLabel(AnsiToQString(row.caption), this))->setGeometry(10, top, kValuoCardCaption, 20);
    auto* value = new QLabel(this);
    value->setGeometry(10 + kValuoCardCaption, top, kValuoCardWidth - kValuoCardCaption - 20, 20);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Added in the order of kValuoCardRows, on which Fill relies.
    values_.emplace_back(row.item, value);
    top += kValuoCardRow;
  }
  top += 8;
  for (int i = 0; i < kValuoCardPictures; ++i) {
    auto* picture = new QLabel(this);
    picture->setAlignment(Qt::AlignCenter);
    // Four pictures and three gaps end at 10 + 4 * 180 + 3 * 6 = 748, inside the card's 760; a
    // fifth would not fit.
    picture->setGeometry(10 + i * (kValuoCardPictureWidth + 6), top, kValuoCardPictureWidth, kValuoCardPictureHeight);
    pictures_.push_back(picture);
  }
  top += kValuoCardPictureHeight + 10;
  (new QLabel(QStringLiteral("Popis:"), this))->setGeometry(10, top, kValuoCardCaption, 20);
  description_ = new QPlainTextEdit(this);
  description_->setReadOnly(true);
  description_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  description_->setGeometry(10, top + 22, kValuoCardWidth - 20, 160);
  // The description ends 10 pixels above the lower edge: it starts at top + 22 and is 160 high.
  resize(kValuoCardWidth, top + 22 + 170);
  Loaded();
  Fill();
}

void TFValuoLayoutFrame::Fill() {
  TKXDataObject* page = GetDataObject();
  TKXDataObject* offer = page ? page->GetDataObject("DataValuo") : nullptr;
  for (std::size_t i = 0; i < values_.size(); ++i)
    values_[i].second->setText(AnsiToQString(ValuoCardValue(offer, kValuoCardRows[i])));
  description_->setPlainText(offer ? AnsiToQString(offer->GetString("Popis")) : QString());
  TKXList* photos = offer ? offer->GetList("Fotografie") : nullptr;
  std::size_t shown = 0;
  // Only pictures already stored are used; nothing is downloaded here. A photo without a readable
  // picture takes no place: if just the first and third can be read, they fill the first two
  // labels.
  for (std::uint16_t i = 0; photos && i < photos->GetCount() && shown < pictures_.size(); ++i) {
    auto* photo = dynamic_cast<TKXDataObject*>(photos->GetItem(i));
    TKXFile* image = photo ? photo->GetFile("Image") : nullptr;
    const QPixmap pixmap = image && !image->IsEmpty() ? ValuoPixmap(*image) : QPixmap();
    if (pixmap.isNull()) continue;
    QLabel* picture = pictures_[shown++];
    picture->setPixmap(pixmap.scaled(picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
}

// Compares the item names as texts, not as pointers; an unknown item gives an empty string.
QString TFValuoLayoutFrame::ValueOf(const char* item) const {
  for (const auto& [name, label] : values_)
    if (AnsiString(name) == item) return label->text();
  return {};
}

// Counts labels that hold a picture, so photos that could not be shown are left out.
int TFValuoLayoutFrame::PictureCount() const {
  int count = 0;
  for (const QLabel* picture : pictures_) count += picture->pixmap().isNull() ? 0 : 1;
  return count;
}

QWidget* CreateValuoLayoutFrame(QWidget* owner) { return new TFValuoLayoutFrame(owner); }
