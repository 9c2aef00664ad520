#include "program/mainwindow/autosave/RecoveryFiles.h"
#include "program/mainwindow/autosave/RecoveryFolder.h"
#include "core/system/ProgramFolders.h"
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

  // The program's state folder as AppStateDir names it.
  std::string StateFolder() const { return tmp.File("Taxaro"); }
  TKXString StateDir() const { return TKXString((StateFolder() + "/").c_str()); }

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

// The state folder and the folders above it that are missing are the user's alone.
TEST_F(RecoveryFolderTest, TheFolderIsMadeForTheUserAlone) {
  const mode_t previousMask = umask(0);
  const TKXString folder = UserRecoveryDir(TKXString((tmp.File("domov/.local/state/Taxaro") + "/").c_str()));
  umask(previousMask);
  EXPECT_EQ(std::string(folder.c_str()), tmp.File("domov/.local/state/Taxaro/RecoveryAll/"));
  for (const char* made : {"domov", "domov/.local", "domov/.local/state", "domov/.local/state/Taxaro"})
    EXPECT_EQ(FilePermissions(tmp.File(made)), fs::perms::owner_all) << made << ", even with an open umask";
  EXPECT_EQ(RecoveryDirFault(folder), "");

  fs::permissions(tmp.File("domov/.local/state/Taxaro"), fs::perms::group_read | fs::perms::group_exec,
                  fs::perm_options::add);
  UserRecoveryDir(TKXString((tmp.File("domov/.local/state/Taxaro") + "/").c_str()));
  EXPECT_NE(RecoveryDirFault(folder), "") << "an existing folder is not made the user's by a new start";
  EXPECT_NE(RecoveryDirFault(UserRecoveryDir(TKXString())), "") << "without a state folder there is no recovery folder";
}

// Whatever lies in a refused folder is neither opened, replaced nor removed, and the log says why.
TEST_F(RecoveryFolderTest, AFolderThatIsNotTheUsersOwnIsLeftAlone) {
  const std::string own = StateFolder();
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
    const TKXString folder = UserRecoveryDir(StateDir());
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

// The folder follows the user's state folder ($XDG_STATE_HOME, else ~/.local/state), which
// a restart of the machine keeps; the temporary folder has no part in it.
TEST_F(RecoveryFolderTest, TwoStateFoldersDoNotSeeEachOthersCopies) {
  fs::create_directories(tmp.File("prvni"));
  // A name that the file system spells in UTF-8 and the program in code page 1250.
  fs::create_directories(tmp.File("druhý"));
  ScopedEnv tmpDir{"TMPDIR", tmp.File("docasna")};
  TKXString first;
  {
    ScopedEnv state{"XDG_STATE_HOME", tmp.File("prvni")};
    first = UserRecoveryDir(AppStateDir());
    EXPECT_EQ(std::string(first.c_str()), tmp.File("prvni/Taxaro/RecoveryAll/"));
    RestoreRecoveryFolder(first);
    TKXAppStatus status;
    auto* document = new TTestDocument;
    document->body = "dum";
    status.InsertDocWnd(FakeWindow(0), document);
    EXPECT_TRUE(WriteRecoveryFiles(status, first).IsEmpty());
  }
  {
    ScopedEnv state{"XDG_STATE_HOME", tmp.File("druhý")};
    const TKXString second = UserRecoveryDir(AppStateDir());
    EXPECT_NE(second, first);
    EXPECT_EQ(FilePermissions(tmp.File("druhý/Taxaro")), fs::perms::owner_all);
    EXPECT_EQ(RecoveryDirFault(second), "");
    RecordingShell shell;
    EXPECT_EQ(RestoreRecoveryFolder(second), 0);
  }
  {
    ScopedEnv home{"HOME", tmp.File("domov")};
    ScopedEnv state{"XDG_STATE_HOME", ""};
    EXPECT_EQ(std::string(UserRecoveryDir(AppStateDir()).c_str()), tmp.File("domov/.local/state/Taxaro/RecoveryAll/"));
  }
  EXPECT_FALSE(fs::exists(tmp.File("docasna"))) << "nothing goes into the temporary folder";
  RecordingShell shell;
  EXPECT_EQ(RestoreRecoveryFolder(first), 1);
}

}  // namespace
