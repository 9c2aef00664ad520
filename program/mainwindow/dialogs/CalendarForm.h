#pragma once

#include "framework/controls/KXForm.h"

#include <QPointer>

class QCalendarWidget;
class QPushButton;
class TKXDateTime;
class TKXStringEdit;

// The calendar tool window "Kalendář": shows a month with the given date chosen; with a
// target edit it offers to transfer the chosen date into it (as d.m.yyyy), stored at once,
// which ends its modal run. The program keeps it: closing hides it.
class TFKalendar : public TKXForm {
  Q_OBJECT

 public:
  explicit TFKalendar(QWidget* parent = nullptr);

  void SetDate(const TKXDateTime& date);
  TKXDateTime Date() const;
  // Null: the transfer is not offered.
  void SetTargetEdit(TKXStringEdit* edit);
  void PrenestClick();

  QCalendarWidget* Calendar;
  QPushButton* PrenestButton;
  QPushButton* ZavritButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPointer<TKXStringEdit> target_;
};
