#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QRect;
class QScrollArea;
class TKXSheet;

// The controls of a panel that lie below a widget when made, at their places then: as the
// widget grows past its bottom then, they keep their distance to it.
class TControlsBelow {
 public:
  TControlsBelow(QWidget* panel, QWidget* grown);
  // Moves them by how far the widget's bottom lies below where it was; answers that shift.
  int Follow() const;

 private:
  struct Follower {
    QPointer<QWidget> control;
    int top;
  };
  QPointer<QWidget> grown_;
  int laidOutBottom_;
  std::vector<Follower> followers_;
};

// A sheet grows with its lines. Among controls laid out around the height it was given, one
// taller than that would lie under the controls below it and past its panel's end, its last
// lines out of reach whatever scrolls the panel. Two ways keep every line in reach:

// The controls of the panel below its sheet keep their distance to the sheet's bottom, and the
// panel grows with them; a sheet shorter than it was laid out for leaves the panel as it was. A
// panel of a fixed height (in a layout) takes its new height as fixed; any other is resized,
// and then told (panelResized) so that its owner can stack its panels again. Called once the
// panel holds all its controls; the sheet's OnResize is taken for it.
void FollowSheetHeight(QWidget* panel, TKXSheet* sheet, std::function<void()> panelResized = {});

// The sheet goes into a place of its own at the geometry, in the sheet's parent, that scrolls
// it: the controls around keep their places, and the last lines can be scrolled into view.
// Answers the place, named after the sheet with "Place" appended.
QScrollArea* PlaceSheetInScrollArea(TKXSheet* sheet, const QRect& geometry);

// The width of such a place that shows the sheet's columns whole beside its vertical scroll
// bar, and at least the given width.
int ScrollPlaceWidth(TKXSheet& sheet, int atLeast = 0);
