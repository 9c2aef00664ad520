/*
 * Builds the currency dialog in code, fills it from the central bank's list and checks the input
 * when the button is clicked. A downloaded list and one handed in as text both pass through
 * FillFromCnbList, which marks the source as rsList; typing in the rate or date then turns it into
 * rsEdited. The results are meant to be read after the dialog closes with OK.
 */
#include "program/startup/forms/CurrencyExchangeForm.h"

#include "platform/net/HttpsClient.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/NumberFormat.h"
#include "program/startup/CnbRates.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <limits>

namespace {

QLineEdit* MakeEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  KeepWithin(edit);
  edit->setObjectName(name);
  return edit;
}

}  // namespace

// NaN marks that no rate was accepted yet. It compares unequal even to itself, so test it with
// std::isnan.
TFCurrencyExchange::TFCurrencyExchange(QWidget* parent)
    : QDialog(parent), Rate(std::numeric_limits<double>::quiet_NaN()) {
  setObjectName("FCurrencyExchange");
  setWindowTitle(AnsiToQString("Konverze měn"_cp));
  setMinimumWidth(460);
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(AnsiToQString("Načítané údaje jsou uvedeny v cizí měně "_cp), this), 0, 0, 1, 3);
  layout->addWidget(new QLabel(AnsiToQString("Měna:"_cp), this), 1, 0);
  layout->addWidget(KXStringEdit1 = MakeEdit(this, "KXStringEdit1"), 1, 1, 1, 2);
  layout->addWidget(new QLabel("Kurz:", this), 2, 0);
  layout->addWidget(KXDoubleEdit1 = MakeEdit(this, "KXDoubleEdit1"), 2, 1);
  // This text stands until a list entry replaces it with its own unit.
  KXLabel5 = new QLabel("CZK/EUR", this);
  KXLabel5->setObjectName("KXLabel5");
  layout->addWidget(KXLabel5, 2, 2);
  layout->addWidget(new QLabel("Datum:", this), 3, 0);
  layout->addWidget(KXStringEdit2 = MakeEdit(this, "KXStringEdit2"), 3, 1, 1, 2);
  KXMemo1 = new QPlainTextEdit(this);
  KXMemo1->setObjectName("KXMemo1");
  KXMemo1->setReadOnly(true);
  for (const char* line : {"Načítané údaje budou převedeny zadaným kurzem. "_cp,
                           "Zobrazený údaj je aktuální devizový kurz dle České národní banky."_cp,
                           "Zobrazený kurz je možno v případě potřeby ručně upravit."_cp})
    KXMemo1->appendPlainText(AnsiToQString(line));
  KXMemo1->setFixedHeight(90);
  layout->addWidget(KXMemo1, 4, 0, 1, 3);
  KXButton1 = new QPushButton(AnsiToQString("Provést konverzi na české koruny"_cp), this);
  KXButton1->setObjectName("KXButton1");
  layout->addWidget(KXButton1, 5, 0, 1, 3);
  connect(KXButton1, &QPushButton::clicked, this, [this] { KXButton1Click(); });
  // Only what the user types counts as an edit, not what the list fills in.
  connect(KXDoubleEdit1, &QLineEdit::textEdited, this, [this] { RateSource = rsEdited; });
  connect(KXStringEdit2, &QLineEdit::textEdited, this, [this] { RateSource = rsEdited; });
}

void TFCurrencyExchange::DownloadCnbRates(const AnsiString& code) {
  HttpsRequest request;
  request.url = CnbRatesAddress();
  // Limits the answer to 1 MiB, 1048576 bytes.
  request.maxBytes = 1024 * 1024;
  // An exception from the download leaves before any field or RateSource is touched.
  FillFromCnbList(Https()->Get(request), code);
}

void TFCurrencyExchange::FillFromCnbList(const std::string& utf8, const AnsiString& code) {
  const CnbRateList list = ParseCnbRates(utf8);
  const std::optional<CnbRate> rate = FindCnbRate(list, code);
  // A code missing from the list changes nothing: a fresh form keeps its empty fields and rsNone,
  // a filled one its earlier values.
  if (!rate) return;
  RateSource = rsList;
  KXStringEdit1->setText(AnsiToQString(rate->code + " - " + rate->currency));
  KXStringEdit2->setText(AnsiToQString(list.date));
  KXDoubleEdit1->setText(AnsiToQString(rate->rate));
  // The unit changes together with the rate, because the rate applies to the amount that the list
  // quotes.
  KXLabel5->setText(AnsiToQString(CnbRateUnit(*rate)));
}

bool TFCurrencyExchange::KXStringEdit2Validate() {
  TKXDateTime date;
  if (!date.DateFromString(QStringToAnsi(KXStringEdit2->text()), edfAny)) {
    ShowMessageBox(date.GetErrorText(), "Chyba", MB_OK | MB_ICONERROR);
    return false;
  }
  // Today's date passes; only a later one is refused.
  if (date.GetValue() > Today().GetValue()) {
    ShowMessageBox("Chybně zadané datum. Uvedené datum ještě nenastalo!"_cp, "Chyba", MB_OK | MB_ICONERROR);
    return false;
  }
  // Stored after both checks, so a refused date leaves the former RateDate in place.
  RateDate = date;
  return true;
}

void TFCurrencyExchange::KXButton1Click() {
  double rate = 0;
  // The comma is the decimal sign, so "25,5" gives 25.5. The local variable keeps a text that does
  // not read away from Rate.
  if (!TryStrToFloat(QStringToAnsi(KXDoubleEdit1->text()), rate, TFormatSettings{',', 0})) {
    ShowMessageBox("'"_cp + QStringToAnsi(KXDoubleEdit1->text()) + "' není platné číslo."_cp, "Chyba",
                   MB_OK | MB_ICONERROR);
    return;
  }
  // Checked after the rate, so one click shows at most one message. It also stores RateDate.
  if (!KXStringEdit2Validate()) return;
  // Written once both inputs have passed, so a refusal leaves Rate as it was, NaN on a new form.
  Rate = rate;
  accept();
}
