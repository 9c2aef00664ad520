#pragma once

#include "appraisal/identification/location/ParcelMapParcels.h"
#include "services/maps/RuianAnswers.h"

#include <QColor>
#include <QString>
#include <QSize>

#include <vector>

class QPainter;

// The colours of the parcel map's three lists, in the legend's order.
QColor ParcelMapColour(int list);
// The list a parcel stands in (0 the unit's, 1 the deeds', 2 the access parcels), -1 for none.
int ParcelMapListOf(const TParcelMapParcels& parcels, std::int64_t id);
// The label of a parcel: "st. " before a building parcel's number, "/" before the subdivision.
QString ParcelMapLabel(const TParcelBoundary& boundary);

// Draws the boundaries into a view of that size (TParcelMapView's placement) on white, each
// filled with its list's colour, outlined and labelled with its parcel number.
void PaintParcelMap(QPainter& painter, QSize size, const std::vector<TParcelBoundary>& boundaries,
                    const TParcelMapParcels& parcels);
