/*
 * Paints simple outlined and filled figures whose pen and brush can be steered by group. Two lists
 * shared by the whole program carry this: a table of looks for each group and a register of the
 * living shapes. A change to a group is written to the table and then copied into the registered
 * members, so shapes that join later take the same look from the table. Painting reads just the
 * shape's own fields, which joining a group overwrites.
 */
#include "KXShape.h"

#include "framework/controls/KXQtColor.h"

#include <QPainter>

#include <algorithm>

namespace {

// The empty braces zero the tables, so a group that was never changed hands out colour 0 with a
// solid pen and a solid brush, replacing even a shape's white default brush.
struct GroupLooks {
  std::array<TColor, TKXShape::kGroups> penColor{};
  std::array<TPenStyle, TKXShape::kGroups> penStyle{};
  std::array<TColor, TKXShape::kGroups> brushColor{};
  std::array<TBrushStyle, TKXShape::kGroups> brushStyle{};
};

GroupLooks& Looks() {
  static GroupLooks looks;
  return looks;
}

std::vector<TKXShape*>& Shapes() {
  static std::vector<TKXShape*> shapes;
  return shapes;
}

Qt::PenStyle QtPenStyle(TPenStyle style) {
  switch (style) {
    case psSolid: return Qt::SolidLine;
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: break;
  }
  return Qt::NoPen;
}

Qt::BrushStyle QtBrushStyle(TBrushStyle style) {
  switch (style) {
    case bsSolid: return Qt::SolidPattern;
    case bsClear: return Qt::NoBrush;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
  }
  return Qt::NoBrush;
}

// A group number within the tables; -1 for none.
int GroupIndex(int group) { return group < 0 ? -1 : std::min(group, TKXShape::kGroups - 1); }

// The group is clamped as in SetShapeGroup, so a change to group 12 reaches the shapes in group 9.
// The change must not create or destroy shapes, since that would alter the list during the loop.
template <typename Change>
void ChangeGroup(int group, Change change) {
  const int index = GroupIndex(group);
  if (index < 0) return;
  for (TKXShape* shape : Shapes()) {
    if (shape->GetGroup() == index) {
      change(*shape);
      shape->update();
    }
  }
}

}  // namespace

TKXShape::TKXShape(QWidget* parent) : QWidget(parent) {
  resize(65, 65);
  Shapes().push_back(this);
}

// Leaving the register keeps ChangeGroup from reaching a destroyed shape.
TKXShape::~TKXShape() { std::erase(Shapes(), this); }

const std::vector<TKXShape*>& TKXShape::ShapeList() { return Shapes(); }

void TKXShape::TakeGroupLook() {
  if (group_ < 0) return;
  const GroupLooks& looks = Looks();
  PenColor = looks.penColor[std::size_t(group_)];
  PenStyle = looks.penStyle[std::size_t(group_)];
  BrushColor = looks.brushColor[std::size_t(group_)];
  BrushStyle = looks.brushStyle[std::size_t(group_)];
  update();
}

void TKXShape::SetShapeGroup(int group) {
  // The clamped number goes back to Group too, so both fields agree: 12 becomes 9 and -5 becomes
  // -1. A shape that leaves its group this way keeps the look it had.
  group_ = GroupIndex(group);
  Group = group_;
  TakeGroupLook();
}

void TKXShape::Loaded() { SetShapeGroup(Group); }

void TKXShape::ChangeScale(int numerator, int denominator) {
  if (denominator == 0) return;
  const QRect r = geometry();
  // Integer division drops fractions, so scaling back may not restore the size: a width of 65
  // scaled by 3/2 gives 97, and that by 2/3 gives 64.
  setGeometry(r.left() * numerator / denominator, r.top() * numerator / denominator, r.width() * numerator / denominator,
              r.height() * numerator / denominator);
}

void TKXShape::ChangePenColor(int group, TColor color) {
  // A negative group is turned away here, before its index would be converted to an unsigned one.
  if (GroupIndex(group) < 0) return;
  Looks().penColor[std::size_t(GroupIndex(group))] = color;
  ChangeGroup(group, [color](TKXShape& shape) { shape.PenColor = color; });
}

void TKXShape::ChangePenStyle(int group, TPenStyle style) {
  if (GroupIndex(group) < 0) return;
  Looks().penStyle[std::size_t(GroupIndex(group))] = style;
  ChangeGroup(group, [style](TKXShape& shape) { shape.PenStyle = style; });
}

void TKXShape::ChangeBrushColor(int group, TColor color) {
  if (GroupIndex(group) < 0) return;
  Looks().brushColor[std::size_t(GroupIndex(group))] = color;
  ChangeGroup(group, [color](TKXShape& shape) { shape.BrushColor = color; });
}

void TKXShape::ChangeBrushStyle(int group, TBrushStyle style) {
  if (GroupIndex(group) < 0) return;
  Looks().brushStyle[std::size_t(GroupIndex(group))] = style;
  ChangeGroup(group, [style](TKXShape& shape) { shape.BrushStyle = style; });
}

void TKXShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(ToQColor(PenColor), 1, QtPenStyle(PenStyle)));
  painter.setBrush(QBrush(ToQColor(BrushColor), QtBrushStyle(BrushStyle)));
  // Qt draws a one pixel outline one pixel beyond the rectangle's width and height, so the area is
  // shrunk to keep the right and bottom edges visible.
  QRect area = rect().adjusted(0, 0, -1, -1);
  if (Shape == stSquare || Shape == stRoundSquare || Shape == stCircle) {
    // The largest centred square: an area of 100 by 40 gives side 40 and moves the left edge by
    // 30.
    const int side = std::min(area.width(), area.height());
    area = QRect(area.left() + (area.width() - side) / 2, area.top() + (area.height() - side) / 2, side, side);
  }
  switch (Shape) {
    case stRectangle:
    case stSquare: painter.drawRect(area); break;
    case stRoundRect:
    case stRoundSquare: {
      const int radius = std::min(area.width(), area.height()) / 4;
      painter.drawRoundedRect(area, radius, radius);
      break;
    }
    case stEllipse:
    case stCircle: painter.drawEllipse(area); break;
  }
}
