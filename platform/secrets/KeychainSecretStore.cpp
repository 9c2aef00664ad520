/*
 * Turns the keyring's asynchronous jobs into calls that return a result. Each operation builds a
 * job and passes it to Finish, which refuses it, runs it in a local event loop, or gives up after
 * the timeout. Finish also sets the error text and the unavailable flag that callers ask for
 * afterwards. A job that timed out is let go but still tracked, and while it is pending new
 * requests are refused without being started.
 */
#include "platform/secrets/KeychainSecretStore.h"

#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {

const char* const kService = "Taxaro";

template <class Job>
std::unique_ptr<QKeychain::Job> NewJob(const AnsiString& key) {
  auto job = std::make_unique<Job>(QString::fromLatin1(kService));
  // The caller reads the error and the text after the job has finished, so the job must not delete
  // itself then.
  job->setAutoDelete(false);
  job->setKey(AnsiToQString(key));
  return job;
}

// The jobs answer through the event loop of the thread that runs them.
AnsiString WhyNoEventLoop() {
  const QCoreApplication* application = QCoreApplication::instance();
  if (!application) return "Klíčenka systému je dostupná jen za běhu programu."_cp;
  if (QThread::currentThread() != application->thread())
    return "Klíčenka systému je dostupná jen z hlavního vlákna programu."_cp;
  return {};
}

// True when the job ended within the time; user input waits meanwhile, so that no command
// starts in the middle of another.
bool RunToEnd(QKeychain::Job& job, std::chrono::milliseconds timeout) {
  QEventLoop loop;
  // Tells an answer from a timeout, since both end the loop the same way.
  bool ended = false;
  // The loop is the receiver, so the connection ends with it; a job finishing after the timeout
  // cannot reach these local variables.
  QObject::connect(&job, &QKeychain::Job::finished, &loop, [&ended, &loop] {
    ended = true;
    loop.quit();
  });
  QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
  job.start();
  // Rounded up so the message does not promise too short a wait: 1500 ms is shown as 2 s.
  const auto seconds = std::chrono::ceil<std::chrono::seconds>(timeout).count();
  ExecLocalLoop(loop,
                QStringLiteral("Program čeká na klíčenku systému. Čekání skončí samo, nejpozději za %1 s.").arg(seconds),
                QEventLoop::ExcludeUserInputEvents);
  return ended;
}

const char* ErrorMeaning(QKeychain::Error error) {
  switch (error) {
    case QKeychain::CouldNotDeleteEntry: return "Položku nelze z klíčenky systému odstranit."_cp;
    case QKeychain::AccessDeniedByUser: return "Uživatel odmítl přístup ke klíčence systému."_cp;
    case QKeychain::AccessDenied: return "Přístup ke klíčence systému byl odepřen."_cp;
    case QKeychain::NoBackendAvailable: return "Klíčenka systému není k dispozici."_cp;
    case QKeychain::NotImplemented: return "Klíčenka systému tento požadavek nepodporuje."_cp;
    default: return "Klíčenka systému není k dispozici nebo ohlásila chybu."_cp;
  }
}

// The keyring's own words follow ours: they name the cause (no D-Bus, no secret service).
AnsiString ErrorText(const QKeychain::Job& job) {
  AnsiString text = ErrorMeaning(job.error());
  if (!job.errorString().isEmpty()) text += " (" + QStringToAnsi(job.errorString()) + ")";
  return text;
}

}  // namespace

KeychainSecretStore::KeychainSecretStore(std::chrono::milliseconds timeout) : timeout_(timeout) {}

bool KeychainSecretStore::Finish(std::unique_ptr<QKeychain::Job>& job, bool missingEntryIsFine) {
  // Set ahead for the early exits: no usable event loop, an earlier job still pending, or a
  // timeout. A job that ends replaces it according to its error.
  unavailable_ = true;
  lastError_ = WhyNoEventLoop();
  if (!lastError_.empty()) return false;
  if (*waitingForKeyring_) {
    lastError_ = "Klíčenka systému dosud neodpověděla na předchozí požadavek."_cp;
    return false;
  }
  if (!RunToEnd(*job, timeout_)) {
    // The keyring queues every later job behind this one, so they would wait in vain too.
    *waitingForKeyring_ = true;
    // The flag is shared and captured by value, so a late answer can clear it even after the store
    // is gone.
    QObject::connect(job.get(), &QKeychain::Job::finished, job.get(),
                     [waiting = waitingForKeyring_] { *waiting = false; });
    // From here the job deletes itself when it finishes; destroying it now would take it from the
    // keyring while still running.
    job->setAutoDelete(true);
    job.release();
    lastError_ = "Klíčenka systému neodpověděla včas."_cp;
    return false;
  }
  const QKeychain::Error error = job->error();
  // A denied access or a missing entry does not count as unavailable, because the keyring did
  // answer.
  unavailable_ = error == QKeychain::NoBackendAvailable || error == QKeychain::OtherError;
  if (error == QKeychain::NoError || (missingEntryIsFine && error == QKeychain::EntryNotFound)) return true;
  lastError_ = ErrorText(*job);
  return false;
}

std::optional<AnsiString> KeychainSecretStore::Read(const AnsiString& key) {
  std::unique_ptr<QKeychain::Job> job = NewJob<QKeychain::ReadPasswordJob>(key);
  // The order matters: after a timeout the job pointer is null, and Finish has then returned
  // false. A missing entry gives no value but leaves the error text empty.
  if (!Finish(job, true) || job->error() == QKeychain::EntryNotFound) return std::nullopt;
  return QStringToAnsi(static_cast<QKeychain::ReadPasswordJob&>(*job).textData());
}

bool KeychainSecretStore::Write(const AnsiString& key, const AnsiString& text) {
  std::unique_ptr<QKeychain::Job> job = NewJob<QKeychain::WritePasswordJob>(key);
  static_cast<QKeychain::WritePasswordJob&>(*job).setTextData(AnsiToQString(text));
  return Finish(job, false);
}

bool KeychainSecretStore::Remove(const AnsiString& key) {
  std::unique_ptr<QKeychain::Job> job = NewJob<QKeychain::DeletePasswordJob>(key);
  // A missing entry counts as success, since the key holds nothing either way.
  return Finish(job, true);
}
