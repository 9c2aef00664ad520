/*
 * Shows a PDF's pages as checkable thumbnails beside a zoomable view of the current page, and lets
 * the user confirm which pages to convert. LoadPdf fills the list, Pick runs the dialog modally,
 * and CheckedPages then gives the choice. List rows and page indexes are the same numbers, so the
 * list must keep the document's order. The button accepts at once, while closing the window or
 * pressing Escape goes through a question that can accept, reject or keep the dialog open.
 */
#include "webdesk/convert/forms/PDFViewer.h"

#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "webdesk/WebDeskState.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr QSize kThumbnailSize(120, 130);
// Thumbnails are rendered at a resolution that gives them their size at most, not the
// conversion's.
constexpr int kThumbnailDpi = 24;
// The page view renders the page at the conversion's resolution.
constexpr int kPageViewDpi = 150;
// The inactive caption's colour of the classic desktop, behind the page.
const QColor kPageViewBackground(191, 205, 219);

// The page is scaled to fit and centred on a transparent tile of fixed size, so that the icons
// line up. A square page becomes 120 by 120 and starts 5 pixels below the top. A null image leaves
// the tile empty.
QIcon ThumbnailIcon(const QImage& page) {
  QPixmap tile(kThumbnailSize);
  tile.fill(Qt::transparent);
  if (!page.isNull()) {
    const QImage scaled = page.scaled(kThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QRect place((tile.width() - scaled.width()) / 2, (tile.height() - scaled.height()) / 2, scaled.width(),
                      scaled.height());
    QPainter painter(&tile);
    painter.drawImage(place.topLeft(), scaled);
    painter.setPen(Qt::gray);
    // A one-pixel pen draws the right and bottom edges one pixel outside the rectangle; the
    // adjustment keeps the frame on the page.
    painter.drawRect(place.adjusted(0, 0, -1, -1));
  }
  return QIcon(tile);
}

}  // namespace

TPdfPageView::TPdfPageView(QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("ImageEnView1"));
  setAlignment(Qt::AlignCenter);
  QPalette background = palette();
  background.setColor(QPalette::Window, kPageViewBackground);
  setPalette(background);
  setBackgroundRole(QPalette::Window);
  picture_ = new QLabel(this);
  picture_->setBackgroundRole(QPalette::Base);
  // The scroll area takes ownership of the label. It is not told to resize its widget, so the
  // label keeps the size Fit gives it and scroll bars appear when that exceeds the view.
  setWidget(picture_);
}

void TPdfPageView::ShowPage(const QImage& page) {
  // The page is kept at its rendered size, and Fit scales from it each time, so repeated zooming
  // does not add up losses. Every new page starts at zoom 1, which means fitted to the view.
  page_ = page;
  zoom_ = 1;
  Fit();
}

void TPdfPageView::Fit() {
  if (page_.isNull()) {
    picture_->clear();
    picture_->resize(0, 0);
    return;
  }
  // Shrunk or stretched to the view, then zoomed.
  const QSize room = viewport()->size();
  // The smaller ratio makes the whole page visible. A 1000 by 1200 page in a 600 by 600 view gives
  // 0.5, so it is shown as 500 by 600, and as 625 by 750 at zoom 1.25.
  const double fit = std::min(double(room.width()) / page_.width(), double(room.height()) / page_.height());
  // At least one pixel a side, so that a tiny view never asks for an empty picture.
  const QSize shown(std::max(1, int(page_.width() * fit * zoom_)), std::max(1, int(page_.height() * fit * zoom_)));
  picture_->setPixmap(QPixmap::fromImage(page_.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  picture_->resize(shown);
}

void TPdfPageView::wheelEvent(QWheelEvent* event) {
  // The plain wheel scrolls; with any modifier key held it zooms.
  if (event->modifiers() == Qt::NoModifier) {
    verticalScrollBar()->setValue(verticalScrollBar()->value() - event->angleDelta().y());
    event->accept();
    return;
  }
  // The factors are reciprocal, so one step in and one step out restore the zoom, as long as the
  // clamp to 0.1 to 10 did not cut in.
  const double step = event->angleDelta().y() > 0 ? 1.25 : 0.8;
  zoom_ = std::clamp(zoom_ * step, 0.1, 10.0);
  Fit();
  event->accept();
}

void TPdfPageView::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  // The fit depends on the viewport, so it is computed anew with the zoom kept.
  Fit();
}

TPDFViewer::TPDFViewer() : QDialog(nullptr, Qt::Window) {
  setObjectName(QStringLiteral("PDFViewer"));
  setWindowTitle(QStringLiteral("Převod PDF souboru na obrázky"));
  setFont(QFont(QStringLiteral("Segoe UI")));
  resize(1011, 800);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Splitter2 = new QSplitter(Qt::Horizontal, this);
  Splitter2->setObjectName(QStringLiteral("Splitter2"));
  layout->addWidget(Splitter2);

  Panel1 = new QWidget(Splitter2);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedWidth(250);
  auto* column = new QVBoxLayout(Panel1);
  column->setContentsMargins(0, 0, 0, 0);
  ImageEnMView1 = new QListWidget(Panel1);
  ImageEnMView1->setObjectName(QStringLiteral("ImageEnMView1"));
  ImageEnMView1->setViewMode(QListView::IconMode);
  ImageEnMView1->setIconSize(kThumbnailSize);
  ImageEnMView1->setMovement(QListView::Static);
  ImageEnMView1->setResizeMode(QListView::Adjust);
  ImageEnMView1->setSpacing(6);
  ImageEnMView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ImageEnMView1->setContextMenuPolicy(Qt::CustomContextMenu);
  column->addWidget(ImageEnMView1, 1);
  auto* bottom = new QWidget(Panel1);
  auto* row = new QHBoxLayout(bottom);
  SpeedButton1 = new QPushButton(QStringLiteral("Převést vybrané stránky na JPG"), bottom);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  QFont bold = SpeedButton1->font();
  bold.setBold(true);
  SpeedButton1->setFont(bold);
  // Push buttons in a QDialog are auto-default; without this, Enter could start the conversion.
  SpeedButton1->setAutoDefault(false);
  row->addWidget(SpeedButton1);
  column->addWidget(bottom);

  ImageEnView1 = new TPdfPageView(Splitter2);
  Splitter2->addWidget(Panel1);
  Splitter2->addWidget(ImageEnView1);
  // The page view takes the extra width, as the thumbnail panel is fixed at 250.
  Splitter2->setStretchFactor(1, 1);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  MISelectAll = PopupMenu1->addAction(QStringLiteral("Vyber vše"));
  MISelectAll->setObjectName(QStringLiteral("MISelectAll"));
  MIDeselectAll = PopupMenu1->addAction(QStringLiteral("Zrušit výběr"));
  MIDeselectAll->setObjectName(QStringLiteral("MIDeselectAll"));

  connect(ImageEnMView1, &QListWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(ImageEnMView1->viewport()->mapToGlobal(at)); });
  connect(ImageEnMView1, &QListWidget::currentRowChanged, this, [this] { ShowSelectedPage(); });
  connect(MISelectAll, &QAction::triggered, this, [this] { MISelectAllClick(); });
  connect(MIDeselectAll, &QAction::triggered, this, [this] { MIDeselectAllClick(); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
}

TPDFViewer::~TPDFViewer() {
  // The global pointer is reset only while it points to this form, so destroying one form does not
  // drop another.
  if (PDFViewer == this) PDFViewer = nullptr;
}

// LoadPdf begins with this, so that nothing of the previous document stays in the list or the
// view.
void TPDFViewer::Clear() {
  ImageEnMView1->clear();
  ImageEnView1->ShowPage(QImage());
  pages_.Load(QByteArray());
}

void TPDFViewer::LoadPdf(const QString& path) {
  Clear();
  if (!pages_.LoadFile(QStringToAnsi(path))) pages_.Load(QByteArray());
  for (int index = 0; index < pages_.PageCount(); ++index) {
    // No text at all, so that no room is kept for one.
    auto* item = new QListWidgetItem();
    // Each thumbnail is rendered during loading, so the time LoadPdf takes grows with the number
    // of pages.
    item->setIcon(ThumbnailIcon(pages_.RenderPage(index, kThumbnailDpi).Image));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    // Every page starts checked; the user unchecks what is not wanted. The tooltip counts from 1,
    // the row from 0.
    item->setCheckState(Qt::Checked);
    item->setToolTip(QString::number(index + 1));
    ImageEnMView1->addItem(item);
  }
  // Making row 0 current fires currentRowChanged, which renders the first page into the view.
  if (ImageEnMView1->count() > 0) ImageEnMView1->setCurrentRow(0);
}

int TPDFViewer::PageCount() const { return ImageEnMView1->count(); }

// The check marks decide, not the highlighted selection. The indexes are zero-based and ascending:
// the first and third page checked give 0 and 2.
std::vector<int> TPDFViewer::CheckedPages() const {
  std::vector<int> checked;
  for (int index = 0; index < ImageEnMView1->count(); ++index)
    if (ImageEnMView1->item(index)->checkState() == Qt::Checked) checked.push_back(index);
  return checked;
}

bool TPDFViewer::Pick() {
  resize(1011, 800);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // The window is cut to the free screen area and then centred: on 1280 by 720 it becomes 1011
    // by 720.
    resize(std::min(width(), area.width()), std::min(height(), area.height()));
    move(area.center() - rect().center());
  }
  // Reset for each run, since the form can be shown again after a conversion and must ask on
  // closing once more.
  converting_ = false;
  return exec() == QDialog::Accepted;
}

void TPDFViewer::ShowSelectedPage() {
  const int row = ImageEnMView1->currentRow();
  // With no current row a null image empties the view. The page is rendered anew on each change of
  // row, not cached.
  ImageEnView1->ShowPage(row < 0 ? QImage() : pages_.RenderPage(row, kPageViewDpi).Image);
}

void TPDFViewer::CheckAll(bool checked) {
  for (int index = 0; index < ImageEnMView1->count(); ++index)
    ImageEnMView1->item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TPDFViewer::MISelectAllClick() { CheckAll(true); }

void TPDFViewer::MIDeselectAllClick() { CheckAll(false); }

void TPDFViewer::SpeedButton1Click() {
  // Set before done(), so that a close query from here on passes without the question.
  converting_ = true;
  done(QDialog::Accepted);
}

// The outcome travels through done(), and closeEvent and reject ignore the return value. Yes
// accepts with the pages checked at that moment, No rejects, and Cancel calls nothing, so the
// dialog stays open.
bool TPDFViewer::FormCloseQuery() {
  if (converting_) return true;
  switch (ShowMessageBox("Převést vybrané stránky na JPG?"_cp, "Dotaz před zavřením okna"_cp,
                         MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
      done(QDialog::Accepted);
      return true;
    case IDNO:
      done(QDialog::Rejected);
      return true;
    default:
      return false;
  }
}

void TPDFViewer::closeEvent(QCloseEvent* event) {
  // The form closes through done() when the user lets it; otherwise it stays.
  event->ignore();
  // A close event that reaches the form while it is hidden asks nothing.
  if (isVisible()) FormCloseQuery();
}

// QDialog calls this for Escape, which would otherwise close the dialog without the question.
void TPDFViewer::reject() { FormCloseQuery(); }
