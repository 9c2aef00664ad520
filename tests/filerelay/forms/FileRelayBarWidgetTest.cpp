#include "filerelay/FileRelayObject.h"
#include "filerelay/forms/FileRelayBar.h"
#include "filerelay/forms/FileRelayTransfer.h"
#include "LoopbackListener.h"
#include "ScopedEnv.h"
#include "Shots.h"
#include "SshTestServer.h"
#include "TempDir.h"
#include "WindowSystemInput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QEnterEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QMetaObject>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <QVBoxLayout>
#include <QTime>
#include <QWindow>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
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

// A bar that keeps, each time it was painted, the text it showed ("" for none), the lines it
// painted it on, its width, and whether the lines were whole: each as wide as the room inside the
// bar's frame at most, together as tall as the bar at most, and together the whole text.
class PaintedBar : public TFileRelayBar {
 public:
  using TFileRelayBar::TFileRelayBar;
  struct Shown {
    QString text;
    QStringList lines;
    int width = 0;
    bool whole = true;
    QString why;
  };
  std::vector<Shown> shown;
  // Once the bar first shows a wait, the window system is asked to make the window this wide, as
  // a user narrowing it meanwhile does; 0 leaves the window alone.
  int narrowWindowTo = 0;
  // Called once, as the bar first shows a wait.
  std::function<void()> onFirstWait;

 protected:
  void paintEvent(QPaintEvent* event) override {
    TFileRelayBar::paintEvent(event);
    if (!isTextVisible()) {
      shown.push_back({});
      return;
    }
    Shown now{text(), WaitLines(), width(), true, {}};
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    const int room = width() - 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const QFontMetricsF metrics(font());
    for (const QString& line : now.lines)
      if (metrics.horizontalAdvance(line) > room)
        now.why += QString("\"%1\" is wider than %2 px; ").arg(line).arg(room);
    if (now.lines.size() * metrics.lineSpacing() > height())
      now.why += QString("%1 lines are taller than %2 px; ").arg(now.lines.size()).arg(height());
    if (QString(now.lines.join("")).remove(' ') != QString(now.text).remove(' '))
      now.why += "the lines are not the whole text: " + now.lines.join(" | ") + "; ";
    now.whole = now.why.isEmpty();
    shown.push_back(now);
    if (const std::function<void()> first = std::exchange(onFirstWait, nullptr)) first();
    if (const int narrow = std::exchange(narrowWindowTo, 0)) {
      QWindow* handle = window()->windowHandle();
      QMetaObject::invokeMethod(
          handle, [handle, narrow] { handle->resize(narrow, handle->height()); }, Qt::QueuedConnection);
    }
  }
};

// How many rows of the picture of a bar, inside its frame, the dark text spans from its first
// inked row to its last; 0 for none.
int InkedRows(const QImage& picture, int frame) {
  int first = -1, last = -1;
  for (int y = frame; y < picture.height() - frame; ++y)
    for (int x = frame; x < picture.width() - frame; ++x)
      if (picture.pixelColor(x, y).lightness() < 100) {
        if (first < 0) first = y;
        last = y;
        break;
      }
  return first < 0 ? 0 : last - first + 1;
}

// A window as the filerelay program shows the bar in: a vertical layout that gives it its width.
struct BarWindow {
  explicit BarWindow(FileRelay* control) : layout(new QVBoxLayout(&window)), bar(new PaintedBar(control)) {
    layout->addWidget(bar);
  }
  QWidget window;
  QVBoxLayout* layout;
  PaintedBar* bar;
};

// Lets the window lay itself out and the bar paint.
void Settle() {
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
  }
}

// The control tells its bound window of a wait as a transfer does.
void TellWait(FileRelay* control, int64_t until) {
  const FileRelayBarHost host = *control->barHost;
  host.Waiting(host.context, until);
}

const QString kWaiting = QStringLiteral("Čeká se, až jiný přenos dokončí výměnu souboru, nejdéle do ");

// The end as the bar is to tell it: its date too unless it is today.
QString EndTold(int64_t until) {
  const QDateTime end = QDateTime::fromSecsSinceEpoch(until);
  return end.date() == QDate::currentDate() ? end.toString("HH:mm:ss") : end.toString("d.M.yyyy HH:mm:ss");
}

// A font much wider than the bar's: larger, bold and with its letters spaced apart.
QFont WideFont(const QFont& own) {
  QFont wide = own;
  wide.setPointSizeF(own.pointSizeF() * 1.25);
  wide.setBold(true);
  wide.setLetterSpacing(QFont::PercentageSpacing, 150);
  return wide;
}

// The families of Debian's desktops that the tests install (scripts/install-deps.sh), those of
// URW's set with the widest letters and line gaps among them.
const char* const kDesktopFamilies[] = {"DejaVu Sans", "Liberation Sans", "Noto Sans", "Cantarell", "Nimbus Sans",
                                        "URW Gothic",  "URW Bookman",     "P052",      "C059"};

// The fonts a wait is shown in: the bar's own, each desktop family at the bar's size, and a wide
// one, standing for the fonts of machines not seen here.
std::vector<std::pair<QString, QFont>> FontsToShowIn(const QFont& own) {
  std::vector<std::pair<QString, QFont>> fonts{{"the bar's own font", own}};
  for (const char* family : kDesktopFamilies) {
    QFont font = own;
    font.setFamily(family);
    EXPECT_TRUE(QFontInfo(font).family().startsWith(family)) << family << " is installed";
    fonts.emplace_back(family, font);
  }
  fonts.emplace_back("a wide font", WideFont(own));
  return fonts;
}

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
// at the longest, whole, as wide as the filerelay window opens, and in a wide font once the window
// is narrowed as far as it goes during the wait; it is painted every second meanwhile, and the text
// goes when the wait ends.
TEST(FileRelayBarWidgetTest, TellsAWaitForAnotherTransfersReplaceWholeAndDropsItAfter) {
  SshTestServer server;
  std::string why;
  ASSERT_TRUE(server.Start(why)) << "the loopback sshd cannot be reached: " << why;
  TempDir config, local;
  ScopedEnv configHome("XDG_CONFIG_HOME", config.Path());
  const long long declared = 3;
  for (const bool narrowed : {false, true}) {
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
    BarWindow shown(control.get());
    PaintedBar& bar = *shown.bar;
    const std::string where = narrowed ? "in a window narrowed during the wait" : "in a window as it opens";
    if (narrowed) {
      bar.setFont(WideFont(bar.font()));
      bar.narrowWindowTo = shown.window.minimumSizeHint().width();
    }
    shown.window.resize(460, 90);
    shown.window.show();
    // As in the filerelay window, the transfer starts once the bar is on the screen.
    for (int look = 0; look < 100 && !shown.window.windowHandle()->isExposed(); ++look)
      QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(shown.window.windowHandle()->isExposed());
    const int opened = bar.width();
    bar.shown.clear();

    const int64_t from = std::time(nullptr);
    ASSERT_EQ(FileRelaySFTPDownload(control.get(), "plan.txt", local.File("read.txt").c_str()), S_OK) << where;
    const int64_t to = std::time(nullptr);
    QStringList ends;
    for (int64_t at = from + declared; at <= to + 1; ++at) ends << kWaiting + EndTold(at);
    std::vector<const PaintedBar::Shown*> waits;
    for (const PaintedBar::Shown& painted : bar.shown)
      if (!painted.text.isEmpty()) waits.push_back(&painted);
    std::vector<int> widths;
    for (size_t at = 0; at < waits.size(); ++at) {
      const PaintedBar::Shown& painted = *waits[at];
      widths.push_back(painted.width);
      EXPECT_TRUE(ends.contains(painted.text)) << painted.text.toStdString() << " " << where;
      // The window system paints the window it has just made narrower before the window's layout
      // has given the bar its new height; the bar is whole in the paint that follows at once.
      const bool newWidth = at > 0 && waits[at - 1]->width != painted.width;
      const bool wholeNext = at + 1 < waits.size() && waits[at + 1]->width == painted.width && waits[at + 1]->whole;
      EXPECT_TRUE(painted.whole || (newWidth && wholeNext))
          << painted.why.toStdString() << where << ", " << painted.width << " px wide";
    }
    ASSERT_GE(widths.size(), 2u) << "the bar is painted every second while it waits, " << where;
    EXPECT_EQ(widths.front(), opened) << where;
    if (narrowed)
      EXPECT_LT(widths.back(), opened) << "the bar follows the window narrowed during the wait";
    else
      EXPECT_EQ(widths.back(), opened);
    ASSERT_FALSE(bar.shown.empty());
    EXPECT_EQ(bar.shown.back().text, "") << "the text goes when the wait ends, " << where;
    EXPECT_FALSE(bar.isTextVisible());
    EXPECT_EQ(bar.value(), 100);
  }
}

// A wait ending today, in twelve days or in thirty years is told with its date where it is not
// today, whole in every desktop's font and a wider one, as wide as the filerelay window
// opens and once the window is narrowed as far as it goes: the bar grows as tall as its lines, the
// window with it, and shrinks back once the wait is over.
TEST(FileRelayBarWidgetTest, TellsAWaitWholeAtEveryWidthTheWindowTakesInAnyFont) {
  auto control = NewFileRelay();
  BarWindow shown(control.get());
  PaintedBar& bar = *shown.bar;
  shown.window.show();
  const QFont own = bar.font();
  const int64_t now = std::time(nullptr);
  const int64_t endOfToday = QDateTime(QDate::currentDate(), QTime(23, 59, 59)).toSecsSinceEpoch();
  const struct {
    const char* what;
    int64_t until;
  } ends[] = {
      {"today", endOfToday}, {"in twelve days", now + 12 * 86400}, {"in nine digits of seconds", now + 999999999}};
  for (const auto& [family, font] : FontsToShowIn(own)) {
    bar.setFont(font);
    const int oneLine = bar.sizeHint().height();
    for (const auto& end : ends) {
      shown.window.resize(460, 90);
      Settle();
      TellWait(control.get(), end.until);
      Settle();
      const std::string where = family.toStdString() + ", an end " + end.what;
      const int narrowest = shown.window.minimumSizeHint().width();
      for (const int width : {460, narrowest}) {
        shown.window.resize(width, shown.window.height());
        Settle();
        ASSERT_EQ(shown.window.width(), width) << where;
        bar.shown.clear();
        const QImage picture = Picture(bar, "bar_wait");
        ASSERT_FALSE(bar.shown.empty()) << where;
        const PaintedBar::Shown& painted = bar.shown.back();
        EXPECT_EQ(painted.text.toStdString(), (kWaiting + EndTold(end.until)).toStdString()) << where;
        EXPECT_TRUE(painted.whole) << painted.why.toStdString() << where << " in a window " << width << " px wide";
        // The lines are painted one below the other, not as one line over the others.
        const int frame = bar.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &bar);
        EXPECT_GT(InkedRows(picture, frame), (painted.lines.size() - 1) * bar.fontMetrics().lineSpacing())
            << painted.lines.size() << " lines, " << where << " in a window " << width << " px wide";
        EXPECT_LE(bar.geometry().bottom(), shown.window.contentsRect().bottom()) << where << " at " << width << " px";
      }
      TellWait(control.get(), 0);
      Settle();
      EXPECT_FALSE(bar.isTextVisible()) << where;
      EXPECT_EQ(bar.height(), oneLine) << "the bar is one line tall again after a wait, " << where;
    }
  }
}

// A Return and a close asked for (Alt+F4) while the bar shows a wait are dropped, not kept for the
// window system to hand over once the transfer returns: the refusal the window then shows, with
// its "Zavřít" as the default button as the filerelay window has it, stays until the user closes it.
TEST(FileRelayBarWidgetTest, AKeyOrACloseDuringAWaitIsDroppedAndTheRefusalStaysUntilTheUserClosesIt) {
  SshTestServer server;
  std::string why;
  ASSERT_TRUE(server.Start(why)) << "the loopback sshd cannot be reached: " << why;
  TempDir config, local;
  ScopedEnv configHome("XDG_CONFIG_HOME", config.Path());
  server.PutRemoteFile("plan.txt.previous-earlier1", "old plan");
  server.PutRemoteFile("plan.txt.partial-abandon1", "new pl");
  server.PutRemoteFile("plan.txt.partial-abandon1.ends-within-725s", "");
  auto control = NewFileRelay();
  FileRelayPutSFTPHost(control.get(), "127.0.0.1");
  FileRelayPutSFTPPort(control.get(), server.Port());
  FileRelayPutSFTPUser(control.get(), SshTestServer::User().c_str());
  FileRelayPutSFTPPassword(control.get(), SshTestServer::Password().c_str());
  FileRelaySetServerTimeout(control.get(), 2);
  BarWindow shown(control.get());
  shown.window.resize(460, 90);
  shown.window.show();
  shown.window.activateWindow();
  for (int look = 0; look < 100 && !(shown.window.windowHandle()->isExposed() && shown.window.isActiveWindow()); ++look)
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_TRUE(shown.window.windowHandle()->isExposed());
  QWindow* handle = shown.window.windowHandle();
  bool pressed = false;
  shown.bar->onFirstWait = [handle, &pressed] {
    QueueKeyClick(handle, Qt::Key_Return, "\r");
    QueueClose(handle);
    pressed = true;
  };

  ASSERT_EQ(FileRelaySFTPDownload(control.get(), "plan.txt", local.File("read.txt").c_str()), DISP_E_EXCEPTION);
  ASSERT_TRUE(pressed) << "the bar showed the wait";
  // As the filerelay window does once the transfer has returned.
  auto* close = new QPushButton("Zavřít");
  int closed = 0;
  QObject::connect(close, &QPushButton::clicked, [&closed] { ++closed; });
  QObject::connect(close, &QPushButton::clicked, &shown.window, &QWidget::close);
  close->setDefault(true);
  shown.layout->addWidget(close);
  close->show();
  close->setFocus();
  Settle();
  EXPECT_EQ(closed, 0) << "the Return pressed during the wait clicked \"Zavřít\"";
  EXPECT_TRUE(shown.window.isVisible()) << "the window stays until the user closes it";
  // What the user does once the refusal is shown acts as ever.
  QueueKeyClick(handle, Qt::Key_Return, "\r");
  Settle();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(shown.window.isVisible());
}

// A loopback port whose queue of connections the test has filled: a further connection is never
// taken, as of a server too busy to answer.
class FullLoopbackPort {
 public:
  FullLoopbackPort() {
    listener_ = OpenLoopbackListener(port_);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port_));
    for (int waiting = 0; listener_ >= 0 && waiting < 24; ++waiting) {
      const int queued = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      ::connect(queued, reinterpret_cast<const sockaddr*>(&address), sizeof address);
      queued_.push_back(queued);
    }
  }
  ~FullLoopbackPort() {
    for (const int queued : queued_) ::close(queued);
    if (listener_ >= 0) ::close(listener_);
  }
  int Port() const { return listener_ >= 0 ? port_ : 0; }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::vector<int> queued_;
};

// A transfer run on a thread of its own leaves the window's event loop free, and the bar says what
// the transfer waits for once it has waited two seconds: for how long already, counting up, and
// until when at the longest, which is the time-out after the server last moved. Each wait with its
// server: one that takes no connection, one that took the connection and never says a word, one that does not answer the
// listing of the folder, and one that stops sending the file after its first piece. The text goes
// once the transfer is over, and the outcome is taken on the transfer's thread.
TEST(FileRelayBarWidgetTest, TellsWhatATransferOnItsOwnThreadWaitsForWhileTheWindowRuns) {
  SshTestServer server;
  server.StallListingOf("slow-folder");
  server.StallAfterFirstRead("plan.bin");
  std::string why;
  ASSERT_TRUE(server.Start(why)) << "the loopback sshd cannot be reached: " << why;
  TempDir config, local;
  ScopedEnv configHome("XDG_CONFIG_HOME", config.Path());
  server.MakeRemoteFolder("slow-folder");
  server.PutRemoteFile("plan.bin", std::string(4 << 20, 'p'));
  const std::string source = local.Write("deed.txt", "title deed");
  int silentPort = 0;
  const int silent = OpenLoopbackListener(silentPort);
  ASSERT_GE(silent, 0);
  const FullLoopbackPort full;
  ASSERT_NE(full.Port(), 0);
  const int timeout = 4;
  const struct {
    const char* server;
    int port;
    std::function<HRESULT(FileRelay*)> transfer;
    QString awaited;
  } waits[] = {
      {"a server that takes no connection", full.Port(),
       [&](FileRelay* control) { return FileRelaySFTPUpload(control, source.c_str(), "deed.txt"); },
       "Čeká se na spojení se serverem"},
      {"a server that took the connection and says nothing", silentPort,
       [&](FileRelay* control) { return FileRelaySFTPUpload(control, source.c_str(), "deed.txt"); },
       "Čeká se na úvod serveru a výměnu klíčů"},
      {"a server that does not answer a listing", server.Port(),
       [&](FileRelay* control) { return FileRelaySFTPUpload(control, source.c_str(), "slow-folder/deed.txt"); },
       "Čeká se na odpověď serveru"},
      {"a server that stops sending the file", server.Port(),
       [&](FileRelay* control) { return FileRelaySFTPDownload(control, "plan.bin", local.File("plan.bin").c_str()); },
       "Čeká se na server při přenosu dat souboru"},
  };
  const QRegularExpression told(" už (\\d+) s, nejdéle do (\\d\\d:\\d\\d:\\d\\d)$");
  for (const auto& wait : waits) {
    auto control = NewFileRelay();
    FileRelayPutSFTPHost(control.get(), "127.0.0.1");
    FileRelayPutSFTPPort(control.get(), wait.port);
    FileRelayPutSFTPUser(control.get(), SshTestServer::User().c_str());
    FileRelayPutSFTPPassword(control.get(), SshTestServer::Password().c_str());
    FileRelaySetServerTimeout(control.get(), timeout);
    BarWindow shown(control.get());
    shown.window.resize(460, 90);
    shown.window.show();
    TFileRelayTransfer transfer(*shown.bar);
    std::optional<TFileRelayTransfer::Outcome> outcome;
    transfer.Start(wait.transfer, [&outcome](const TFileRelayTransfer::Outcome& ended) { outcome = ended; });
    // Whatever the bar said, as the event loop the transfer leaves free came round.
    QStringList said;
    int turns = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(6 * timeout);
    while (!outcome && std::chrono::steady_clock::now() < giveUp) {
      QApplication::processEvents(QEventLoop::AllEvents, 50);
      ++turns;
      if (shown.bar->isTextVisible() && (said.isEmpty() || said.back() != shown.bar->text()))
        said << shown.bar->text();
    }
    ASSERT_TRUE(outcome) << wait.server;
    EXPECT_GT(turns, 10 * timeout) << "the event loop ran while " << wait.server << " kept the transfer waiting";
    ASSERT_GE(said.size(), 2) << wait.server << ": " << said.join(" | ").toStdString();
    int lastSeconds = 1;
    for (const QString& text : said) {
      EXPECT_TRUE(text.startsWith(wait.awaited)) << text.toStdString() << " with " << wait.server;
      const QRegularExpressionMatch match = told.match(text);
      ASSERT_TRUE(match.hasMatch()) << text.toStdString();
      EXPECT_GT(match.captured(1).toInt(), lastSeconds) << said.join(" | ").toStdString();
      lastSeconds = match.captured(1).toInt();
      // The end lies the time-out after the wait began, as far as a second's rounding goes.
      const QTime end = QTime::fromString(match.captured(2), "HH:mm:ss");
      const QTime began = QTime::currentTime().addSecs(-timeout * 2);
      EXPECT_GE(began.secsTo(end), 0) << text.toStdString();
      EXPECT_LE(began.secsTo(end), 3 * timeout) << text.toStdString();
    }
    EXPECT_LE(lastSeconds, timeout + 1) << "nobody waits past the time-out";
    EXPECT_FALSE(shown.bar->isTextVisible()) << "the text goes with the transfer, " << wait.server;
    EXPECT_EQ(outcome->result, DISP_E_EXCEPTION) << wait.server;
    EXPECT_NE(outcome->failure.find("28: "), std::string::npos) << outcome->failure << " (taken on the transfer's thread)";
  }
  ::close(silent);
}
