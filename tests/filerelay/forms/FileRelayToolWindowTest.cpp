#include "LoopbackListener.h"
#include "Shots.h"
#include "TempDir.h"
#include "XvfbScreen.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>

#include <chrono>
#include <string>
#include <thread>
#include <unistd.h>

// The program "filerelay" on an X server of the test's own, as a person sees its window: shown
// while it uploads to a server that took the connection and never says a word, uncovered, made
// larger and made as small as it lets itself be, in the fonts of several desktops.

namespace {

using namespace std::chrono_literals;

// The upload of the program, shown on `screen` in the desktop font `font` ("family,points", as
// a KDE desktop hands it to the programs it starts), to a server that takes the connection and
// says nothing, which it waits for `timeout` seconds.
class SilentUpload {
 public:
  SilentUpload(const XvfbScreen& screen, const std::string& font, int timeout) {
    listener_ = OpenLoopbackListener(port_);
    const std::string source = local_.Write("deed.txt", "title deed");
    config_.Write("kdeglobals", "[General]\nfont=" + font + ",-1,5,50,0,0,0,0,0\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", QString::fromStdString(screen.Display()));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("QT_QPA_PLATFORMTHEME", "kde");
    environment.insert("KDE_SESSION_VERSION", "5");
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(config_.Path()));
    environment.insert("FILERELAY_PASSWORD", "secret");
    tool_.setProcessEnvironment(environment);
    tool_.start(TAXARO_FILERELAY_TOOL, {"--host", "127.0.0.1", "--port", QString::number(port_), "--user", "appraiser",
                                        "--timeout", QString::number(timeout), "upload", QString::fromStdString(source),
                                        "deed.txt"});
    tool_.waitForStarted(10000);
  }
  ~SilentUpload() {
    if (tool_.state() != QProcess::NotRunning) {
      tool_.kill();
      tool_.waitForFinished();
    }
    if (listener_ >= 0) ::close(listener_);
  }
  bool Listening() const { return listener_ >= 0; }
  // What the program printed once the transfer had failed, waited for; its window then stays
  // until the user closes it.
  std::string Refusal() {
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    tool_.setReadChannel(QProcess::StandardError);
    while (errors_.find("filerelay: ") == std::string::npos && std::chrono::steady_clock::now() < giveUp &&
           tool_.state() == QProcess::Running)
      if (tool_.waitForReadyRead(1000)) errors_ += tool_.readAllStandardError().toStdString();
    return errors_;
  }

 private:
  TempDir config_, local_;
  int port_ = 0;
  int listener_ = -1;
  QProcess tool_;
  std::string errors_;
};

// The program's window on the screen, once it has waited long enough to say what for (two
// seconds).
uint32_t ShownWaitingWindow(XvfbScreen& screen) {
  const uint32_t window = screen.WaitForWindow("FileRelay", 20s);
  if (window) std::this_thread::sleep_for(3s);
  return window;
}

// What the screen shows a moment after the window was asked to change, once a program that runs
// its event loop has painted it.
QImage PictureAfterAMoment(XvfbScreen& screen, uint32_t window, const char* name) {
  std::this_thread::sleep_for(1500ms);
  const QImage picture = screen.Picture(window);
  SaveShot(picture, QString("filerelay_window_%1.png").arg(name));
  return picture;
}

int PixelsOf(const QImage& picture, QRgb colour) {
  int found = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) found += (picture.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
  return found;
}

int ColoursIn(const QImage& picture) {
  QSet<QRgb> colours;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) colours.insert(picture.pixel(x, y) & 0xFFFFFF);
  return int(colours.size());
}

// Where something the window shows reaches into its edge, which the window's margin keeps clear
// of its label and bar where they are whole: the outermost pixels that are not the colour of the
// window's corner. Empty when none does.
std::string WhatReachesTheEdge(const QImage& picture) {
  constexpr int kEdge = 2;
  const QRgb background = picture.pixel(0, 0);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const bool edge = x < kEdge || y < kEdge || x >= picture.width() - kEdge || y >= picture.height() - kEdge;
      if (edge && picture.pixel(x, y) != background)
        return "the pixel at " + std::to_string(x) + "," + std::to_string(y) + " of a window " +
               std::to_string(picture.width()) + "x" + std::to_string(picture.height()) + " is " +
               QColor(picture.pixel(x, y)).name().toStdString() + ", not the window's " +
               QColor(background).name().toStdString();
    }
  return {};
}

}  // namespace

// While the server says nothing, the window goes on: its bar tells the seconds waited, an area
// uncovered is painted again, a window made larger lays itself out anew, and a close asked for
// leaves it as it is until the transfer has given up.
TEST(FileRelayToolWindowTest, PaintsWhileAServerThatTookTheConnectionSaysNothing) {
  XvfbScreen screen;
  std::string why;
  ASSERT_TRUE(screen.Start(why)) << why;
  SilentUpload upload(screen, "DejaVu Sans,11", 12);
  ASSERT_TRUE(upload.Listening());
  const uint32_t window = ShownWaitingWindow(screen);
  ASSERT_NE(window, 0u) << "the program shows its window";

  const QImage first = screen.Picture(window);
  std::this_thread::sleep_for(2s);
  const QImage later = PictureAfterAMoment(screen, window, "waiting");
  EXPECT_TRUE(first != later) << "the window tells how long it has waited: its picture did not change in two seconds";

  const QRect place = screen.Geometry(window);
  const QRgb cover = qRgb(0xFF, 0x00, 0xFF);
  screen.CoverFor(place, cover, 300ms);
  const QImage uncovered = PictureAfterAMoment(screen, window, "uncovered");
  EXPECT_EQ(PixelsOf(uncovered, cover), 0) << "what the other window covered is painted again";
  EXPECT_EQ(PixelsOf(first, cover), 0);

  screen.Resize(window, place.size() + QSize(200, 60));
  const QImage larger = PictureAfterAMoment(screen, window, "larger");
  ASSERT_EQ(larger.size(), place.size() + QSize(200, 60));
  EXPECT_GT(ColoursIn(larger.copy(place.width(), 0, 200, larger.height())), 1)
      << "the bar reaches across the width the window was given";
  EXPECT_EQ(WhatReachesTheEdge(larger), "");

  // Nothing can call the transfer back from the server: the window stays until it has ended.
  screen.AskToClose(window);
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(screen.WaitForWindow("FileRelay", 0ms), window) << "a close asked for during the transfer is refused";
  const std::string refusal = upload.Refusal();
  EXPECT_NE(refusal.find("filerelay: 28: time-out: 127.0.0.1 did not answer within 12 seconds"), std::string::npos)
      << "the program gives up at its time-out: " << refusal;
}

// In each desktop's font, the least size the window tells the window system holds its label and
// its bar whole, with the text of the wait on its lines, and a window made smaller than that all
// the same (as a window system without a window manager lets a user do) takes its least size back.
TEST(FileRelayToolWindowTest, ItsLeastSizeHoldsTheLabelAndTheBarInEachDesktopsFont) {
  XvfbScreen screen;
  std::string why;
  ASSERT_TRUE(screen.Start(why)) << why;
  for (const char* font : {"DejaVu Sans,11", "URW Gothic,9", "Cantarell,11"}) {
    const std::string family = std::string(font).substr(0, std::string(font).find(','));
    EXPECT_TRUE(QFontInfo(QFont(QString::fromStdString(family))).family().startsWith(QString::fromStdString(family)))
        << family << " is installed";
    SilentUpload upload(screen, font, 10);
    ASSERT_TRUE(upload.Listening());
    const uint32_t window = ShownWaitingWindow(screen);
    ASSERT_NE(window, 0u) << font;
    const QSize least = screen.LeastSize(window);
    ASSERT_FALSE(least.isEmpty()) << "the window tells the window system its least size, " << font;

    screen.Resize(window, least);
    const QImage smallest = PictureAfterAMoment(screen, window, "least");
    EXPECT_EQ(WhatReachesTheEdge(smallest), "") << font << " at the least size " << least.width() << "x" << least.height();

    screen.Resize(window, QSize(60, 20));
    const QImage shrunk = PictureAfterAMoment(screen, window, "shrunk");
    EXPECT_GE(shrunk.width(), least.width()) << font;
    EXPECT_GE(shrunk.height(), least.height()) << font;
    EXPECT_EQ(WhatReachesTheEdge(shrunk), "") << font << " made smaller than its least size";
    EXPECT_NE(upload.Refusal().find("filerelay: 28: time-out: "), std::string::npos) << font;
  }
}
