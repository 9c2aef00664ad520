#pragma once

#include "appraisal/identification/location/ParcelMapParcels.h"
#include "services/maps/RuianAnswers.h"

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;
class TDataModuleRUIAN;
class TKXDataObject;

// The drawing of "Mapa parcel"; a click reports the parcel under the mouse.
class TParcelMapCanvas : public QWidget {
  Q_OBJECT

 public:
  TParcelMapCanvas(const std::vector<TParcelBoundary>& boundaries, const TParcelMapParcels& parcels,
                   QWidget* parent = nullptr);
  // The parcel at a point of the canvas, 0 for none.
  std::int64_t ParcelAtPoint(QPointF point) const;

 signals:
  void ParcelClicked(std::int64_t id);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  const std::vector<TParcelBoundary>& boundaries_;
  const TParcelMapParcels& parcels_;
};

// "Mapa parcel": the parcels of the three lists drawn from the parcel service's boundaries,
// north up, with the legend and the parcels the service does not know named below. When moves
// are allowed a click moves a parcel of the title deeds between the unit's and the deeds' list,
// and "OK" writes the moves into the deeds' "IsUsed"; "Storno" writes nothing.
class TRuianPaintForm : public QDialog {
  Q_OBJECT

 public:
  TRuianPaintForm(TDataModuleRUIAN& service, QWidget* parent = nullptr);

  // The appraisal's root record whose title deeds the moves go to.
  void SetAppraisal(TKXDataObject* root) { root_ = root; }
  void SetParcels(const TParcelMapParcels& parcels) { parcels_ = parcels; }
  void SetAllowMoves(bool allow) { allowMoves_ = allow; }
  // Fetches the boundaries of the three lists; raises EKXException with the service's text.
  void Load();

  const TParcelMapParcels& Parcels() const { return parcels_; }
  // A click on the parcel: moves it when it may be moved.
  void ParcelClicked(std::int64_t id);

  TParcelMapCanvas* Canvas;
  QLabel* LabelChybi;
  QPushButton* ButtonOK;
  QPushButton* ButtonStorno;

  void accept() override;

 private:
  std::vector<std::int64_t> AllIds() const;

  TDataModuleRUIAN& service_;
  TKXDataObject* root_ = nullptr;
  TParcelMapParcels parcels_;
  bool allowMoves_ = false;
  std::vector<TParcelBoundary> boundaries_;
  std::vector<std::int64_t> deedParcels_;
  std::vector<std::int64_t> moved_;
};
