/*
 * Shows a calendar from which a date can be carried into an edit field. A caller sets the date and
 * the target before showing the window; the transfer then writes the text into the target and ends
 * the modal run. Without a target the window is a plain calendar, with the transfer button hidden.
 */
#include "CalendarForm.h"

#include "framework/controls/edits/EnteredText.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "core/time/KXDateTime.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

TFKalendar::TFKalendar(QWidget* parent) : TKXForm(parent) {
  setObjectName("FKalendar");
  setWindowTitle(AnsiToQString("Kalendář"_cp));
  Calendar = new QCalendarWidget(this);
  Calendar->setObjectName("Calendar");
  Calendar->setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  Calendar->setFirstDayOfWeek(Qt::Monday);
  Calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  PrenestButton = new QPushButton(AnsiToQString("Přenést datum"_cp), this);
  PrenestButton->setObjectName("PrenestButton");
  ZavritButton = new QPushButton(AnsiToQString("Zavřít"_cp), this);
  ZavritButton->setObjectName("ZavritButton");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(PrenestButton);
  buttons->addWidget(ZavritButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Calendar);
  layout->addLayout(buttons);
  // Ties the window to the size its layout asks for, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(PrenestButton, &QPushButton::clicked, this, &TFKalendar::PrenestClick);
  // Qt emits activated on a double click or Enter on a day, which here works as a shortcut for the
  // transfer button.
  connect(Calendar, &QCalendarWidget::activated, this, [this] {
    if (target_) PrenestClick();
  });
  connect(ZavritButton, &QPushButton::clicked, this, &QWidget::close);
  // Hiding rather than destroying keeps the form for the next showing.
  OnClose = [](TKXForm*, TCloseAction& action) { action = caHide; };
  // Starts without a target, so the transfer button stays hidden until one is set.
  SetTargetEdit(nullptr);
}

void TFKalendar::SetDate(const TKXDateTime& date) {
  const TKXDate day = date.DecodeDate();
  Calendar->setSelectedDate(QDate(day.year, day.month, day.day));
}

TKXDateTime TFKalendar::Date() const {
  const QDate chosen = Calendar->selectedDate();
  TKXDateTime date;
  date.EncodeDate(std::uint16_t(chosen.year()), std::uint8_t(chosen.month()), std::uint8_t(chosen.day()));
  return date;
}

void TFKalendar::SetTargetEdit(TKXStringEdit* edit) {
  // The QPointer turns null by itself when the edit is destroyed, so a closed form's field is not
  // written to.
  target_ = edit;
  PrenestButton->setVisible(edit != nullptr);
}

void TFKalendar::PrenestClick() {
  if (!target_) return;
  // The text is entered before the modal run ends, so the caller finds the target already filled
  // in.
  EnterTextAsTyped(*target_, AnsiString(Date().DateToString(edfDot).c_str()));
  EndModal(1);
}

// Escape closes the window as "Zavřít" does.
void TFKalendar::keyPressEvent(QKeyEvent* event) {
  // Handled here and not passed on, so Escape takes the same closing path as the button, including
  // OnClose.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  TKXForm::keyPressEvent(event);
}
