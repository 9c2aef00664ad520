/*
 * Shows the outcome of an XML export in one reusable dialog with two faces: errors with a single
 * button, or warnings with a question and two buttons. Each face sets its texts and layout, fills
 * the memo and then runs the form modally, and the click handlers leave the modal result. Since
 * the same widgets serve both faces, whatever one of them changes the other has to set back.
 */
#include "XSDEvalForm.h"

#include "framework/controls/KXFormModal.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

TFXSDEval* FXSDEval = nullptr;

namespace {

constexpr int kModalOk = 1;
constexpr int kModalCancel = 2;
constexpr int kButtonTop = 432;
constexpr int kErrorsButtonLeft = 224;
constexpr int kWarningsButtonLeft = 160;

}  // namespace

// The text "a\n\nb\n" gives "a", "", "b" and "", and an empty text gives one empty line, so the
// result is never empty.
std::vector<AnsiString> SplitAtLineFeeds(const AnsiString& text) {
  std::vector<AnsiString> lines;
  std::size_t start = 0;
  for (std::size_t feed = text.find('\n'); feed != AnsiString::npos; feed = text.find('\n', start)) {
    lines.push_back(text.substr(start, feed - start));
    start = feed + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

TFXSDEval::TFXSDEval(QWidget* owner) : TKXForm(owner) {
  setObjectName("FXSDEval");
  setWindowTitle("FXSDEval");
  setFixedSize(536, 468);
  Label1 = new QLabel("Label1", this);
  Label1->setGeometry(8, 8, 520, 40);
  Label1->setWordWrap(true);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setGeometry(8, 52, 520, 344);
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Label2 = new QLabel(AnsiToQString("Chcete odeslat takto vytvořený výstup?"_cp), this);
  Label2->setGeometry(8, 404, 520, 20);
  Button1 = new QPushButton("OK", this);
  Button1->setGeometry(kErrorsButtonLeft, kButtonTop, 88, 26);
  Button1->setDefault(true);
  Button2 = new QPushButton("NE", this);
  // The second button stays at 280 in both faces. The first moves to 160 for warnings and ends at
  // 248, which leaves a gap of 32 between them.
  Button2->setGeometry(kWarningsButtonLeft + 120, kButtonTop, 88, 26);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

TFXSDEval::~TFXSDEval() {
  // Only the instance that the global points to clears it, so destroying another one leaves the
  // global intact.
  if (FXSDEval == this) FXSDEval = nullptr;
}

void TFXSDEval::FillMemo(const AnsiString& text) {
  // The pieces are kept as they were cut, apart from the memo, whose widget may treat line ends in
  // its own way.
  memoLines_ = SplitAtLineFeeds(text);
  QStringList shown;
  for (const AnsiString& line : memoLines_) shown << AnsiToQString(line);
  Memo1->setPlainText(shown.join('\n'));
}

void TFXSDEval::ShowErrors(const AnsiString& text) {
  Label1->setText(AnsiToQString("Následující položky jsou špatně vyplněny nebo chybějící, výstup bude vymazán.\n"_cp));
  setWindowTitle(AnsiToQString("Chybná Data"_cp));
  Button1->move(kErrorsButtonLeft, kButtonTop);
  FillMemo(text.empty() ? AnsiString("Neznáma chyba"_cp) : text);
  Button1->setText("OK");
  Button1->setVisible(true);
  // A previous warning may have left the second button and the question visible.
  Button2->setVisible(false);
  Label2->setVisible(false);
  RunFormModal(*this);
}

void TFXSDEval::ShowWarnings(const AnsiString& text) {
  Label1->setText(AnsiToQString("Výstup do XML byl úspěšně dokončen přesto následující pololožky jsou špatně\r\n"
                                "vyplněny nebo chybějící a tak nebudou součástí vygenerovaného výstupu:"_cp));
  setWindowTitle(AnsiToQString("Varování"_cp));
  FillMemo(text);
  Button1->move(kWarningsButtonLeft, kButtonTop);
  Button1->setText("ANO");
  Button1->setVisible(true);
  Button2->setText("NE");
  Button2->setVisible(true);
  Label2->setVisible(true);
  RunFormModal(*this);
}

// This button is "OK" after errors and "ANO" after warnings, and gives 1 in both cases.
void TFXSDEval::Button1Click() {
  SetModalResult(kModalOk);
  close();
}

void TFXSDEval::Button2Click() {
  SetModalResult(kModalCancel);
  close();
}
