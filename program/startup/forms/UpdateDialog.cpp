/*
 * Drives the update dialog through AktualizaceState: a click on the download button downloads in
 * asInitial, offers to run the installer in asDownloaded, and does nothing in asStarted.
 * LoadUpdateInfo supplies the address, hash and size which the download then uses, and it is also
 * what enables the button. The downloaded file goes through RunInstaller, which ends the program
 * through a callback installed from outside. WAktualizace gives the rest of the program access to
 * the open dialog.
 */
#include "program/startup/forms/UpdateDialog.h"

#include "core/TaxaroVersion.h"
#include "framework/document/KXAppStatus.h"
#include "platform/net/HttpsFailures.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/rtl/text/NumberFormat.h"
#include "program/startup/Installer.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

TFAktualizace* WAktualizace = nullptr;

namespace {

// Holds the callback in a function-local static, created on first use, and returns a reference so
// that the same function serves for setting and for calling. It is empty until SetCloseProgram is
// called.
std::function<void()>& CloseProgram() {
  static std::function<void()> close;
  return close;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* text) {
  auto* button = new QPushButton(AnsiToQString(text), parent);
  button->setObjectName(name);
  return button;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text = "") {
  auto* label = new QLabel(AnsiToQString(text), parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

void TFAktualizace::SetCloseProgram(std::function<void()> closeProgram) { CloseProgram() = std::move(closeProgram); }

TFAktualizace::TFAktualizace(QWidget* parent) : QDialog(parent) {
  setObjectName("FAktualizace");
  setWindowTitle(AnsiToQString("Aktualizace programu Taxaro"));
  auto* layout = new QGridLayout(this);
  auto* heading = MakeLabel(this, "HeadingLabel", "Aktualizace programu Taxaro");
  QFont big = heading->font();
  big.setPointSize(big.pointSize() + 4);
  big.setBold(true);
  heading->setFont(big);
  layout->addWidget(heading, 0, 0, 1, 4);
  layout->addWidget(MakeLabel(this, "ActualVersionTitle", "Stávající verze:"_cp), 1, 0);
  layout->addWidget(ActualVersionLabel = MakeLabel(this, "ActualVersionLabel"), 1, 1, 1, 3);
  layout->addWidget(MakeLabel(this, "FindVersionTitle", "Nalezená verze:"_cp), 2, 0);
  layout->addWidget(FindVersionLabel = MakeLabel(this, "FindVersionLabel"), 2, 1, 1, 3);
  layout->addWidget(MakeLabel(this, "UpgradeFileSizeTitle", "Předpokládaná velikost:"_cp), 3, 0);
  layout->addWidget(UpgradeFileSizeLabel = MakeLabel(this, "UpgradeFileSizeLabel"), 3, 1, 1, 3);
  InfoMemo = new QPlainTextEdit(this);
  InfoMemo->setObjectName("InfoMemo");
  InfoMemo->setReadOnly(true);
  InfoMemo->setMinimumSize(560, 220);
  layout->addWidget(InfoMemo, 4, 0, 1, 4);
  MainProgressBar = new QProgressBar(this);
  MainProgressBar->setObjectName("MainProgressBar");
  layout->addWidget(MainProgressBar, 5, 0, 1, 4);
  layout->addWidget(DownloadButton = MakeButton(this, "DownloadButton", "Stáhnout a provést aktualizaci"_cp), 6, 0);
  layout->addWidget(ReloadInfoButton = MakeButton(this, "ReloadInfoButton", "Znovu zkusit načíst informace o aktualizaci"_cp), 6, 1);
  layout->addWidget(HistoryButton = MakeButton(this, "HistoryButton", "Zobrazit historii verzí"_cp), 6, 2);
  layout->addWidget(StornoButton = MakeButton(this, "StornoButton", "Zavřít"_cp), 6, 3);
  connect(DownloadButton, &QPushButton::clicked, this, [this] { DownloadButtonClick(); });
  connect(ReloadInfoButton, &QPushButton::clicked, this, [this] { ReloadInfoButtonClick(); });
  connect(HistoryButton, &QPushButton::clicked, this, [this] { HistoryButtonClick(); });
  connect(StornoButton, &QPushButton::clicked, this, &QDialog::close);
  // There is no installer address yet; LoadUpdateInfo enables the button when a check finds
  // something to download.
  DownloadButton->setEnabled(false);
  WAktualizace = this;
}

TFAktualizace::~TFAktualizace() {
  // A dialog created later may have taken over the pointer, and its entry must survive the end of
  // this one.
  if (WAktualizace == this) WAktualizace = nullptr;
}

void TFAktualizace::ShowLines(const std::vector<AnsiString>& lines) {
  QStringList text;
  for (const AnsiString& line : lines) text << AnsiToQString(line);
  InfoMemo->setPlainText(text.join('\n'));
}

void TFAktualizace::AddMemoLine(const AnsiString& text) {
  // The empty paragraph separates each message from the text above it.
  InfoMemo->appendPlainText({});
  InfoMemo->appendPlainText(AnsiToQString(text));
}

// The old address and hash are dropped before the check, so the dialog does not hold an earlier
// installer's data while the check runs. The report, the version and the size are then all filled
// from the one result.
void TFAktualizace::LoadUpdateInfo() {
  InstallerAddress.clear();
  InstallerSha256.clear();
  ActualVersionLabel->setText(AnsiToQString(RunningVersion().ToString()));
  MainProgressBar->hide();
  MainProgressBar->setValue(0);
  std::vector<AnsiString> lines;
  UpdateFindings found;
  const int result = CheckForUpdate(&lines, found, true);
  ShowLines(lines);
  InstallerAddress = found.installerAddress;
  InstallerSha256 = found.installerSha256;
  InstallerSize = found.installerSize;
  // A result of 1 leaves the button disabled, while 100 enables it.
  DownloadButton->setEnabled(result > 1);
  FindVersionLabel->setText(AnsiToQString(found.foundVersion));
  UpgradeFileSizeLabel->setText(AnsiToQString(FloatToStrF(InstallerSize, ffNumber, 18, 0)));
}

bool TFAktualizace::AskToRunInstaller(const char* question) {
  return ShowMessageBox(question, "Dotaz", MB_YESNO | MB_ICONINFORMATION) == IDYES;
}

// The state becomes asStarted before the start is tried, which blocks further download and reload
// clicks. If the start fails it returns to asDownloaded, so the next click offers the same file
// again without another download.
void TFAktualizace::RunInstaller() {
  AktualizaceState = asStarted;
  if (!StartInstaller(InstallerPath, InstallerSha256)) {
    AktualizaceState = asDownloaded;
    ShowMessageBox("Staženou aktualizaci se nepodařilo spustit."_cp, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    return;
  }
  // The callback may not have been set, and calling an empty std::function would throw. The
  // program is closed just after StartInstaller has reported success.
  if (CloseProgram()) CloseProgram()();
}

void TFAktualizace::DownloadButtonClick() {
  if (AktualizaceState == asStarted) return;
  if (AktualizaceState == asDownloaded) {
    if (AskToRunInstaller("Aktualizace je připravena.\nMůže se program Taxaro ukončit a aktualizace provést?"_cp))
      RunInstaller();
    return;
  }
  // Open documents stop the update before anything is downloaded, because installing it means
  // closing the program. Without an application object there is nothing to count, and the check is
  // passed over.
  if (KXLBasedApplication && KXLBasedApplication->DocumentCount() > 0) {
    ShowMessageBox("Před zahájením aktualizace je potřeba mít všechny objekty a posudky uzavřené!"_cp, "Upozornění"_cp,
                   MB_OK | MB_ICONWARNING);
    return;
  }
  AddMemoLine("Stahuje se instalační soubor programu Taxaro ..."_cp);
  // The catch below sets the state back to asInitial, so after a failed download the button tries
  // the download again.
  AktualizaceState = asDownloaded;
  MainProgressBar->setValue(0);
  MainProgressBar->show();
  try {
    InstallerPath = DownloadInstaller(InstallerAddress, InstallerSha256, [this](std::uint64_t received, std::uint64_t total) {
      // The total reported by the download is preferred, and the size from the update check stands
      // in when the total is 0. With total 0, InstallerSize 50000000 and 12500000 bytes received,
      // the bar shows 25. A negative size is raised to 0 before the cast to unsigned, and a size
      // of 0 keeps the bar at 0 instead of dividing by it.
      const std::uint64_t size = total ? total : std::uint64_t(std::max<std::int64_t>(InstallerSize, 0));
      MainProgressBar->setValue(size ? int(received * 100 / size) : 0);
    });
  } catch (const std::exception& error) {
    MainProgressBar->hide();
    AddMemoLine("CHYBA - Instalační soubor se nepodařilo stáhnout!"_cp);
    InfoMemo->appendPlainText(AnsiToQString(CzechNetFailureText(error)));
    AktualizaceState = asInitial;
    return;
  }
  MainProgressBar->hide();
  AddMemoLine("Instalační soubor programu Taxaro byl stažen."_cp);
  // If the user declines, the state stays asDownloaded and the button is renamed to match: its
  // next click asks again and runs the file at InstallerPath.
  if (AskToRunInstaller("Soubor s aktualizací je stažen a připraven.\nMůže se program Taxaro ukončit a aktualizace provést?"_cp))
    RunInstaller();
  else
    DownloadButton->setText(AnsiToQString("Spustit staženou aktualizaci"_cp));
}

void TFAktualizace::ReloadInfoButtonClick() {
  // Once the installer has been started, the address and hash must not be replaced by a new check.
  if (AktualizaceState == asStarted) return;
  DownloadButton->setText(AnsiToQString("Stáhnout a provést aktualizaci"_cp));
  LoadUpdateInfo();
}

void TFAktualizace::HistoryButtonClick() {
  // Repainting of the memo is held back until the new text is in place.
  InfoMemo->setUpdatesEnabled(false);
  std::vector<AnsiString> lines;
  UpdateFindings found;
  // The current address and hash are handed in and read back afterwards, so they are kept if the
  // history query leaves them unchanged. The size, the version labels and the download button are
  // not touched.
  found.installerAddress = InstallerAddress;
  found.installerSha256 = InstallerSha256;
  CheckForUpdateWithHistory(&lines, found, true, true);
  ShowLines(lines);
  InstallerAddress = found.installerAddress;
  InstallerSha256 = found.installerSha256;
  InfoMemo->setUpdatesEnabled(true);
}
