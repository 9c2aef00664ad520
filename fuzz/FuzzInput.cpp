#include "FuzzInput.h"

#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

namespace {

class TFuzzFolder {
 public:
  TFuzzFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "taxaro-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) Broken("no folder for the harness's files");
    path_ = pattern;
  }
  ~TFuzzFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TFuzzFolder(const TFuzzFolder&) = delete;
  TFuzzFolder& operator=(const TFuzzFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RegisterBanks();
  RegisterClasses();
  // The methodologies go at the end as in the program, so that the leak check at exit finds
  // only what the inputs left behind.
  std::atexit([] { TKXRegReviewHierarchy::Clear(); });
  // A recovery file may name a text document, whose text lives in an editor widget: the
  // application object is there, as in the program, on the offscreen platform.
  static int argc = 1;
  static char name[] = "taxaro_fuzz";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Without a run-time folder of the user's, Qt would make one in the temporary folder and leave
  // it there: the run's own folder holds it.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const std::string runtime = FuzzFolder() + "/runtime";
    ::mkdir(runtime.c_str(), 0700);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
  }
  new QApplication(argc, argv);
  SetMessageBoxHandler([](const MessageBoxRequest& request) { return DefaultMessageBoxAnswer(request.flags); });
  return 0;
}

std::string_view BytesOf(const std::uint8_t* data, std::size_t size) {
  return size == 0 ? std::string_view() : std::string_view(reinterpret_cast<const char*>(data), size);
}

std::uint8_t TakeSelector(std::string_view& bytes) {
  if (bytes.empty()) return 0;
  const auto selector = std::uint8_t(bytes.front());
  bytes.remove_prefix(1);
  return selector;
}

void Fill(TMemoryStream& stream, std::string_view bytes) {
  stream.Clear();
  stream.WriteBuffer(bytes.data(), bytes.size());
  stream.SetPosition(0);
}

const std::string& FuzzFolder() {
  static const TFuzzFolder folder;
  return folder.Path();
}

void Broken(const char* what) {
  std::fprintf(stderr, "broken promise: %s\n", what);
  std::abort();
}
