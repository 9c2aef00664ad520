#include "RentRollCurrencyForm.h"

#include "appraisal/methods/comparison/forms/RentRollServices.h"
#include "platform/rtl/system/Exception.h"
#include "program/startup/forms/CurrencyExchangeForm.h"

#include <QApplication>

std::optional<TRentRollRate> ConfirmRentRollCurrency(const AnsiString& code) {
  TFCurrencyExchange form(QApplication::activeWindow());
  try {
    form.DownloadCnbRates(code);
  } catch (const Exception&) {
    // Without the bank's list the form stays empty and the appraiser enters the rate.
  }
  if (form.exec() != QDialog::Accepted) return std::nullopt;
  return TRentRollRate{form.Rate, form.RateDate.DecodeDate(), form.RateSource};
}

void InstallRentRollCurrencyForm() { SetRentRollCurrencyConfirm(ConfirmRentRollCurrency); }
