/*
 * Runs a deed download as an object that drives itself: Order requests a report, Poll repeats
 * until the report is ready, Ready puts the price to the user and fetches the bytes, and Store
 * writes the file and offers to open it. reportId_ links the steps, so Order must fill it before
 * the state, the price or the content can be asked for. A step that fails or is declined goes to
 * Finish, as does a completed download; there the cursor and the button are restored and the
 * object schedules its own deletion.
 */
#include "appraisal/identification/forms/DeedDownload.h"

#include "core/data/KXDataObject.h"
#include "appraisal/identification/listing/DeedDownloadFile.h"
#include "appraisal/identification/listing/DeedOutputService.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

#include <cmath>
#include <exception>
#include <string>
#include <utility>

namespace {

const char* const kDeedQuestionCaption = "Dotaz programu Taxaro"_cp;
const char* const kDeedInfoCaption = "Informace programu Taxaro"_cp;

// fromLocalFile takes the text as a path, so a character such as "#" in a folder name is not read
// as part of URL syntax.
void OpenDeedWithDesktop(const AnsiString& path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(NativePath(path))));
}

// The opener is created on first use and shared by every download; the reference lets
// SetFileOpener replace it.
TDeedDownload::FileOpener& DeedFileOpener() {
  static TDeedDownload::FileOpener opener = OpenDeedWithDesktop;
  return opener;
}

bool AskDeedQuestion(const AnsiString& text) {
  return ShowMessageBox(text, kDeedQuestionCaption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void TellDeedFailure(const AnsiString& text) { ShowMessageBox(text, kDeedInfoCaption, MB_OK | MB_ICONINFORMATION); }

AnsiString DeedPriceQuestion(double price) {
  AnsiString text = "Listina je připravena ke stažení.\r\n\r\n"_cp;
  // NaN means the price is unknown. It must be handled before the cast below, because converting
  // NaN to an integer is undefined.
  if (std::isnan(price))
    return text + "Cenu za stažení listiny se nepodařilo získat. Chcete přesto listinu stáhnout?"_cp;
  return text + "Cena za stažení listina je "_cp + std::to_string(static_cast<long long>(price)) +
         " Kč. Chcete listinu stáhnout?"_cp;
}

}  // namespace

TDeedDownload::FileOpener TDeedDownload::SetFileOpener(FileOpener opener) {
  FileOpener previous = DeedFileOpener();
  // An empty opener brings back the desktop's viewer, so the stored function can be called without
  // a check.
  DeedFileOpener() = opener ? std::move(opener) : FileOpener(OpenDeedWithDesktop);
  return previous;
}

void TDeedDownload::Start(QWidget* button, TKXDataObject& deed, const AnsiString& appraisalFile) {
  // The name is checked before the object exists, so a refusal leaves the button enabled and
  // orders nothing.
  const AnsiString fileName = DeedPdfName(deed.GetString("IdRizeni").c_str());
  if (fileName.empty()) {
    TellDeedFailure("Číslo řízení listiny nelze použít jako název souboru, listinu proto nelze uložit."_cp);
    return;
  }
  auto* download = new TDeedDownload(button, deed.GetString("Id").c_str(), fileName, DeedPdfFolder(appraisalFile));
  download->Order();
}

// The button is also the QObject parent: if it is destroyed during the wait, the download and its
// timer go with it.
TDeedDownload::TDeedDownload(QWidget* button, const AnsiString& deedId, const AnsiString& fileName,
                             const AnsiString& folder)
    : QObject(button), button_(button), deedId_(deedId), fileName_(fileName), folder_(folder) {
  // Each shot allows one poll, and Poll decides whether to start the next, so a slow service call
  // cannot pile up further ones.
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
  if (button_) button_->setEnabled(false);
}

void TDeedDownload::Order() {
  TDeedOutputService* katastr = DeedOutputService();
  AnsiString message;
  if (katastr) reportId_ = AnsiString(katastr->OrderDeedOutput(message, TKXString(deedId_.c_str())));
  if (reportId_.empty()) {
    TellDeedFailure(message.empty() ? AnsiString("Požadovanou listinu se nepodařilo v katastru nemovitostí nalézt."_cp)
                                    : message);
    return Finish();
  }
  Poll();
}

void TDeedDownload::Poll() {
  TDeedOutputService* katastr = DeedOutputService();
  AnsiString message;
  // Only state 3 leads on. A missing service yields 8, which counts as one more unsuccessful poll.
  const char state = katastr ? katastr->ReportState(message, TKXString(reportId_.c_str())) : 8;
  if (state == 3) return Ready();
  // Polls 1 to 20 each start a pause of 400 ms, 8 s in all plus the time of the calls; the 21st
  // asks the user instead.
  if (++polls_ < kPollsPerCycle) {
    timer_.start(kPollPauseMs);
    return;
  }
  if (!AskDeedQuestion("Požadovanou listinu se nepovedlo v časovém limitu získat, chcete počkat dalších 10 s ?"_cp))
    return Finish();
  polls_ = 0;
  // Override cursors form a stack, so the flag makes sure that several prolonged waits push just
  // one, which one restore removes.
  if (!waitCursor_) QApplication::setOverrideCursor(Qt::WaitCursor);
  waitCursor_ = true;
  Poll();
}

void TDeedDownload::Ready() {
  if (waitCursor_) QApplication::restoreOverrideCursor();
  waitCursor_ = false;
  TDeedOutputService* katastr = DeedOutputService();
  AnsiString message;
  const double price = katastr ? katastr->ReportPrice(message, TKXString(reportId_.c_str())) : NAN;
  if (!katastr || !AskDeedQuestion(DeedPriceQuestion(price))) return Finish();
  TMemoryStream stream;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool fetched = katastr->FetchReport(&stream, message, TKXString(reportId_.c_str()));
  // The cursor is restored before the result is examined, so both outcomes show their message with
  // the normal pointer.
  QApplication::restoreOverrideCursor();
  if (!fetched) {
    TellDeedFailure(message.empty() ? AnsiString("Listinu se nepodařilo stáhnout z katastru nemovitostí."_cp)
                                    : message);
    return Finish();
  }
  Store(stream.Bytes());
}

void TDeedDownload::Store(const AnsiString& bytes) {
  // A deed fetched again replaces the copy fetched before.
  const AnsiString path = folder_ + fileName_;
  try {
    SaveFileDurably(path, bytes.data(), bytes.size(), TExistingTarget::Replace);
  } catch (const std::exception& failure) {
    TellDeedFailure(failure.what());
    return Finish();
  }
  if (AskDeedQuestion("Listina byla úspěšně stažena z KN.\r\n\r\nListina je uložena v souboru "_cp + path +
                      "\r\n\r\nPřejete si listinu nyní zobrazit?"_cp))
    DeedFileOpener()(path);
  Finish();
}

void TDeedDownload::Finish() {
  if (waitCursor_) QApplication::restoreOverrideCursor();
  waitCursor_ = false;
  timer_.stop();
  if (button_) button_->setEnabled(true);
  // Finish runs inside the object's own methods, often from its timer, so deletion waits for the
  // event loop.
  deleteLater();
}
