/*
 * Offers bullet and numbering marks as picture tiles on two tabs and gives the chosen one to the
 * text. The tiles of both tabs sit in one exclusive button group, so a choice on one page clears
 * the choice on the other. A tile's id in that group carries the choice: the constructor hands the
 * ids out, Chosen turns the checked one back into a level, and both count the bullets first and
 * the numberings after them. Fill has to run before OK, since it supplies the document that
 * KXButton1Click changes.
 */
#include "framework/editor/dialogs/MBulletDlg.h"

#include "framework/editor/dialogs/BulletFormat.h"
#include "framework/editor/dialogs/DialogControls.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/text/WPRichText.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kTileSize(86, 86);
constexpr int kTileLines = 3;

// A tile's picture: each of three lines the mark and grey text, or the word "Žádné".
QPixmap BulletTilePicture(const TBulletChoice* choice) {
  // The picture is 76 by 76, which leaves 5 pixels of the 86 pixel tile free on each side; the
  // icon size set in MakeBulletTile has to match it.
  QPixmap picture(kTileSize - QSize(10, 10));
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  if (!choice) {
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignCenter, AnsiToQString("Žádné"_cp));
    return picture;
  }
  // Dividing by one more than the number of lines leaves equal space above and below: 76 / 4 gives
  // a step of 19 and lines centred at 19, 38 and 57.
  const int step = picture.height() / (kTileLines + 1);
  for (int line = 0; line < kTileLines; ++line) {
    const int middle = step * (line + 1);
    QString mark = QString::fromUtf8(choice->Preview);
    // A numbering counts on from line to line, so its tile shows the marks for 1, 2 and 3, while a
    // bullet repeats the same preview text.
    if (choice->Level.Kind != nkBullet) mark = AnsiToQString(NumberMark(choice->Level, line + 1));
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPointSize(choice->Level.Kind == nkBullet ? 10 : 8);
    painter.setFont(font);
    painter.drawText(QRect(4, middle - step / 2, 22, step), Qt::AlignRight | Qt::AlignVCenter, mark);
    painter.setPen(QPen(QColor(160, 160, 160), 2));
    painter.drawLine(30, middle, picture.width() - 6, middle);
  }
  return picture;
}

// A null choice makes the "Žádné" tile. The choice is read just while the tile is built, for its
// picture and tooltip; afterwards the tile is known by its group id alone.
QToolButton* MakeBulletTile(QWidget* parent, const QString& name, const TBulletChoice* choice) {
  auto* tile = new QToolButton(parent);
  tile->setObjectName(name);
  tile->setCheckable(true);
  tile->setFixedSize(kTileSize);
  tile->setIconSize(kTileSize - QSize(10, 10));
  tile->setIcon(BulletTilePicture(choice));
  tile->setToolTip(choice ? QString::fromUtf8(choice->Preview) : AnsiToQString("Žádné"_cp));
  // The chosen tile stands out by its frame in the selection's colour.
  tile->setStyleSheet(QStringLiteral("QToolButton { background: white; border: 1px solid palette(mid); }"
                                     "QToolButton:checked { border: 3px solid palette(highlight); }"));
  return tile;
}

// One page of tiles, "Žádné" first; the group knows both pages' "Žádné" as 0 and every other
// tile by its place among the bullets and then the numberings, from 1.
QWidget* MakeBulletPage(QWidget* parent, const char* prefix, const std::vector<TBulletChoice>& choices,
                        QButtonGroup* group, int firstId, std::vector<QAbstractButton*>& tiles) {
  auto* page = new QWidget(parent);
  auto* grid = new QGridLayout(page);
  const int columns = 4;
  // The loop runs one past the number of choices because place 0 belongs to "Žádné", so tile i
  // shows choice i - 1.
  for (int i = 0; i <= int(choices.size()); ++i) {
    const TBulletChoice* choice = i == 0 ? nullptr : &choices[std::size_t(i - 1)];
    QToolButton* tile = MakeBulletTile(page, QString("%1%2").arg(prefix).arg(i), choice);
    // With 7 bullets the numberings page starts at id 8: its tile 1 gets 8 and its tile 2 gets 9.
    // Chosen does this sum backwards, so the two must change together.
    group->addButton(tile, i == 0 ? 0 : firstId + i - 1);
    tiles.push_back(tile);
    grid->addWidget(tile, i / columns, i % columns);
  }
  // The empty row and column after the last tiles take up the spare room, which keeps the tiles
  // packed in the top left corner.
  grid->setRowStretch(grid->rowCount(), 1);
  grid->setColumnStretch(columns, 1);
  return page;
}

}  // namespace

TFBulletDlg::TFBulletDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("FBulletDlg");
  setWindowTitle(AnsiToQString("Odrážky a číslování"_cp));
  tiles_ = new QButtonGroup(this);
  tiles_->setExclusive(true);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  const int bullets = int(BulletChoices().size());
  PageControl1->addTab(MakeBulletPage(PageControl1, "Bullet", BulletChoices(), tiles_, 1, BulletTiles),
                       AnsiToQString("Odrážky"_cp));
  PageControl1->addTab(MakeBulletPage(PageControl1, "Numbering", NumberingChoices(), tiles_, 1 + bullets, NumberingTiles),
                       AnsiToQString("Číslování"_cp));
  // "Žádné" chosen shows as chosen on either page.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
    // Both "Žádné" tiles have id 0, but the exclusive group lets just one of them be checked, so
    // the check moves to the page now shown. The handler is connected after both pages are built,
    // so front() has a tile to return.
    if (tiles_->checkedId() == 0) (page == 0 ? BulletTiles : NumberingTiles).front()->setChecked(true);
  });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1);
  layout->addLayout(MakeOkCancelRow(this, "KXButton1", KXButton1, "KXButton2", KXButton2));
  connect(KXButton1, &QPushButton::clicked, this, &TFBulletDlg::KXButton1Click);
  connect(KXButton2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFBulletDlg::Fill(TWPRichText& document) {
  document_ = &document;
  const std::optional<TWPNumberLevel> current = CurrentNumberLevel(document);
  // Text without a mark opens on the bullets page, the same as text with a bullet.
  PageControl1->setCurrentIndex(current && current->Kind != nkBullet ? 1 : 0);
  if (!current) {
    BulletTiles.front()->setChecked(true);
    return;
  }
  // Tiles are one place ahead of the choices because of "Žádné". The search doesn't stop at a
  // match, so if several choices had the same mark, the last one would stay checked.
  const auto choose = [&](const std::vector<TBulletChoice>& choices, const std::vector<QAbstractButton*>& tiles) {
    for (std::size_t i = 0; i < choices.size(); ++i)
      if (SameMark(choices[i].Level, *current)) tiles[i + 1]->setChecked(true);
  };
  choose(BulletChoices(), BulletTiles);
  choose(NumberingChoices(), NumberingTiles);
}

// Ids 1 to the number of bullets are bullets, and the numberings follow: with 7 bullets, id 9
// gives 9 - 1 - 7 = 1, the second numbering. Both "Žádné" (0) and no checked tile (-1) give an
// empty result, so a caller that must tell them apart has to ask the group, as KXButton1Click
// does.
std::optional<TWPNumberLevel> TFBulletDlg::Chosen() const {
  const int id = tiles_->checkedId();
  const int bullets = int(BulletChoices().size());
  if (id >= 1 && id <= bullets) return BulletChoices()[std::size_t(id - 1)].Level;
  if (id > bullets && id <= bullets + int(NumberingChoices().size())) return NumberingChoices()[std::size_t(id - 1 - bullets)].Level;
  return std::nullopt;
}

void TFBulletDlg::KXButton1Click() {
  // The mark of a list from elsewhere that no tile offers leaves every tile unchosen: OK then
  // keeps it.
  if (document_ && tiles_->checkedButton()) changed_ = ApplyNumbering(*document_, Chosen());
  // The dialog closes as accepted even when nothing was applied; Changed() tells the caller
  // whether the text was altered.
  accept();
}
