#include "program/mainwindow/autosave/RecoveryFiles.h"
#include "program/mainwindow/autosave/RecoveryFolder.h"
#include "core/system/KXFiles.h"
#include "framework/document/KXAppStatus.h"
#include "tests/framework/document/DocumentTesting.h"
#include "tests/support/MessageSink.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

QStringList recoveryFolderWarnings;

void RecordRecoveryFolderWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg) recoveryFolderWarnings.append(message);
}

// Collects the program's log while it lives.
class RecoveryFolderLog {
 public:
  RecoveryFolderLog() {
    recoveryFolderWarnings.clear();
    previous_ = qInstallMessageHandler(RecordRecoveryFolderWarning);
  }
  ~RecoveryFolderLog() { qInstallMessageHandler(previous_); }
  RecoveryFolderLog(const RecoveryFolderLog&) = delete;
  RecoveryFolderLog& operator=(const RecoveryFolderLog&) = delete;

 private:
  QtMessageHandler previous_;
};

class RecoveryFolderTest : public testing::Test {
 protected:
  void SetUp() override { TTestDocument::RegisterClass(); }

  std::string OwnFolderName() const { return "taxaro-" + std::to_string(geteuid()); }

  // A document that the next start would open, written where a copy would lie.
  static void PlantCopy(const std::string& path, const char* body) {
    fs::create_directories(fs::path(path).parent_path());
    TTestDocument document;
    document.body = body;
    document.WriteToFileWH(path.c_str());
  }

  TempDir tmp;
  MessageSink messages;
};

TEST_F(RecoveryFolderTest, TheFolderIsMadeForTheUserAlone) {
  const mode_t previousMask = umask(0);
  const TKXString folder = UserRecoveryDir(TKXString((tmp.Path() + "/").c_str()));
  umask(previousMask);
  EXPECT_EQ(std::string(folder.c_str()), tmp.File(OwnFolderName() + "/RecoveryAll/"));
  EXPECT_EQ(FilePermissions(tmp.File(OwnFolderName())), fs::perms::owner_all) << "even with an open umask";
  EXPECT_EQ(RecoveryDirFault(folder), "");

  fs::permissions(tmp.File(OwnFolderName()), fs::perms::group_read | fs::perms::group_exec, fs::perm_options::add);
  UserRecoveryDir(TKXString((tmp.Path() + "/").c_str()));
  EXPECT_NE(RecoveryDirFault(folder), "") << "an existing folder is not made the user's by a new start";
}

// Whatever lies in a refused folder is neither opened, replaced nor removed, and the log says why.
TEST_F(RecoveryFolderTest, AFolderThatIsNotTheUsersOwnIsLeftAlone) {
  const std::string own = tmp.File(OwnFolderName());
  const struct {
    const char* name;
    std::function<void()> prepare;
    const char* reason;
    bool needsRoot;
  } cases[] = {
      {"group may read", [&] { fs::create_directory(own); fs::permissions(own, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec); },
       "may be used by the group or others", false},
      {"others may write", [&] { fs::create_directory(own); fs::permissions(own, fs::perms::all); }, "may be used by the group or others", false},
      {"a link to a private folder",
       [&] {
         fs::create_directory(tmp.File("jinde"));
         fs::permissions(tmp.File("jinde"), fs::perms::owner_all);
         fs::create_directory_symlink(tmp.File("jinde"), own);
       },
       "is a symbolic link", false},
      {"another user's",
       [&] {
         fs::create_directory(own);
         fs::permissions(own, fs::perms::owner_all);
         ASSERT_EQ(::chown(own.c_str(), 65534, 65534), 0);
       },
       "belongs to user 65534", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsRoot && geteuid() != 0) continue;
    fs::remove_all(own);
    fs::remove_all(tmp.File("jinde"));
    c.prepare();
    const TKXString folder = UserRecoveryDir(TKXString((tmp.Path() + "/").c_str()));
    const std::string recovery = own + "/RecoveryAll";
    PlantCopy(recovery + "/podvrzeny.pos", "cizi");
    EXPECT_NE(RecoveryDirFault(folder).find(c.reason), std::string::npos) << RecoveryDirFault(folder);

    RecoveryFolderLog log;
    {
      RecordingShell shell;
      EXPECT_EQ(RestoreRecoveryFolder(folder), 0);
      EXPECT_TRUE(shell.documents.empty()) << "nothing is opened from the folder";
    }
    {
      TKXAppStatus status;
      auto* document = new TTestDocument;
      document->body = "vlastni";
      status.InsertDocWnd(FakeWindow(0), document);
      const std::string failures = WriteRecoveryFiles(status, folder).c_str();
      EXPECT_EQ(failures.rfind("Soubor obnovy "_cp, 0), 0u) << failures;
      EXPECT_NE(failures.find("Chyba: Složka pro soubory obnovy není soukromou složkou uživatele."_cp), std::string::npos)
          << failures;
    }
    EmptyRecoveryFolder(folder);
    EXPECT_EQ(FilesIn(recovery), std::set<std::string>{"podvrzeny.pos"}) << "nothing written, nothing removed";
    ASSERT_EQ(recoveryFolderWarnings.size(), 3);
    for (const QString& warning : recoveryFolderWarnings) EXPECT_TRUE(warning.contains(c.reason)) << warning.toStdString();
  }
}

TEST_F(RecoveryFolderTest, TwoTemporaryFoldersDoNotSeeEachOthersCopies) {
  fs::create_directories(tmp.File("prvni"));
  // A name that the file system spells in UTF-8 and the program in code page 1250.
  fs::create_directories(tmp.File("druhý"));
  TKXString first;
  {
    ScopedEnv tmpDir{"TMPDIR", tmp.File("prvni")};
    first = UserRecoveryDir(GetTmpDir());
    RestoreRecoveryFolder(first);
    TKXAppStatus status;
    auto* document = new TTestDocument;
    document->body = "dum";
    status.InsertDocWnd(FakeWindow(0), document);
    EXPECT_TRUE(WriteRecoveryFiles(status, first).IsEmpty());
  }
  {
    ScopedEnv tmpDir{"TMPDIR", tmp.File("druhý")};
    const TKXString second = UserRecoveryDir(GetTmpDir());
    EXPECT_NE(second, first);
    EXPECT_EQ(FilePermissions(tmp.File("druhý/" + OwnFolderName())), fs::perms::owner_all);
    EXPECT_EQ(RecoveryDirFault(second), "");
    RecordingShell shell;
    EXPECT_EQ(RestoreRecoveryFolder(second), 0);
  }
  RecordingShell shell;
  EXPECT_EQ(RestoreRecoveryFolder(first), 1);
}

}  // namespace
