#pragma once

#include <QDialog>
#include <QPointer>

class QCalendarWidget;
class QPushButton;
class TKXDateTime;
class TKXStringEdit;

// The calendar tool window "Kalendář": shows a month with the given date chosen; with a
// target edit it offers to transfer the chosen date into it (as d.m.yyyy), stored at once.
class TFKalendar : public QDialog {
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

 private:
  QPointer<TKXStringEdit> target_;
};
