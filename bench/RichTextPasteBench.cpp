// A long plain text from another program pasted into a shown rich-text editor, until the window
// is idle again: 256 KB, 1 MB and 5 MB of a copied document's lines, with the program's spell
// check (hunspell's Czech dictionary) marking the words, as the program pastes. Beside it the
// other changes of a whole long text, paragraph by paragraph: every word checked again, and a
// style given to every character selected. Each should grow with the size of the text and no
// faster. And a key typed into a paragraph of 1 KB and into one of 1 MB, which should cost the
// same.
#include "framework/controls/ControlsStartup.h"
#include "framework/document/FrameworkRegistration.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"
#include "core/classes/KXRegistration.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/speller/Speller.h"
#include "platform/speller/SpellerFolders.h"
#include "platform/wp/styles/WPStyleCollection.h"
#include "report/texts/Spelling.h"

#include "BenchFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Lines of about 100 bytes, as a long report copied whole from a word processor has them.
QString CopiedDocument(std::int64_t bytes) {
  const QString line = QString::fromUtf8(
      "Pozemek parc. č. %1 o výměře 812 m2 je zastavěn rodinným domem, přístupný z veřejné komunikace.\n");
  QString text;
  text.reserve(qsizetype(bytes) + line.size());
  for (int number = 1; text.size() < bytes; ++number) text += line.arg(number);
  return text;
}

// One paragraph of words without a line break, as a text copied from a web page may come.
QString LongParagraph(std::int64_t bytes) {
  const QString words = QString::fromUtf8("Pozemek parc. č. %1 o výměře 812 m2 je zastavěn rodinným domem. ");
  QString text;
  text.reserve(qsizetype(bytes) + words.size());
  for (int number = 1; text.size() < bytes; ++number) text += words.arg(number);
  return text;
}

// The program's word check on every editor made while it lives: hunspell with Debian's Czech
// dictionary, the user's dictionary in a folder of its own.
struct ProgramSpellCheck {
  ProgramSpellCheck() {
    TSpellerFolders folders = DefaultSpellerFolders();
    folders.userFolder = AnsiString(userFolder.Path()) + "/";
    SetSpellerFolders(folders);
    TKXRichText::DefaultSpellCheckWord = [](TKXRichText*, const AnsiString& word, TSpellCheckResult& result) {
      CheckWordSpelling(word, result);
    };
    // The dictionary opens before the clock runs, as it has in a program that has checked a word.
    InitSpellChecker();
  }
  ~ProgramSpellCheck() { TKXRichText::DefaultSpellCheckWord = nullptr; }
  ProgramSpellCheck(const ProgramSpellCheck&) = delete;
  ProgramSpellCheck& operator=(const ProgramSpellCheck&) = delete;

  BenchFolder userFolder;
};

// An editor in a shown window, the way a section frame shows one.
struct ShownEditor {
  ShownEditor() {
    window.resize(900, 700);
    editor = new TKXRichText(&window);
    editor->setGeometry(0, 0, 900, 700);
    window.show();
    QApplication::processEvents();
  }
  // The text is shown and laid out, as a text a user works in is.
  void Show(const QString& text) {
    editor->Clear();
    if (!text.isEmpty()) editor->InsertTextAtCP(QStringToAnsi(text));
    editor->Internal()->document()->idealWidth();
    QApplication::processEvents();
  }

  QWidget window;
  TKXRichText* editor;
};

void BM_PastePlainText(benchmark::State& state) {
  const QString text = CopiedDocument(state.range(0));
  const ProgramSpellCheck spelling;
  ShownEditor shown;
  std::int64_t pastedBlocks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    shown.Show(QString());
    auto* offered = new QMimeData;
    offered->setText(text);
    QApplication::clipboard()->setMimeData(offered);
    QApplication::processEvents();
    state.ResumeTiming();
    shown.editor->PasteFromClipboard();
    QApplication::processEvents();
    shown.editor->Internal()->document()->idealWidth();
    pastedBlocks = shown.editor->Internal()->document()->blockCount();
  }
  if (pastedBlocks < text.count(QLatin1Char('\n'))) state.SkipWithError("the paste lost lines");
  state.counters["lines"] = double(pastedBlocks);
  state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}
BENCHMARK(BM_PastePlainText)->Arg(256 << 10)->Arg(1 << 20)->Arg(5 << 20)->Unit(benchmark::kMillisecond);

// A letter typed at the end of a long paragraph pasted from another program, where the paste
// leaves the caret, and shown: the key in a paragraph of 1 MB costs what it costs in one of 1 KB.
void BM_KeyInLongParagraph(benchmark::State& state) {
  const ProgramSpellCheck spelling;
  ShownEditor shown;
  shown.Show(QString());
  auto* offered = new QMimeData;
  offered->setText(LongParagraph(state.range(0)));
  QApplication::clipboard()->setMimeData(offered);
  shown.editor->SetFocus();
  shown.editor->PasteFromClipboard();
  QApplication::processEvents();
  const int pasted = shown.editor->Internal()->document()->characterCount();
  for (auto _ : state) {
    QTest::keyClick(shown.editor->Internal(), Qt::Key_A);
    QApplication::processEvents();
  }
  if (shown.editor->Internal()->document()->characterCount() != pasted + int(state.iterations()))
    state.SkipWithError("a key did not arrive");
}
BENCHMARK(BM_KeyInLongParagraph)->Arg(1 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// Every line holds a word the dictionary does not know, so that every paragraph's marks change.
void BM_RecheckSpelling(benchmark::State& state) {
  const QString text = CopiedDocument(state.range(0));
  ShownEditor shown;
  bool parcKnown = false;
  shown.editor->OnSpellCheckWord = [&](TKXRichText*, const AnsiString& word, TSpellCheckResult& result) {
    if (word == "parc" && !parcKnown) result.Include(TSpellCheckFlag::spMisSpelled);
  };
  for (auto _ : state) {
    state.PauseTiming();
    shown.Show(text);
    parcKnown = !parcKnown;
    state.ResumeTiming();
    shown.editor->RecheckSpelling();
    QApplication::processEvents();
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}
BENCHMARK(BM_RecheckSpelling)->Arg(256 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_StyleOfSelectedCharacters(benchmark::State& state) {
  const QString text = CopiedDocument(state.range(0));
  ShownEditor shown;
  TWPStyleCollection styles;
  TWPParStyle* style = styles.Add("Zvyrazneni");
  style->SetValue("Font", "Courier New");
  style->SetValue("Size", "11");
  style->SetValue("Underline", "1");
  shown.editor->SetUseGlobalStyCol(false);
  shown.editor->SetWPStyleCollection(&styles);
  for (auto _ : state) {
    state.PauseTiming();
    shown.Show(text);
    shown.editor->SelectAll();
    state.ResumeTiming();
    shown.editor->ApplyStyleAttrToCurSel("Zvyrazneni");
    QApplication::processEvents();
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}
BENCHMARK(BM_StyleOfSelectedCharacters)->Arg(64 << 10)->Arg(256 << 10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  QApplication application(argc, argv);
  StartControls();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
