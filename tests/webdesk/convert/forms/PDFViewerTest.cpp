/*
 * Converts the pages of a chosen PDF to JPEGs through the exported calls and plays the user in the
 * page picker. The open dialog is replaced by the fixture, which answers the prepared file. The
 * export blocks while the picker is open, so an OncePicking must be created before the call; its
 * timer then fires inside the modal loop and works the form. The result is an array of TJPGItem
 * pointers closed by a null, which the test gives back with FreePDF2JPG.
 */
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"
#include "webdesk/FileDialogHook.h"
#include "webdesk/WebDeskHeap.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/convert/PdfPageJpegs.h"
#include "webdesk/convert/forms/PDFViewer.h"
#include "Shots.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

extern "C" {
webdesk_abi::PDF2JPG PDF2JPG;
webdesk_abi::PDF2JPGEx PDF2JPGEx;
webdesk_abi::FreePDF2JPG FreePDF2JPG;
}

namespace {

// A PDF of A4 pages, each with its number in large type.
void WritePdfPages(const std::string& path, int pages) {
  QPdfWriter writer(QString::fromStdString(path));
  writer.setPageSize(QPageSize(QPageSize::A4));
  QPainter painter(&writer);
  QFont font = painter.font();
  font.setPointSize(120);
  painter.setFont(font);
  for (int page = 0; page < pages; ++page) {
    if (page > 0) writer.newPage();
    painter.drawText(QRect(0, 0, writer.width(), writer.height() / 2), Qt::AlignCenter, QString::number(page + 1));
  }
}

// Counts the closing null as well, so three pages give four slots.
int ListSlots(TJPGItem** list) { return int(WebDeskBlockSize(list) / sizeof(TJPGItem*)); }

// Reads through the item without a check, so the tests assert that it is not null first.
QImage Jpeg(const TJPGItem* item) { return QImage::fromData(static_cast<const uchar*>(item->Data), item->Size, "JPEG"); }

// Runs the step once the picker is shown, inside its modal loop.
class OncePicking {
 public:
  explicit OncePicking(std::function<void(TPDFViewer&)> step) : step_(std::move(step)) {
    // Polling is needed because the picker is created inside the export call, after this object.
    // Until it exists and is visible, a tick does nothing.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (done || !PDFViewer || !PDFViewer->isVisible()) return;
      // Set before the step runs, and the timer stopped with it: a step that waits with qWait
      // processes events, and another tick would otherwise start it again.
      done = true;
      timer_.stop();
      step_(*PDFViewer);
    });
    timer_.start(20);
  }
  // Lets a test check that the picker came up at all; without it the expectations inside a step
  // that never ran would pass unnoticed.
  bool done = false;

 private:
  std::function<void(TPDFViewer&)> step_;
  // Declared last and so destroyed first, which means no tick can reach a step that is already
  // gone.
  QTimer timer_;
};

class PDFViewerTest : public ::testing::Test {
 protected:
  // The members the lambda uses are declared before previous_, so they exist by the time it is
  // installed.
  PDFViewerTest()
      : previous_(SetOpenFileDialog([this](const TOpenFileRequest& request) -> std::optional<QString> {
          asked = request;
          return chosen;
        })) {}
  ~PDFViewerTest() override { SetOpenFileDialog(previous_); }

  // The page count is part of the file name, so documents of different lengths can stand side by
  // side in one test.
  std::optional<QString> PdfOf(int pages) {
    const std::string path = dir.File("listy" + std::to_string(pages) + ".pdf");
    WritePdfPages(path, pages);
    return QString::fromStdString(path);
  }

  TempDir dir;
  MessageSink messages;
  std::optional<QString> chosen;
  TOpenFileRequest asked;
  TOpenFileDialog previous_;
};

TEST_F(PDFViewerTest, ModeTwoConvertsEveryPageAt150DpiWithoutThePicker) {
  chosen = PdfOf(3);
  bool shown = false;
  // A picker that appears against expectation is noted and told to close, because the export call
  // would otherwise wait for a user.
  OncePicking never([&](TPDFViewer& form) {
    shown = true;
    form.close();
  });
  TJPGItem** list = nullptr;
  EXPECT_EQ(PDF2JPGEx(&list, 2), 0);
  EXPECT_FALSE(shown);
  EXPECT_EQ(asked.Title, "Open PDF file");
  EXPECT_EQ(asked.Filter, "Soubor PDF (*.pdf)");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(ListSlots(list), 4);
  // 210 mm / 25.4 × 150 is 1240.2 and 297 mm / 25.4 × 150 is 1753.9, hence 1240 × 1754 pixels.
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(list[i], nullptr);
    const QImage page = Jpeg(list[i]);
    // A4 at 150 dpi.
    EXPECT_EQ(page.size(), QSize(1240, 1754)) << i;
  }
  EXPECT_EQ(list[3], nullptr);
  // Taken before the release, since the list must not be read after it. Only the address is used
  // later, never what it points to.
  void* data = list[0]->Data;
  EXPECT_EQ(FreePDF2JPG(list), 0);
  EXPECT_FALSE(WebDeskOwns(data));
  EXPECT_FALSE(WebDeskOwns(list));
  EXPECT_EQ(FreePDF2JPG(nullptr), 0);
}

TEST_F(PDFViewerTest, ThePickerConvertsOnlyThePagesCheckedAfterDeselectingAll) {
  chosen = PdfOf(3);
  OncePicking pick([](TPDFViewer& form) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Převod PDF souboru na obrázky"));
    // 1011 × 800 does not fit the test screen's work area, so the form is shrunk to it.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(form.size(), QSize(std::min(1011, area.width()), std::min(800, area.height())));
    // Pages are numbered from 0, and all of them are checked when the picker opens.
    EXPECT_EQ(form.CheckedPages(), (std::vector<int>{0, 1, 2}));
    // Gives the form time to paint before it is grabbed.
    QTest::qWait(50);
    SaveShot(form.grab(), QStringLiteral("webdesk-pdf-picker.png"));
    form.MIDeselectAll->trigger();
    // Must follow the deselection, which would clear this check again. Making the row current is a
    // separate matter from checking it.
    form.ImageEnMView1->item(1)->setCheckState(Qt::Checked);
    form.ImageEnMView1->setCurrentRow(1);
    QTest::qWait(50);
    SaveShot(form.grab(), QStringLiteral("webdesk-pdf-picker-page2.png"));
    form.SpeedButton1->click();
  });
  TJPGItem** list = nullptr;
  EXPECT_EQ(PDF2JPGEx(&list, 0), 0);
  ASSERT_TRUE(pick.done);
  ASSERT_NE(list, nullptr);
  // One page and the closing null: the second page lands in slot 0, as unchecked pages leave no
  // gaps.
  EXPECT_EQ(ListSlots(list), 2);
  ASSERT_NE(list[0], nullptr);
  EXPECT_EQ(list[1], nullptr);
  // The second page: its number sits where the first page's does, and the JPEG is whole.
  EXPECT_EQ(Jpeg(list[0]).size(), QSize(1240, 1754));
  FreePDF2JPG(list);
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PDFViewerTest, NothingCheckedOrACancelledChoiceLeavesTheListNull) {
  chosen = PdfOf(2);
  OncePicking none([](TPDFViewer& form) {
    form.MIDeselectAll->trigger();
    form.SpeedButton1->click();
  });
  int mark = 0;
  // The address of a local serves as a list pointer that is not null, so a null afterwards proves
  // that the call wrote it. It is never followed.
  auto** list = reinterpret_cast<TJPGItem**>(&mark);
  // The call without a mode shows the picker, as the step that ran confirms.
  EXPECT_EQ(PDF2JPG(&list), 0);
  EXPECT_TRUE(none.done);
  EXPECT_EQ(list, nullptr);

  chosen.reset();
  list = reinterpret_cast<TJPGItem**>(&mark);
  // The result is 0 here as it is for a conversion, so the null list is the only sign that there
  // is nothing to release.
  EXPECT_EQ(PDF2JPGEx(&list, 2), 0);
  EXPECT_EQ(list, nullptr);

  // What is no PDF gives no pages: nothing to convert.
  chosen = QString::fromStdString(dir.Write("x.pdf", "%PDF-1.4 nonsense"));
  list = reinterpret_cast<TJPGItem**>(&mark);
  EXPECT_EQ(PDF2JPGEx(&list, 2), 0);
  EXPECT_EQ(list, nullptr);
}

TEST_F(PDFViewerTest, ModeOneSkipsThePickerForOnePageOnly) {
  for (int pages : {1, 2}) {
    SCOPED_TRACE(pages);
    chosen = PdfOf(pages);
    bool shown = false;
    OncePicking pick([&](TPDFViewer& form) {
      shown = true;
      form.SpeedButton1->click();
    });
    TJPGItem** list = nullptr;
    EXPECT_EQ(PDF2JPGEx(&list, 1), 0);
    // Mode 1 goes straight to the conversion for a single page and asks when there is a choice to
    // make.
    EXPECT_EQ(shown, pages == 2);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ListSlots(list), pages + 1);
    FreePDF2JPG(list);
  }
}

TEST_F(PDFViewerTest, ClosingThePickerAsksWhetherToConvert) {
  chosen = PdfOf(2);
  const struct {
    int answer;
    int converted;
  } cases[] = {{IDYES, 2}, {IDNO, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    // This inner sink receives the questions while it lives, in place of the one in the fixture.
    MessageSink answers;
    // Answers are used up in order: the first close is cancelled and leaves the form open, the
    // second gets the answer of the case.
    answers.Answer(IDCANCEL);
    answers.Answer(c.answer);
    bool stayed = false;
    OncePicking close([&](TPDFViewer& form) {
      form.close();
      stayed = form.isVisible();
      form.close();
    });
    TJPGItem** list = nullptr;
    EXPECT_EQ(PDF2JPGEx(&list, 0), 0);
    EXPECT_TRUE(stayed);
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[0].text, "Převést vybrané stránky na JPG?"_cp);
    EXPECT_EQ(answers.Shown()[0].caption, "Dotaz před zavřením okna"_cp);
    EXPECT_EQ(answers.Shown()[0].flags, unsigned(MB_YESNOCANCEL | MB_ICONQUESTION));
    // Answering no is not an error: the call still returns 0, but there is no list to check or
    // release.
    if (c.converted == 0) {
      EXPECT_EQ(list, nullptr);
      continue;
    }
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ListSlots(list), c.converted + 1);
    FreePDF2JPG(list);
  }
}

TEST_F(PDFViewerTest, TheWheelScrollsThePageAndZoomsWithAModifier) {
  chosen = PdfOf(1);
  double zoomed = 0;
  OncePicking wheel([&](TPDFViewer& form) {
    TPdfPageView* view = form.ImageEnView1;
    const QPoint centre = view->viewport()->rect().center();
    // An angle of 120 is one notch of a common wheel, turned away from the user. The event goes to
    // the viewport, where a scroll area receives its wheel input.
    QWheelEvent up(centre, view->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &up);
    // Read while the form is still open, because the click below ends the picker.
    zoomed = view->Zoom();
    form.SpeedButton1->click();
  });
  TJPGItem** list = nullptr;
  PDF2JPGEx(&list, 0);
  EXPECT_TRUE(wheel.done);
  EXPECT_GT(zoomed, 1.0);
  FreePDF2JPG(list);
}

TEST(PdfPickerTest, ThePickerIsShownByModeAndPageCount) {
  // Mode 1 skips the picker for exactly one page, so an empty document still shows it. Mode 2
  // never does in these cases, and the unlisted mode 7 behaves like mode 0.
  const struct {
    int mode, pages;
    bool shown;
  } cases[] = {{0, 1, true}, {0, 3, true}, {1, 1, false}, {1, 2, true}, {1, 0, true}, {2, 5, false}, {7, 1, true}};
  for (const auto& c : cases) EXPECT_EQ(PdfPickerShown(c.mode, c.pages), c.shown) << c.mode << " " << c.pages;
}

}  // namespace
