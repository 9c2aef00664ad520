#include "RelayArguments.h"
#include "RelayMessages.h"
#include "RelayWindow.h"
#include "filerelay/forms/FileRelayTransfer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string.h>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

// The password from FILERELAY_PASSWORD, wiped from the environment once read, or else the
// first line of standard input (typed without echo at a terminal).
std::string ReadRelayPassword() {
  if (char* fromEnvironment = std::getenv("FILERELAY_PASSWORD")) {
    std::string password = fromEnvironment;
    explicit_bzero(fromEnvironment, std::strlen(fromEnvironment));
    ::unsetenv("FILERELAY_PASSWORD");
    return password;
  }
  termios saved{};
  const bool terminal = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &saved) == 0;
  if (terminal) {
    std::fprintf(stderr, "Password: ");
    termios silent = saved;
    silent.c_lflag &= ~tcflag_t(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
  }
  std::string password;
  password.reserve(256);
  for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) password += char(c);
  if (!password.empty() && password.back() == '\r') password.pop_back();
  if (terminal) {
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    std::fprintf(stderr, "\n");
  }
  return password;
}

// The error the control left on the thread of the failed call, as its description (`text`), or
// the result's code where it left none.
std::string RelayFailure(HRESULT result, std::string text) {
  if (text.empty()) {
    char code[32];
    std::snprintf(code, sizeof code, "0x%08X", unsigned(result));
    text = std::string("the transfer failed (") + code + ")";
  }
  return text;
}

// A failure, the key of a server met for the first time, or copies of an unfinished replace put
// back, stay in the window until the user closes it: the window is all that a user who started
// the program from a desktop sees. On a platform without a screen nobody could close it, and the
// program ends at once.
void ShowRelayNotices(QWidget& window, QVBoxLayout& layout, const QStringList& notices, const QString& failure,
                      QApplication& application, int exitCode) {
  const QString platform = QGuiApplication::platformName();
  if (platform == "offscreen" || platform == "minimal") {
    QTimer::singleShot(0, &application, [&application, exitCode] { application.exit(exitCode); });
    return;
  }
  const int textWidth = std::max(window.contentsRect().width() - layout.contentsMargins().left() -
                                     layout.contentsMargins().right(), 440);
  const auto addNotice = [&layout, textWidth](const QString& notice, const char* style) {
    if (notice.isEmpty()) return;
    auto* text = new QLabel(notice);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setStyleSheet(style);
    layout.addWidget(text);
    // A wrapped label's size hint does not say how tall it gets at a given width: it is given
    // the height its text needs at the window's width, and the window grows to hold it.
    text->setMinimumSize(textWidth, text->heightForWidth(textWidth));
  };
  for (const QString& notice : notices) addNotice(notice, "");
  addNotice(failure, "color: #a00000");
  auto* close = new QPushButton("Zavřít");
  close->setDefault(true);
  QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);
  layout.addWidget(close, 0, Qt::AlignRight);
  close->setFocus();
  window.adjustSize();
}

// Without a display (over ssh, from cron) no window can open, and Qt's default platform would
// end the program: the transfer runs on the offscreen platform instead, where the window is never
// seen and the outcome reaches the output alone. A platform the user chose stays.
void ChooseRelayPlatform() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  RelayArguments relay;
  std::string why;
  if (!ParseRelayArguments(arguments, relay, why)) {
    std::fprintf(stderr, "filerelay: %s\n%s", why.c_str(), kRelayUsage);
    return 2;
  }
  FileRelayClassFactory* factory = nullptr;
  FileRelay* control = nullptr;
  if (FileRelayGetClassObject(&CLSID_FileRelay, &factory) != S_OK || FileRelayCreateInstance(factory, &control) != S_OK) {
    std::fprintf(stderr, "filerelay: the control cannot be made\n");
    return 1;
  }
  // The pin is read before the password is asked for: a mistyped one ends the program at once.
  if (!relay.hostKeySha256.empty()) {
    const HRESULT pinned = FileRelaySetHostKeySha256(control, relay.hostKeySha256.c_str());
    if (pinned != S_OK) {
      std::fprintf(stderr, "filerelay: --host-key-sha256: %s\n%s", RelayFailure(pinned, TakenFileRelayFailure()).c_str(),
                   kRelayUsage);
      FileRelayRelease(control);
      return 2;
    }
  }
  std::string password = ReadRelayPassword();

  ChooseRelayPlatform();
  QApplication application(argc, argv);
  FileRelayPutSFTPHost(control, relay.host.c_str());
  FileRelayPutSFTPPort(control, relay.port);
  FileRelayPutSFTPUser(control, relay.user.c_str());
  FileRelayPutSFTPPassword(control, password.c_str());
  FileRelaySetServerTimeout(control, relay.timeoutSeconds);
  explicit_bzero(password.data(), password.size());

  const QString what = relay.upload ? QString("Odesílám %1 na %2:%3")
                                          .arg(QString::fromLocal8Bit(relay.localFile), QString::fromStdString(relay.host),
                                               QString::fromLocal8Bit(relay.remoteFile))
                                    : QString("Stahuji %1:%2 do %3")
                                          .arg(QString::fromStdString(relay.host), QString::fromLocal8Bit(relay.remoteFile),
                                               QString::fromLocal8Bit(relay.localFile));
  RelayWindow window(control, what);
  window.show();

  int exitCode = 0;
  const auto ended = [&](const TFileRelayTransfer::Outcome& outcome) {
    window.SetTransferRunning(false);
    const HRESULT result = outcome.result;
    const std::string failure = result == S_OK ? std::string() : RelayFailure(result, outcome.failure);
    const std::string& key = outcome.recordedHostKeySha256;
    if (!key.empty())
      std::printf("filerelay: first connection to %s; its host key %s is now recorded in FileRelay's known hosts\n",
                  relay.host.c_str(), key.c_str());
    const std::string& settled = outcome.settledCopies;
    if (!settled.empty()) std::printf("filerelay: %s\n", settled.c_str());
    std::fflush(stdout);
    QStringList notices;
    if (!key.empty()) notices << RelayRecordedKeyText(relay, key);
    if (!settled.empty()) notices << RelaySettledCopiesText(settled);
    QString failureNotice;
    if (result != S_OK) {
      // The control's own words for whoever reads the output, the user's in the window.
      failureNotice = RelayFailureText(relay, failure);
      std::fprintf(stderr, "filerelay: %s\n%s\n", failure.c_str(), failureNotice.toLocal8Bit().constData());
      exitCode = 1;
    }
    if (!notices.isEmpty() || !failureNotice.isEmpty())
      return ShowRelayNotices(window, window.Layout(), notices, failureNotice, application, exitCode);
    // The finished bar stays in sight for a moment.
    QTimer::singleShot(700, &application, [&] { application.exit(exitCode); });
  };
  // The transfer runs on a thread of its own, so that the window paints, takes in its size and
  // says what the transfer waits for, whatever the server does; it starts once the event loop runs.
  TFileRelayTransfer transfer(window.Bar());
  window.SetTransferRunning(true);
  QTimer::singleShot(0, &application, [&] {
    transfer.Start(
        [&relay](FileRelay* held) {
          return relay.upload ? FileRelaySFTPUpload(held, relay.localFile.c_str(), relay.remoteFile.c_str())
                              : FileRelaySFTPDownload(held, relay.remoteFile.c_str(), relay.localFile.c_str());
        },
        ended);
  });
  application.exec();
  FileRelayRelease(control);
  return exitCode;
}
