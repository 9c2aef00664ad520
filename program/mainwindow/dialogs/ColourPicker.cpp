/*
 * Shows a small popup with either fifteen colour swatches or six border buttons and reports the
 * one clicked as the dialog's result. The constructor builds both panels once, and Setup picks the
 * one for the mode and places the window before it is shown. Each button carries a tag, a colour
 * number or a border image number, which names the button, selects its picture and ends up in the
 * result.
 */
#include "ColourPicker.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QGridLayout>
#include <QPainter>
#include <QToolButton>

namespace {

// Gives the screen order only. The entries are colour numbers, so moving one moves its swatch
// without changing what it stands for.
constexpr int kColourRows[3][5] = {{0, 1, 3, 2, 7}, {14, 5, 9, 8, 4}, {13, 6, 11, 10, 12}};
// Entries are border image numbers, the same 45 to 50 that the border button uses.
constexpr int kBorderRows[2][3] = {{47, 48, 50}, {46, 45, 49}};

// The sixteen colours of the rich-text kit's colour numbers.
const QColor kColours[15] = {Qt::black,      Qt::blue,     Qt::cyan,        Qt::green,  Qt::magenta,
                             Qt::red,        Qt::yellow,   Qt::white,       Qt::darkBlue, Qt::darkCyan,
                             Qt::darkGreen,  Qt::darkMagenta, Qt::darkRed, Qt::darkYellow, Qt::gray};

QIcon Swatch(const QColor& colour) {
  QPixmap picture(18, 18);
  picture.fill(colour);
  QPainter painter(&picture);
  painter.setPen(Qt::darkGray);
  // The pen adds a pixel to each side, so 17 by 17 frames the whole 18 pixel picture. The frame
  // keeps the white swatch visible.
  painter.drawRect(0, 0, 17, 17);
  return QIcon(picture);
}

// The border lines a border button sets, drawn on its picture.
QIcon BorderPicture(int tag) {
  QPixmap picture(18, 18);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setPen(QPen(Qt::lightGray, 1, Qt::DotLine));
  // The dotted outline is drawn for every tag and is all that tag 50, no borders, shows.
  painter.drawRect(1, 1, 15, 15);
  painter.setPen(QPen(Qt::black, 2));
  const bool all = tag == 49;
  if (all || tag == 47) painter.drawLine(1, 1, 1, 16);
  if (all || tag == 46) painter.drawLine(1, 1, 16, 1);
  if (all || tag == 48) painter.drawLine(16, 1, 16, 16);
  if (all || tag == 45) painter.drawLine(1, 16, 16, 16);
  // The two inner lines set "all lines" apart from a plain frame.
  if (all) {
    painter.drawLine(8, 1, 8, 16);
    painter.drawLine(1, 8, 16, 8);
  }
  return QIcon(picture);
}

}  // namespace

TToolWin::TToolWin(QWidget* owner) : QDialog(owner, Qt::Popup) {
  Panel1 = new QWidget(this);
  auto* colours = new QGridLayout(Panel1);
  colours->setContentsMargins(2, 2, 2, 2);
  colours->setSpacing(1);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 5; ++column) {
      const int tag = kColourRows[row][column];
      auto* button = new QToolButton(Panel1);
      button->setObjectName(QString("Colour%1").arg(tag));
      button->setIcon(Swatch(kColours[tag]));
      button->setAutoRaise(true);
      // The tag is captured by value, as the loop variable is gone by the time of the click.
      connect(button, &QToolButton::clicked, this, [this, tag] { ColorButtonClick(tag); });
      colours->addWidget(button, row, column);
    }
  Panel2 = new QWidget(this);
  auto* borders = new QGridLayout(Panel2);
  borders->setContentsMargins(2, 2, 2, 2);
  borders->setSpacing(1);
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 3; ++column) {
      const int tag = kBorderRows[row][column];
      auto* button = new QToolButton(Panel2);
      button->setObjectName(QString("Border%1").arg(tag));
      button->setIcon(BorderPicture(tag));
      button->setAutoRaise(true);
      connect(button, &QToolButton::clicked, this, [this, tag] { ColorButtonClick(tag); });
      borders->addWidget(button, row, column);
    }
  // Setup fixes the window to the panel's size, so both panels need their final size now.
  Panel1->adjustSize();
  Panel2->adjustSize();
}

QColor TToolWin::SwatchColour(int number) { return number >= 0 && number < 15 ? kColours[number] : QColor(Qt::black); }

QIcon TToolWin::BorderIcon(int tag) { return BorderPicture(tag); }

QToolButton* TToolWin::Button(int tag) const {
  // Rebuilds the name given in the constructor. Colour tags end at 14 and border tags start at 45,
  // so the tag alone tells the two apart; an unknown tag gives null.
  const QString name = tag >= 45 ? QString("Border%1").arg(tag) : QString("Colour%1").arg(tag);
  return findChild<QToolButton*>(name);
}

void TToolWin::Setup(int mode, QWidget* under) {
  // Puts the popup's top left corner at the button's bottom left, in screen coordinates.
  if (under) move(under->mapToGlobal(QPoint(0, under->height())));
  static const char* const kCaptions[] = {"Barva písma"_cp, "Barva odstavce", "Barva zvýraznění"_cp};
  // The mode also serves as the index into kCaptions, so the captions must follow the order of the
  // modes.
  if (mode >= FontColour && mode <= Highlight) {
    setWindowTitle(AnsiToQString(kCaptions[mode]));
    Panel2->hide();
    Panel1->move(0, 0);
    Panel1->show();
    setFixedSize(Panel1->size());
  } else if (mode == Borders) {
    setWindowTitle("Obrysy");
    Panel1->hide();
    Panel2->move(0, 0);
    Panel2->show();
    setFixedSize(Panel2->size());
  }
}

// The shift by 7 keeps a choice apart from a dismissed dialog, whose result is 0: colour 0 answers
// 7 and border 45 answers 52. ImageIndexOfPick takes the 7 off again, so the two must change
// together.
void TToolWin::ColorButtonClick(int tag) { done(tag + 7); }
