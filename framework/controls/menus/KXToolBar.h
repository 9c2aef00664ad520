#pragma once

#include "framework/controls/KXComponent.h"

#include <QToolBar>

// The tool bar of the program's windows: flat buttons that show no hints.
class TKXToolBar : public QToolBar, public TKXComponent {
  Q_OBJECT

 public:
  static constexpr std::int32_t kTag = 0x20400;

  explicit TKXToolBar(QWidget* parent = nullptr);

  bool ShowHint = false;

 protected:
  void actionEvent(QActionEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};
