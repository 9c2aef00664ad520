#include "filerelay/forms/FileRelayBar.h"
#include "ScopedEnv.h"
#include "Shots.h"
#include "SshTestServer.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <QWindow>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

struct FileRelayReleaser {
  void operator()(FileRelay* control) const { FileRelayRelease(control); }
};

std::unique_ptr<FileRelay, FileRelayReleaser> NewFileRelay() {
  FileRelayClassFactory* factory = nullptr;
  FileRelay* control = nullptr;
  FileRelayGetClassObject(&CLSID_FileRelay, &factory);
  FileRelayCreateInstance(factory, &control);
  return std::unique_ptr<FileRelay, FileRelayReleaser>(control);
}

// The bar as a picture, also kept to be looked at (Shots.h).
QImage Picture(QWidget& bar, const char* name) {
  const QImage image = bar.grab().toImage();
  SaveShot(image, QString("filerelay_%1.png").arg(name));
  return image;
}

QColor Middle(const QImage& image, double fraction) {
  return image.pixelColor(int(image.width() * fraction), image.height() / 2);
}

std::string TakeText(char* text) {
  std::string copy = text ? text : "";
  FileRelayFree(text);
  return copy;
}

// A bar that keeps the text it showed each time it was painted, "" for none, and whether the
// text fitted the room the style gives it.
class PaintedBar : public TFileRelayBar {
 public:
  using TFileRelayBar::TFileRelayBar;
  struct Shown {
    QString text;
    bool whole = true;
  };
  std::vector<Shown> shown;

 protected:
  void paintEvent(QPaintEvent* event) override {
    TFileRelayBar::paintEvent(event);
    if (!isTextVisible()) {
      shown.push_back({});
      return;
    }
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_ProgressBarLabel, &option, this);
    const QRect needed = QFontMetrics(WaitFont()).boundingRect(room, Qt::AlignCenter, text());
    shown.push_back({text(), room.contains(needed)});
  }
};

}  // namespace

TEST(FileRelayBarWidgetTest, ShowsThePositionTheErrorStateAndTheMarquee) {
  auto control = NewFileRelay();
  TFileRelayBar bar(control.get());
  bar.resize(300, 24);
  bar.show();

  ASSERT_EQ(FileRelayPutPosition(control.get(), 40), S_OK);
  EXPECT_EQ(bar.value(), 40);
  const QImage forty = Picture(bar, "bar_40");
  const QColor filled = Middle(forty, 0.2), empty = Middle(forty, 0.7);
  EXPECT_NE(filled, empty) << "the bar is filled to 40 percent and no further";
  EXPECT_EQ(Middle(forty, 0.3), filled);

  ASSERT_EQ(FileRelayPutState(control.get(), pbsError), S_OK);
  const QColor error = Middle(Picture(bar, "bar_error"), 0.2);
  EXPECT_GT(error.red(), error.green() + 80) << "an error bar is red";
  EXPECT_EQ(Middle(Picture(bar, "bar_error"), 0.7), empty);

  ASSERT_EQ(FileRelayPutState(control.get(), pbsNormal), S_OK);
  ASSERT_EQ(FileRelayPutBarColor(control.get(), 0x00A000), S_OK);  // green, as 0x00BBGGRR
  const QColor green = Middle(Picture(bar, "bar_green"), 0.2);
  EXPECT_GT(green.green(), green.red() + 80);

  ASSERT_EQ(FileRelayPutStyle(control.get(), pbstMarquee), S_OK);
  EXPECT_EQ(bar.minimum(), 0);
  EXPECT_EQ(bar.maximum(), 0) << "the marquee is the busy range";
  Picture(bar, "bar_marquee");
  ASSERT_EQ(FileRelayPutStyle(control.get(), pbstNormal), S_OK);
  EXPECT_EQ(bar.maximum(), 100);
  EXPECT_EQ(bar.value(), 40);

  ASSERT_EQ(FileRelayPutOrientation(control.get(), pbVertical), S_OK);
  EXPECT_EQ(bar.orientation(), Qt::Vertical);
}

TEST(FileRelayBarWidgetTest, MouseEnterAndLeaveReachTheEventSink) {
  auto control = NewFileRelay();
  TFileRelayBar bar(control.get());
  bar.resize(200, 20);
  bar.show();
  std::vector<DISPID> events;
  FileRelayEventSink sink{&events, [](void* context, DISPID event) {
                            static_cast<std::vector<DISPID>*>(context)->push_back(event);
                          }};
  uint32_t cookie = 0;
  ASSERT_EQ(FileRelayAdviseEvents(control.get(), &sink, &cookie), S_OK);
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(&bar, &enter);
  VARIANT_BOOL inside = 0;
  FileRelayGetMouseInClient(control.get(), &inside);
  EXPECT_EQ(inside, VARIANT_TRUE);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&bar, &leave);
  EXPECT_EQ(events, (std::vector<DISPID>{FILERELAY_DISPID_ONMOUSEENTER, FILERELAY_DISPID_ONMOUSELEAVE}));
}

TEST(FileRelayBarWidgetTest, NamesItsClassAndGoesWithDisposeOf) {
  auto control = NewFileRelay();
  QPointer<TFileRelayBar> bar = new TFileRelayBar(control.get());
  char* text = nullptr;
  ASSERT_EQ(FileRelayQualifiedClassName(control.get(), &text), S_OK);
  EXPECT_EQ(TakeText(text), "filerelay.forms.TFileRelayBar");
  ASSERT_EQ(FileRelayUnitScope(control.get(), &text), S_OK);
  EXPECT_EQ(TakeText(text), "filerelay.forms");

  ASSERT_EQ(FileRelayDisposeOf(control.get()), S_OK);
  EXPECT_EQ(bar->Control(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(bar.isNull()) << "DisposeOf deletes the bar";
  EXPECT_EQ(FileRelayPutPosition(control.get(), 10), DISP_E_EXCEPTION);
  FileRelayErrorInfo info{};
  ASSERT_EQ(FileRelayGetErrorInfo(&info), S_OK);
  EXPECT_STREQ(info.description, "The progress bar was disposed of");
  FileRelayFree(info.source);
  FileRelayFree(info.description);
}

TEST(FileRelayBarWidgetTest, AControlOutlivesItsDeletedBarAndTheBarItsReleasedControl) {
  auto control = NewFileRelay();
  {
    TFileRelayBar bar(control.get());
  }
  EXPECT_EQ(FileRelayPutPosition(control.get(), 30), S_OK) << "the control no longer calls the deleted bar";

  FileRelay* released = control.release();
  TFileRelayBar bar(released);
  FileRelayRelease(released);  // the client lets go; the bar still holds the control
  EXPECT_EQ(FileRelayPutPosition(bar.Control(), 70), S_OK);
  EXPECT_EQ(bar.value(), 70);
}

// While a download waits for another client's replace of its file, the bar says so and until when
// at the longest, whole, as wide as the filerelay window shows it and narrower; it is painted
// every second meanwhile, and the text goes when the wait ends.
TEST(FileRelayBarWidgetTest, TellsAWaitForAnotherTransfersReplaceWholeAndDropsItAfter) {
  SshTestServer server;
  std::string why;
  ASSERT_TRUE(server.Start(why)) << "the loopback sshd cannot be reached: " << why;
  TempDir config, local;
  ScopedEnv configHome("XDG_CONFIG_HOME", config.Path());
  const long long declared = 3;
  for (const int width : {440, 300}) {
    const std::string temporary = "plan.txt.partial-abandon1";
    std::filesystem::remove(server.Home() + "/plan.txt");
    server.PutRemoteFile("plan.txt.previous-earlier1", "old plan");
    server.PutRemoteFile(temporary, "new pl");
    server.PutRemoteFile(temporary + ".ends-within-" + std::to_string(declared) + "s", "");
    auto control = NewFileRelay();
    FileRelayPutSFTPHost(control.get(), "127.0.0.1");
    FileRelayPutSFTPPort(control.get(), server.Port());
    FileRelayPutSFTPUser(control.get(), SshTestServer::User().c_str());
    FileRelayPutSFTPPassword(control.get(), SshTestServer::Password().c_str());
    PaintedBar bar(control.get());
    bar.resize(width, bar.sizeHint().height());
    bar.show();
    // As in the filerelay window, the transfer starts once the bar is on the screen.
    for (int look = 0; look < 100 && !bar.windowHandle()->isExposed(); ++look)
      QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(bar.windowHandle()->isExposed());
    bar.shown.clear();

    const int64_t from = std::time(nullptr);
    ASSERT_EQ(FileRelaySFTPDownload(control.get(), "plan.txt", local.File("read.txt").c_str()), S_OK) << width;
    const int64_t to = std::time(nullptr);
    QStringList ends;
    for (int64_t at = from + declared; at <= to + 1; ++at)
      ends << QDateTime::fromSecsSinceEpoch(at).toString("HH:mm:ss");
    const QRegularExpression told(
        "^Čeká se, až jiný přenos dokončí výměnu souboru, nejdéle do (\\d\\d:\\d\\d:\\d\\d)$");
    int waits = 0;
    for (const PaintedBar::Shown& shown : bar.shown) {
      if (shown.text.isEmpty()) continue;
      ++waits;
      const QRegularExpressionMatch match = told.match(shown.text);
      ASSERT_TRUE(match.hasMatch()) << shown.text.toStdString();
      EXPECT_TRUE(ends.contains(match.captured(1))) << shown.text.toStdString() << " at width " << width;
      EXPECT_TRUE(shown.whole) << shown.text.toStdString() << " at width " << width;
    }
    EXPECT_GE(waits, 2) << "the bar is painted every second while it waits, at width " << width;
    ASSERT_FALSE(bar.shown.empty());
    EXPECT_EQ(bar.shown.back().text, "") << "the text goes when the wait ends, at width " << width;
    EXPECT_FALSE(bar.isTextVisible());
    EXPECT_EQ(bar.value(), 100);
  }
}
