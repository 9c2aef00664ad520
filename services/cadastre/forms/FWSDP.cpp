/*
 * Orders an extract of a title deed from the cadastre module, waits until it is ready, has the
 * user accept the price and downloads it into the caller's streams. An order goes from
 * OrderButtonClick through PollReportState, which repeats by a timer, to PriceAccepted and
 * Download. The dialog ends with 1 after a full download and 2 when the user gives up; a failure
 * shows a message and leaves it open for another order. The caller has to give the data object and
 * the streams before ordering. waiting_ tells whether an order is under way, and polling_ whether
 * a question is out.
 */
#include "services/cadastre/forms/FWSDP.h"

#include "services/cadastre/Katastr.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QTimer>

#include <cmath>
#include <cstdio>

namespace {

constexpr int kWsdpDialogWidth = 460;
constexpr int kWsdpDialogHeight = 176;
constexpr int kWsdpLabelLeft = 12;
constexpr int kWsdpFieldLeft = 200;
// How often the service is asked whether the extract is ready.
constexpr int kWsdpPollMilliseconds = 2000;

// Processed and charged both lead on to the price and the download; without a state the order
// fails.
enum : char { kReportProcessed = 3, kReportCharged = 6, kReportNoState = 8 };
// These values serve twice: as the stored "Format" and as the format passed to OrderLvReport.
enum : std::uint8_t { kOrderXml = 0, kOrderPdfWithXml = 2 };

const SelItem kWsdpFormats[] = {
    {kOrderXml, "XML", nullptr, kSelItemNoImage},
    {kOrderPdfWithXml, "PDF s připojeným XML"_cp, nullptr, kSelItemNoImage},
    kSelItemEndRow,
};

// What the service answers for a report it will never finish.
const char* WsdpStateText(char state) {
  // The empty text means that the report may still be finished, and PollReportState decides by it:
  // state 5 has a text and ends the waiting, while state 1 has none and is asked about again.
  switch (state) {
    case 4: return "chyba při vytváření"_cp;
    case 5: return "chyba při zpracování"_cp;
    case 7: return "zrušen"_cp;
    default: return "";
  }
}

TKXLabel* WsdpLabelAt(QWidget* parent, const char* name, const char* text, int top, int width = 180) {
  auto* label = new TKXLabel(parent);
  label->setObjectName(name);
  label->SetText(text);
  label->setGeometry(kWsdpLabelLeft, top + 2, width, 18);
  return label;
}

TKXIntEdit* WsdpNumberAt(QWidget* parent, const char* name, const char* reference, int top) {
  auto* edit = new TKXIntEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->IntType = itDWord;
  // Lets the field stay empty; InputComplete then finds kEmptyDword and asks for the number.
  edit->allowedNaN = true;
  // Codes and deed numbers are read digit by digit, never in groups of thousands.
  edit->UseNrSeparator = false;
  edit->setGeometry(kWsdpFieldLeft, top, 120, 22);
  return edit;
}

TKXButton* WsdpButtonAt(QWidget* parent, const char* name, const char* caption, int left, int width) {
  auto* button = new TKXButton(parent);
  button->setObjectName(name);
  button->SetCaption(caption);
  button->setGeometry(left, kWsdpDialogHeight - 38, width, 26);
  return button;
}

// Gives two decimals with a decimal comma: 1234.5 becomes "1234,50". Where the C locale already
// writes a comma, no point is found and the text stays as it is.
AnsiString WsdpPriceText(double price) {
  char text[48];
  std::snprintf(text, sizeof text, "%.2f", price);
  AnsiString shown = text;
  if (const std::size_t point = shown.find('.'); point != AnsiString::npos) shown[point] = ',';
  return shown;
}

}  // namespace

TFWSDP::TFWSDP(QWidget* owner) : TKXForm(owner) {
  setObjectName("FWSDP");
  setWindowTitle(AnsiToQString("Objednání výpisu z katastru nemovitostí"_cp));
  setFixedSize(kWsdpDialogWidth, kWsdpDialogHeight);
  BuildControls();
  Loaded();
}

void TFWSDP::BuildControls() {
  KULabel = WsdpLabelAt(this, "KULabel", "Kód katastrálního území:"_cp, 14);
  KUEdit = WsdpNumberAt(this, "KUEdit", "KU code", 14);
  LVLabel = WsdpLabelAt(this, "LVLabel", "List vlastnictví:"_cp, 42);
  LVEdit = WsdpNumberAt(this, "LVEdit", "LV", 42);
  FormatLabel = WsdpLabelAt(this, "FormatLabel", "Formát výpisu:"_cp, 70);
  FormatSelection = new TKXSelection(this);
  FormatSelection->setObjectName("FormatSelection");
  FormatSelection->Reference = "Format";
  FormatSelection->IntType = TKXSelection::itByte;
  FormatSelection->AutoWidth = false;
  FormatSelection->setGeometry(kWsdpFieldLeft, 70, 240, 22);
  FormatSelection->SetParams(kWsdpFormats);
  StatusLabel = WsdpLabelAt(this, "StatusLabel", "", 102, kWsdpDialogWidth - 2 * kWsdpLabelLeft);
  OrderButton = WsdpButtonAt(this, "OrderButton", "Objednat výpis"_cp, kWsdpDialogWidth - 232, 120);
  StornoButton = WsdpButtonAt(this, "StornoButton", "Storno", kWsdpDialogWidth - 104, 92);
  OrderButton->OnClick = [this](TKXWinControl*) { OrderButtonClick(); };
  StornoButton->OnClick = [this](TKXWinControl*) { StornoButtonClick(); };
  PollTimer = new QTimer(this);
  PollTimer->setInterval(kWsdpPollMilliseconds);
  // The next question goes out only after the answer to the last one: an exchange waits in the
  // event loop, where a running timer would start another.
  PollTimer->setSingleShot(true);
  connect(PollTimer, &QTimer::timeout, this, [this] { PollReportState(); });
}

// The streams are only borrowed and must live until the dialog has ended. The PDF stream is needed
// only for the format with PDF.
void TFWSDP::SetOutputStreams(TMemoryStream* xml, TMemoryStream* pdf) {
  xmlStream_ = xml;
  pdfStream_ = pdf;
}

// Needs a data object, which OrderButtonClick checks before the call. Zero counts as missing, just
// like an empty field, and only the first missing value is reported.
bool TFWSDP::InputComplete() {
  TKXDataObject& data = *GetDataObject();
  const std::uint32_t area = data.GetDword("KU code");
  if (area == kEmptyDword || area == 0) {
    ShowMessageBox("Chybí zadaný kód katastrálního území!"_cp, "Upozornění"_cp, MB_ICONWARNING);
    return false;
  }
  const std::uint32_t deed = data.GetDword("LV");
  if (deed == kEmptyDword || deed == 0) {
    ShowMessageBox("Chybí zadané číslo listu vlastnictví!"_cp, "Upozornění"_cp, MB_ICONWARNING);
    return false;
  }
  return true;
}

// Locks the input while an order is under way, so it cannot change or be sent twice. StornoButton
// is left out of the list on purpose of use: it must work during the waiting.
void TFWSDP::ShowWaiting(bool waiting) {
  for (QWidget* control : {static_cast<QWidget*>(KUEdit), static_cast<QWidget*>(LVEdit),
                           static_cast<QWidget*>(FormatSelection), static_cast<QWidget*>(OrderButton)})
    control->setEnabled(!waiting);
  StatusLabel->SetText(waiting ? AnsiString("Výpis se připravuje, čekejte prosím ..."_cp) : AnsiString());
  waiting_ = waiting;
  if (!waiting) PollTimer->stop();
}

void TFWSDP::Fail(const AnsiString& text, const AnsiString& reason) {
  // Comes before the message box, which handles events while it is open: the timer must not ask
  // again behind it.
  ShowWaiting(false);
  ShowMessageBox(reason.empty() ? text : text + "\r\n\r\n" + reason, "Upozornění"_cp, MB_ICONWARNING);
}

// Both identifiers are needed to go on, even for plain XML, since the state is asked by one and
// the XML fetched by the other.
void TFWSDP::OrderButtonClick() {
  if (!CommitActiveEdit(this)) return;
  if (!GetDataObject() || !InputComplete()) return;
  TFKatastr* module = FKatastr();
  if (!module) {
    Fail("Služba dálkového přístupu do katastru nemovitostí není dostupná."_cp, "");
    return;
  }
  TKXDataObject& data = *GetDataObject();
  withPdf_ = data.GetByte("Format") == kOrderPdfWithXml;
  AnsiString message;
  // Cleared so that the identifier of an earlier order cannot pass for one of this order.
  xmlReportId_ = TKXString();
  reportId_ = module->OrderLvReport(int(data.GetDword("KU code")), int(data.GetDword("LV")),
                                    char(withPdf_ ? kOrderPdfWithXml : kOrderXml), message, &xmlReportId_);
  if (reportId_.IsEmpty() || xmlReportId_.IsEmpty()) {
    Fail("Výpis z katastru nemovitostí se nepodařilo objednat."_cp, message);
    return;
  }
  ShowWaiting(true);
  // The first question goes out at once; the timer is used only if the extract is not ready yet.
  PollReportState();
}

// Asks once and then either goes on, fails, or starts the timer for the next question.
void TFWSDP::PollReportState() {
  TFKatastr* module = FKatastr();
  if (!waiting_ || polling_ || !module) return;
  AnsiString message;
  // ReportState handles events while it waits, so this method could be entered again; the flag
  // turns that call away.
  polling_ = true;
  const char state = module->ReportState(message, reportId_);
  polling_ = false;
  // Storno may have been pressed during the exchange. The answer is then dropped, as the dialog is
  // already ending.
  if (!waiting_) return;
  if (state == kReportProcessed || state == kReportCharged) {
    ShowWaiting(false);
    if (!PriceAccepted()) {
      EndModal(2);
      return;
    }
    Download();
  } else if (state == kReportNoState) {
    Fail("Stav objednaného výpisu se nepodařilo zjistit."_cp, message);
  } else if (*WsdpStateText(state)) {
    Fail(AnsiString("Katastr nemovitostí výpis nevytvořil, stav výpisu: "_cp) + WsdpStateText(state) + ".", "");
  } else {
    PollTimer->start();
  }
}

// A price of NaN means that it could not be learned; the user is then asked without a number. The
// module is used without a test because PollReportState has just made it.
bool TFWSDP::PriceAccepted() {
  AnsiString message;
  const double price = FKatastr()->ReportPrice(message, reportId_);
  const AnsiString question = std::isnan(price)
                                  ? AnsiString("Cenu výpisu se nepodařilo zjistit. Chcete výpis přesto stáhnout?"_cp)
                                  : "Výpis je připraven, jeho cena je "_cp + WsdpPriceText(price) +
                                        " Kč. Chcete výpis stáhnout?"_cp;
  return ShowMessageBox(question, "Dotaz", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The XML comes first and is always required. With XML only, the second condition is met as soon
// as the XML is there; with PDF, the other report must be fetched as well. A missing stream counts
// as a failed download.
void TFWSDP::Download() {
  TFKatastr* module = FKatastr();
  AnsiString message;
  const bool xmlFetched = xmlStream_ && module->FetchReport(xmlStream_, message, xmlReportId_);
  const bool pdfFetched = xmlFetched && (!withPdf_ || (pdfStream_ && module->FetchReport(pdfStream_, message, reportId_)));
  if (!pdfFetched) {
    Fail("Výpis z katastru nemovitostí se nepodařilo stáhnout."_cp, message);
    return;
  }
  EndModal(1);
}

void TFWSDP::StornoButtonClick() {
  // Clears waiting_ and stops the timer, so an answer still on its way is ignored by
  // PollReportState.
  ShowWaiting(false);
  EndModal(2);
}
