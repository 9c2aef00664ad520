#include "AutoSave.h"

#include "RecoveryFiles.h"
#include "RecoveryFolder.h"
#include "RecoveryNames.h"

#include "core/data/KXDataObject.h"
#include "core/errors/KXException.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/document/KXAppStatus.h"
#include "framework/document/KXDocument.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <exception>
#include <map>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// The previous preparation took longer than this: the user sees that a save is running.
constexpr std::uint32_t kShowProgressAfterMs = 300;

// Clears the busy mark however the run ends.
class BusyMark {
 public:
  explicit BusyMark(bool& busy) : busy_(busy) { busy_ = true; }
  ~BusyMark() { busy_ = false; }
  BusyMark(const BusyMark&) = delete;
  BusyMark& operator=(const BusyMark&) = delete;

 private:
  bool& busy_;
};

TKXString LowMemoryMessage(const char* cause) {
  TKXString message("Došlo k chybě při automatickém ukládání odhadu. Pravděpodobně z důvodu nedostatku paměti. \r\n"_cp);
  message += "Chyba: ";
  message += cause;
  return message;
}

}  // namespace

TAutoSave::TAutoSave(TKXAppStatus& status, Environment environment)
    : status_(status), environment_(std::move(environment)) {}

void TAutoSave::Run() {
  const bool active = environment_.applicationActive();
  if (busy_ || (!active && AutoSavedWhileInactive) || LowMemoryExit) return;
  AutoSavedWhileInactive = true;
  const BusyMark busy(busy_);
  const std::uint64_t start = environment_.tickCount();
  TKXDataObject* program = OptionGroup(ogProgram);
  const bool ownFiles = program->GetBool("Auto save");
  const bool showProgress = active && program->GetDword("Last Save Time") > kShowProgressAfterMs;
  if (showProgress)
    environment_.showProgress("Upozornění programu Taxaro"_cp, "Probíhá automatické ukládání odhadu ..."_cp);
  const TKXString& recoveryDir = status_.GetRecoveryDir();
  const std::uint64_t copiesBefore = RecoveryCopiesWritten();
  std::vector<TKXString> recoveryNames;
  const bool ownRecoveryDir = RecoveryDirIsOwn(recoveryDir);
  const bool prepared = PrepareImages(ownFiles, ownRecoveryDir, recoveryNames);
  if (showProgress) environment_.hideProgress();
  if (!prepared) return;
  OptionGroup(ogProgram)->SetDword("Last Save Time", std::uint32_t(environment_.tickCount() - start));
  // No message runs from here to the worker's end, so no copy is written in between.
  const bool copiesWrittenMeanwhile = RecoveryCopiesWritten() != copiesBefore;
  if (copiesWrittenMeanwhile && !RenewRecoveryImages(recoveryDir)) return;
  try {
    environment_.runWorker([this] { WriteImages(); });
  } catch (const std::system_error& failure) {
    throw EKXException(failure.what());
  }
  for (TKXDocument* document : RegisteredDocuments(status_)) document->ShowAutoSaveError();
  // Only now that the new copies exist do the older ones go. A copy written during the run (of a
  // document saved to its own file by the run, say) is newer than the run's images: then the
  // next run, which began after it, removes what is left over.
  if (ownRecoveryDir && !copiesWrittenMeanwhile) RemoveOtherRecoveryFiles(recoveryDir, recoveryNames);
}

bool TAutoSave::PrepareImages(bool ownFiles, bool ownRecoveryDir, std::vector<TKXString>& recoveryNames) {
  // Named per document, not per position: a window closed while messages run shifts the
  // positions of the others.
  const std::vector<TKXDocument*> documents = RegisteredDocuments(status_);
  const std::vector<TKXString> names = RecoveryNames(documents);
  std::map<const TKXDocument*, TKXString> nameOf;
  for (std::size_t i = 0; i < documents.size(); ++i) nameOf.emplace(documents[i], names[i]);
  for (int position = 0; position < status_.DocumentCount(); ++position) {
    environment_.processMessages();
    // A window closed meanwhile shortens the list.
    TKXDocument* document = status_.GetDocument(position);
    if (!document || document->IsReadOnly()) continue;
    if (ownFiles && !document->IsRestored() && !document->TKXDocument::GetFileName().IsEmpty()) {
      // A file that holds what its document holds is left alone, and with it its backup,
      // which keeps the version saved before.
      if (document->IsWritten()) continue;
      if (!PrepareImage(*document, TKXString())) return false;
    } else {
      // A document opened during the run has no name that is sure not to clash: the next
      // run takes it.
      const auto name = nameOf.find(document);
      if (name == nameOf.end() || !ownRecoveryDir) continue;
      if (!PrepareImage(*document, status_.GetRecoveryDir() + name->second)) return false;
      recoveryNames.push_back(name->second);
    }
  }
  return true;
}

bool TAutoSave::PrepareImage(TKXDocument& document, const TKXString& target) {
  try {
    if (target.IsEmpty())
      document.WriteToAutoSaveStream(TKXString());
    else
      document.WriteToAutoSaveStreamWH(target);
    return true;
  } catch (const std::exception& failure) {
    LowMemoryExit = true;
    environment_.lowMemoryExit(LowMemoryMessage(failure.what()));
    return false;
  }
}

bool TAutoSave::RenewRecoveryImages(const TKXString& recoveryDir) {
  for (TKXDocument* document : RegisteredDocuments(status_)) {
    if (!document->HasAutoSaveStream()) continue;
    const TKXString target = document->GetAutoSaveName();
    if (AnsiString(target).rfind(AnsiString(recoveryDir), 0) == 0 && !PrepareImage(*document, target)) return false;
  }
  return true;
}

void TAutoSave::WriteImages() {
  for (int position = 0; position < status_.DocumentCount(); ++position) {
    TKXDocument* document = status_.GetDocument(position);
    if (document && !document->IsReadOnly()) document->FlushAutoSaveStream();
  }
}

void TAutoSave::RunOnWorker(const std::function<void()>& work) {
  std::thread worker([&work] {
    // Below normal: the user's own work keeps the machine.
    setpriority(PRIO_PROCESS, unsigned(gettid()), 5);
    work();
  });
  worker.join();
}

std::uint64_t TAutoSave::SteadyTickCount() {
  return std::uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count());
}
