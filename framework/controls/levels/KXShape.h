#pragma once

#include "framework/controls/KXComponent.h"
#include "framework/document/KXColor.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

enum TShapeType : std::uint8_t { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };
enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum TBrushStyle : std::uint8_t { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
enum TScalingFlag : std::uint8_t { sfLeft = 1, sfTop = 2, sfWidth = 4, sfHeight = 8, sfFont = 16 };

// A shape (separator bars, colour legends) whose pen and brush can be shared by a group of up
// to ten shapes and changed for the whole group at once.
class TKXShape : public QWidget, public TKXComponent {
  Q_OBJECT

 public:
  static constexpr int kGroups = 10;

  explicit TKXShape(QWidget* parent = nullptr);
  ~TKXShape() override;

  // Joins the group (a number above 9 joins group 9; a negative one none) and takes its pen
  // and brush.
  void SetShapeGroup(int group);
  int GetGroup() const { return group_; }
  // To be called once the shape is made, with Group set.
  void Loaded();
  // Scales the bounds only; the font keeps its size.
  void ChangeScale(int numerator, int denominator);

  static void ChangePenColor(int group, TColor color);
  static void ChangePenStyle(int group, TPenStyle style);
  static void ChangeBrushColor(int group, TColor color);
  static void ChangeBrushStyle(int group, TBrushStyle style);
  // The shapes that exist now.
  static const std::vector<TKXShape*>& ShapeList();

  TShapeType Shape = stRectangle;
  TColor PenColor = 0;
  TPenStyle PenStyle = psSolid;
  TColor BrushColor = 0xFFFFFF;
  TBrushStyle BrushStyle = bsSolid;
  std::uint8_t ScalingFlags = sfLeft | sfTop | sfWidth | sfHeight | sfFont;
  int Group = -1;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void TakeGroupLook();

  int group_ = -1;
};
