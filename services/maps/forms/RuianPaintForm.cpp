/*
 * Shows the parcels of three lists on a canvas and lets clicks move deed parcels between two of
 * them. The canvas holds references to the form's boundaries and lists, so the form changes its
 * own data and only asks for a repaint. The lists and the root are set first, then Load fetches
 * the boundaries, and clicks change the lists in memory. Only accept passes the result on to the
 * appraisal.
 */
#include "services/maps/forms/RuianPaintForm.h"

#include "services/maps/DataModuleRUIAN.h"
#include "services/maps/ParcelMapView.h"
#include "services/maps/forms/ParcelMapPainting.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

namespace {

bool HoldsParcel(const std::vector<std::int64_t>& ids, std::int64_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Removes every occurrence of the id from the first list and appends it once to the second. It
// does not check whether the second already holds it.
void MoveParcel(std::vector<std::int64_t>& from, std::vector<std::int64_t>& to, std::int64_t id) {
  from.erase(std::remove(from.begin(), from.end(), id), from.end());
  to.push_back(id);
}

QWidget* LegendEntry(int list, const QString& text) {
  auto* entry = new QWidget;
  auto* row = new QHBoxLayout(entry);
  row->setContentsMargins(0, 0, 12, 0);
  auto* swatch = new QLabel;
  swatch->setFixedSize(18, 14);
  // The swatch takes its colour from ParcelMapColour, as the painting does, so legend and map stay
  // in step.
  swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #282828;")
                            .arg(ParcelMapColour(list).name()));
  row->addWidget(swatch);
  row->addWidget(new QLabel(text));
  return entry;
}

}  // namespace

// Both arguments are kept as references, so they must outlive the canvas's use of them.
TParcelMapCanvas::TParcelMapCanvas(const std::vector<TParcelBoundary>& boundaries, const TParcelMapParcels& parcels,
                                   QWidget* parent)
    : QWidget(parent), boundaries_(boundaries), parcels_(parcels) {
  setMinimumSize(400, 300);
}

std::int64_t TParcelMapCanvas::ParcelAtPoint(QPointF point) const {
  // The view is built from the current size, just as for painting, so a click meets the parcel
  // drawn there even after the window was resized.
  const TParcelMapView view(boundaries_, width(), height());
  return ParcelAt(boundaries_, view.ToJtsk({point.x(), point.y()}));
}

void TParcelMapCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintParcelMap(painter, size(), boundaries_, parcels_);
}

void TParcelMapCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const std::int64_t id = ParcelAtPoint(event->position());
  if (id != 0) emit ParcelClicked(id);
}

TRuianPaintForm::TRuianPaintForm(TDataModuleRUIAN& service, QWidget* parent) : QDialog(parent), service_(service) {
  setWindowTitle(QStringLiteral("Mapa parcel"));
  resize(1000, 760);
  // Created without a parent; adding it to the form's layout below makes the form its owner.
  Canvas = new TParcelMapCanvas(boundaries_, parcels_);
  connect(Canvas, &TParcelMapCanvas::ParcelClicked, this, &TRuianPaintForm::ParcelClicked);
  LabelChybi = new QLabel;
  LabelChybi->setWordWrap(true);
  LabelChybi->hide();
  ButtonOK = new QPushButton(QStringLiteral("OK"));
  ButtonStorno = new QPushButton(QStringLiteral("Storno"));
  connect(ButtonOK, &QPushButton::clicked, this, &TRuianPaintForm::accept);
  connect(ButtonStorno, &QPushButton::clicked, this, &TRuianPaintForm::reject);

  auto* legend = new QHBoxLayout;
  legend->addWidget(LegendEntry(0, QStringLiteral("Pozemek v oceňovaném funkčním celku")));
  legend->addWidget(LegendEntry(1, QStringLiteral("Pozemek uvedený na listech vlastnictví")));
  legend->addWidget(LegendEntry(2, QStringLiteral("Přístupový pozemek")));
  legend->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ButtonOK);
  buttons->addWidget(ButtonStorno);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Canvas, 1);
  layout->addLayout(legend);
  layout->addWidget(LabelChybi);
  layout->addLayout(buttons);
}

// Collects the ids in the order unit, deeds, access, each once, so a parcel standing in two lists
// is requested once and named at most once as missing.
std::vector<std::int64_t> TRuianPaintForm::AllIds() const {
  std::vector<std::int64_t> ids;
  for (const std::vector<std::int64_t>* list : {&parcels_.unit, &parcels_.deeds, &parcels_.access})
    for (const std::int64_t id : *list)
      if (!HoldsParcel(ids, id)) ids.push_back(id);
  return ids;
}

void TRuianPaintForm::Load() {
  const std::vector<std::int64_t> ids = AllIds();
  boundaries_ = service_.HraniceParcel(ids);
  // Without a root no parcel counts as a deed parcel, and then clicks move nothing.
  deedParcels_ = root_ ? DeedParcelIds(*root_) : std::vector<std::int64_t>();
  QStringList missing;
  // An id without a returned boundary cannot be drawn, so it is listed below the map; the label is
  // hidden when there is none.
  for (const std::int64_t id : ids)
    if (std::none_of(boundaries_.begin(), boundaries_.end(),
                     [id](const TParcelBoundary& boundary) { return boundary.id == id; }))
      missing << QString::number(id);
  LabelChybi->setText(QStringLiteral("Služba RUIAN nezná parcely s identifikátory: ") +
                      missing.join(QStringLiteral(", ")));
  LabelChybi->setVisible(!missing.isEmpty());
  Canvas->update();
}

// Toggles a parcel between the unit's and the deeds' list, so a second click takes the first one
// back. A deed parcel that stands in neither of the two, such as one only in the access list,
// stays where it is.
void TRuianPaintForm::ParcelClicked(std::int64_t id) {
  if (!allowMoves_ || !HoldsParcel(deedParcels_, id)) return;
  if (HoldsParcel(parcels_.unit, id))
    MoveParcel(parcels_.unit, parcels_.deeds, id);
  else if (HoldsParcel(parcels_.deeds, id))
    MoveParcel(parcels_.deeds, parcels_.unit, id);
  else
    return;
  // An id is noted once and stays noted even when moved back. Parcel 5 clicked twice is in its old
  // list again, with moved_ holding a single 5.
  if (!HoldsParcel(moved_, id)) moved_.push_back(id);
  Canvas->update();
}

void TRuianPaintForm::accept() {
  // The moves are written before the dialog closes, from the final lists and the ids touched.
  // Without permission to move or without a root, accepting just closes the window.
  if (allowMoves_ && root_) WriteParcelMoves(*root_, parcels_, moved_);
  QDialog::accept();
}
