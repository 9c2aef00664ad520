#pragma once

#include "framework/controls/KXComponent.h"

#include <QPointer>
#include <QWidget>

// A splitter bar between a control aligned to an edge and the rest of its parent: dragging it
// resizes that control. A click that finds no control to resize is ignored without an error.
class TKXSplitterDLL : public QWidget, public TKXComponent {
  Q_OBJECT

 public:
  explicit TKXSplitterDLL(QWidget* parent = nullptr);

  // The sibling aligned to the same edge that touches the bar; null when there is none.
  QWidget* FindControl() const;
  int MinSize = 30;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool Horizontal() const { return Align == alTop || Align == alBottom; }

  QPointer<QWidget> control_;
  int startPosition_ = 0;
  int startSize_ = 0;
};
