#pragma once

#include "core/time/KXDateTime.h"
#include "platform/rtl/text/AnsiString.h"

#include <QDialog>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Asks for the exchange rate of a foreign currency before amounts in it are converted to
// crowns: fills in the rate and date of the central bank's daily list, lets the user correct
// both and hands back the rate, its date and where the rate came from.
class TFCurrencyExchange : public QDialog {
  Q_OBJECT

 public:
  // RateSource: the currency was not in the list, taken from the list, edited by the user.
  enum : std::uint8_t { rsNone = 0, rsList = 1, rsEdited = 2 };

  explicit TFCurrencyExchange(QWidget* parent = nullptr);

  // Fetches the central bank's list and fills the form for the currency code. A download
  // error reaches the caller.
  void DownloadCnbRates(const AnsiString& code);
  // Fills the form from a list the bank sent (UTF-8).
  void FillFromCnbList(const std::string& utf8, const AnsiString& code);

  // Reads the rate (decimal comma) and the date and closes with OK; a rate or date that does
  // not read, or a date after today, is refused with a message and the form stays open.
  void KXButton1Click();
  // Accepts a date that reads and is not after today; otherwise shows why and refuses.
  bool KXStringEdit2Validate();

  // Czech crowns for the list's amount of the currency; NaN until OK.
  double Rate;
  TKXDateTime RateDate;
  std::uint8_t RateSource = rsNone;

  QLineEdit* KXStringEdit1;
  QLineEdit* KXDoubleEdit1;
  QLabel* KXLabel5;
  QLineEdit* KXStringEdit2;
  QPlainTextEdit* KXMemo1;
  QPushButton* KXButton1;
};
