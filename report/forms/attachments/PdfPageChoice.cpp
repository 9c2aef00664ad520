/*
 * Lets the user tick which pages of a PDF are to be turned into pictures. RunPdfPageChoice builds
 * the dialog on the stack, runs it modally and reads the ticks from it before it is destroyed. The
 * list is filled in page order and its rows cannot be dragged, so a row's index stands for the
 * page's index throughout.
 */
#include "report/forms/attachments/PdfPageChoice.h"

#include "platform/image/PdfPages.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The small pictures are rendered at a resolution that keeps an A4 page about 110 pixels high.
constexpr int kPageChoiceThumbDpi = 9;
constexpr int kPageChoiceThumbSide = 120;

// A white page needs its edge to be seen on the white list.
QPixmap FramedThumb(const QImage& page) {
  QPixmap framed = QPixmap::fromImage(page);
  QPainter painter(&framed);
  painter.setPen(QColor(120, 120, 120));
  // A one-pixel pen draws the right and bottom edges one pixel outside the rectangle, so it is
  // shrunk by one; a pixmap 74 wide gets its side lines in columns 0 and 73.
  painter.drawRect(framed.rect().adjusted(0, 0, -1, -1));
  return framed;
}

}  // namespace

TFPdfPageChoice::TFPdfPageChoice(const TPdfPages& pages, QWidget* parent) : QDialog(parent) {
  setObjectName("FPdfPageChoice");
  setWindowTitle(AnsiToQString("Převést PDF na obrázky"_cp));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(AnsiToQString("Vyberte strany, které se převedou na obrázky:"_cp), this));
  list_ = new QListWidget(this);
  list_->setObjectName("PageList");
  list_->setViewMode(QListView::IconMode);
  list_->setIconSize(QSize(kPageChoiceThumbSide, kPageChoiceThumbSide));
  list_->setGridSize(QSize(kPageChoiceThumbSide + 24, kPageChoiceThumbSide + 36));
  list_->setResizeMode(QListView::Adjust);
  list_->setMovement(QListView::Static);
  for (int i = 0; i < pages.PageCount(); ++i) {
    auto* item = new QListWidgetItem(AnsiToQString("Strana "_cp) + QString::number(i + 1), list_);
    const TPicture thumb = pages.RenderPage(i, kPageChoiceThumbDpi);
    // A page that gives no picture keeps its row, so the rows after it still match their pages.
    if (!thumb.Empty()) item->setIcon(FramedThumb(thumb.Image));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  layout->addWidget(list_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText("OK");
  buttons->button(QDialogButtonBox::Cancel)->setText(AnsiToQString("Zrušit"_cp));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(620, 460);
}

// With three pages and Strana 2 unticked the result is {0, 2}, since Strana n is row n - 1.
std::vector<int> TFPdfPageChoice::ChosenPages() const {
  std::vector<int> chosen;
  for (int i = 0; i < list_->count(); ++i)
    if (list_->item(i)->checkState() == Qt::Checked) chosen.push_back(i);
  return chosen;
}

// OK with nothing ticked gives the same empty vector as Cancel, so the caller cannot tell them
// apart.
std::vector<int> RunPdfPageChoice(const TPdfPages& pages) {
  TFPdfPageChoice dialog(pages);
  return dialog.exec() == QDialog::Accepted ? dialog.ChosenPages() : std::vector<int>();
}
