/*
 * Lets the user edit phrases by context: a list picks the context and a text box shows its
 * phrases, one to a line. Selecting a row fills the box from phrases_; leaving the box, changing
 * the selection or pressing OK puts the lines back. shownRow_ remembers which row the box was
 * filled for, so lines are stored under their own context even after the selection has moved.
 * Nothing is written before OK calls Commit.
 */
#include "EditorKontextu.h"

#include "core/errors/KXException.h"
#include "framework/document/KXAppStatus.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/TextBoxes.h"
#include "report/contexts/ContextPhraseFile.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFEditorKontextu* WEditorKontextu = nullptr;

namespace {

std::vector<AnsiString> PhraseEditLines(const QPlainTextEdit* edit) {
  std::vector<AnsiString> lines;
  // Splitting an empty text would give one empty phrase; an empty box has to mean no phrases.
  if (edit->document()->isEmpty()) return lines;
  for (const QString& line : edit->toPlainText().split(QChar('\n'))) lines.push_back(QStringToAnsi(line));
  return lines;
}

QString PhraseEditText(const std::vector<AnsiString>& phrases) {
  QStringList lines;
  for (const AnsiString& phrase : phrases) lines.append(AnsiToQString(phrase));
  // No line break follows the last phrase, so two phrases come back from PhraseEditLines as two
  // and not three.
  return lines.join(QChar('\n'));
}

}  // namespace

TFEditorKontextu::TFEditorKontextu(QWidget* owner) : TKXForm(owner), phrases_(std::make_unique<TContextPhraseFile>()) {
  setObjectName("FEditorKontextu");
  setWindowTitle(AnsiToQString("Editor kontextových nabídek"_cp));
  WEditorKontextu = this;

  KontextyGroup = new QGroupBox(AnsiToQString(" Kontexty "), this);
  KXListBox1 = new QListWidget(KontextyGroup);
  KXListBox1->setObjectName("KXListBox1");
  (new QVBoxLayout(KontextyGroup))->addWidget(KXListBox1);

  TextyGroup = new QGroupBox(AnsiToQString(" Texty "), this);
  Memo1 = new TMemo(TextyGroup);
  Memo1->setObjectName("Memo1");
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setEnabled(false);
  Memo1->installEventFilter(this);
  (new QVBoxLayout(TextyGroup))->addWidget(Memo1);

  KXButton1 = new QPushButton("OK", this);
  KXButton1->setObjectName("KXButton1");
  KXButton2 = new QPushButton(AnsiToQString("Zrušit"_cp), this);
  KXButton2->setObjectName("KXButton2");

  auto* groups = new QHBoxLayout;
  groups->addWidget(KontextyGroup, 2);
  groups->addWidget(TextyGroup, 5);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(KXButton1);
  buttons->addWidget(KXButton2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(groups);
  layout->addLayout(buttons);
  resize(640, 420);

  connect(KXListBox1, &QListWidget::itemSelectionChanged, this, &TFEditorKontextu::SelectionChanged);
  connect(KXButton1, &QPushButton::clicked, this, &TFEditorKontextu::KXButton1Click);
  connect(KXButton2, &QPushButton::clicked, this, &TFEditorKontextu::KXButton2Click);
  OnClose = [this](TKXForm*, TCloseAction&) { FormClose(); };

  // The signals are connected and the box exists by now, so selecting row 0 fills the box through
  // SelectionChanged.
  for (const AnsiString& context : TContextPhraseFile::Contexts()) KXListBox1->addItem(AnsiToQString(context));
  if (KXListBox1->count() > 0) KXListBox1->setCurrentRow(0);
  Loaded();
}

// Covers a window deleted without having been closed.
TFEditorKontextu::~TFEditorKontextu() { FormClose(); }

bool TFEditorKontextu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Memo1 && event->type() == QEvent::FocusOut) Memo1Exit();
  return TKXForm::eventFilter(watched, event);
}

void TFEditorKontextu::SelectionChanged() {
  // Lines typed and not yet stored belong to the context the edit was filled for, however the
  // list moved on.
  if (Memo1->document()->isModified()) Memo1Exit();
  if (KXListBox1->selectedItems().isEmpty()) {
    KXListBox1Unselect();
  } else {
    KXListBox1Select();
  }
}

void TFEditorKontextu::KXListBox1Select() {
  shownRow_ = KXListBox1->currentRow();
  const AnsiString context = QStringToAnsi(KXListBox1->item(shownRow_)->text());
  // setPlainText also clears the document's modified flag, so freshly shown phrases do not count
  // as typed.
  Memo1->setPlainText(PhraseEditText(phrases_->Phrases(context)));
  Memo1->setEnabled(true);
}

void TFEditorKontextu::KXListBox1Unselect() {
  shownRow_ = -1;
  Memo1->clear();
  Memo1->setEnabled(false);
}

void TFEditorKontextu::Memo1Exit() {
  // phrases_ is null once OK has committed; the box may still lose focus while the window closes.
  if (shownRow_ < 0 || !phrases_) return;
  Memo1->setEnabled(true);
  phrases_->SetPhrases(QStringToAnsi(KXListBox1->item(shownRow_)->text()), PhraseEditLines(Memo1));
  // Without this the next change of selection would store the same lines again.
  Memo1->document()->setModified(false);
}

void TFEditorKontextu::KXButton1Click() {
  // Takes in the lines of the box even if it has not lost focus yet.
  Memo1Exit();
  try {
    phrases_->Commit();
  } catch (const Exception& error) {
    // The edits stay in the window, so that the user may try again or cancel.
    ShowMessageBox(error.Message(), "Chyba"_cp, MB_ICONERROR);
    return;
  }
  // Dropped before closing, so that a late Memo1Exit finds nothing to change.
  phrases_.reset();
  close();
}

void TFEditorKontextu::KXButton2Click() { close(); }

void TFEditorKontextu::FormClose() {
  // The test keeps an older window from clearing the pointer to a newer one.
  if (WEditorKontextu == this) WEditorKontextu = nullptr;
  if (KXLBasedApplication) KXLBasedApplication->DeletePopupWnd(this);
}

TFEditorKontextu* ShowEditorKontextu(QWidget* owner) {
  if (!WEditorKontextu) {
    // The constructor sets WEditorKontextu, which is why the lines below can use it without an
    // assignment here.
    auto* editor = new TFEditorKontextu(owner);
    // Makes it a window of its own although it has an owner.
    editor->setWindowFlag(Qt::Window);
    if (KXLBasedApplication) KXLBasedApplication->InsertPopupWnd(editor);
  }
  WEditorKontextu->show();
  WEditorKontextu->raise();
  WEditorKontextu->activateWindow();
  return WEditorKontextu;
}
