#include "program/mainwindow/autosave/RecoveryFiles.h"
#include "program/mainwindow/autosave/RecoveryFolder.h"
#include "core/system/ProgramFolders.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "framework/document/KXAppStatus.h"
#include "tests/framework/document/DocumentTesting.h"
#include "tests/support/MessageSink.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/TempDir.h"
#include "WarningLog.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// A step that runs once, right after the next look at a path: a test swaps a folder for a link
// between the program's look at the folder and what it then does to it.
std::atomic<bool> afterLookArmed{false};
std::string afterLookPath;
std::function<void()> afterLook;

}  // namespace

// The system's lstat, which the program looks with, followed by the armed step.
extern "C" int lstat(const char* path, struct stat* info) noexcept {
  using SystemLstat = int (*)(const char*, struct stat*);
  static const auto system = reinterpret_cast<SystemLstat>(dlsym(RTLD_NEXT, "lstat"));
  const int result = system(path, info);
  if (afterLookArmed && afterLookPath == path) {
    afterLookArmed = false;
    const int error = errno;
    afterLook();
    errno = error;
  }
  return result;
}

namespace {

std::string Utf8(const std::string& ansi) { return cp1250::ToUtf8(ansi); }
AnsiString Cp1250(const std::string& utf8) { return cp1250::FromUtf8(utf8); }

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
  for (const char* made : {"domov", "domov/.local", "domov/.local/state", "domov/.local/state/Taxaro",
                           "domov/.local/state/Taxaro/RecoveryAll"})
    EXPECT_EQ(FilePermissions(tmp.File(made)), fs::perms::owner_all) << made << ", even with an open umask";
  EXPECT_EQ(RecoveryDirFault(folder), "");
  EXPECT_NE(RecoveryDirFault(UserRecoveryDir(TKXString())), "") << "without a state folder there is no recovery folder";
}

// "mkdir -p" or a restored backup leaves the user's folders open to others: the start makes
// them the user's alone, and the copies in them are restored and written as in any other run.
TEST_F(RecoveryFolderTest, TheUsersOwnFolderOpenToOthersIsMadePrivateAndUsed) {
  const std::string own = StateFolder();
  const std::string recovery = own + "/RecoveryAll";
  const struct {
    const char* name;
    fs::perms state;
    fs::perms recovery;
  } cases[] = {
      {"made by mkdir -p", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                               fs::perms::others_exec,
       fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec},
      {"open to everyone", fs::perms::all, fs::perms::owner_all},
      {"only the recovery folder open", fs::perms::owner_all, fs::perms::owner_all | fs::perms::group_all},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(own);
    PlantCopy(recovery + "/dum.pos", "dum");
    fs::permissions(recovery, c.recovery);
    fs::permissions(own, c.state);

    const TKXString folder = UserRecoveryDir(StateDir());
    EXPECT_EQ(FilePermissions(own), fs::perms::owner_all);
    EXPECT_EQ(FilePermissions(recovery), fs::perms::owner_all);
    EXPECT_EQ(RecoveryDirFault(folder), "");
    EXPECT_EQ(RecoveryDirNotice(folder, true), "");
    RecordingShell shell;
    EXPECT_EQ(RestoreRecoveryFolder(folder), 1) << "the copy left by the earlier run comes back";
    TKXAppStatus status;
    auto* document = new TTestDocument;
    document->body = "byt";
    status.InsertDocWnd(FakeWindow(0), document);
    EXPECT_EQ(WriteRecoveryFiles(status, folder), "");
    EXPECT_EQ(FilesIn(recovery).size(), 1u);
  }
}

// The start makes the user's open state folder private. A link that somebody puts in its place
// once the folder has been looked at is not followed: the folder it leads to keeps its access,
// and the link is refused.
TEST_F(RecoveryFolderTest, ALinkPutInPlaceOfTheFolderMeanwhileIsNotFollowed) {
  const std::string own = StateFolder();
  const std::string elsewhere = tmp.File("sdilena");
  for (const std::string& folder : {own, elsewhere}) {
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::all);
  }
  afterLookPath = own;
  afterLook = [&] {
    fs::rename(own, tmp.File("odsunuta"));
    fs::create_directory_symlink(elsewhere, own);
  };
  afterLookArmed = true;

  const TKXString folder = UserRecoveryDir(StateDir());
  ASSERT_FALSE(afterLookArmed) << "the folder was looked at";
  EXPECT_EQ(FilePermissions(elsewhere), fs::perms::all) << "the folder the link leads to keeps its access";
  EXPECT_EQ(RecoveryDirFault(folder),
            "Složka "_cp + Cp1250(own) + " je symbolický odkaz, ne skutečná složka."_cp);
}

// Whatever lies in a folder that cannot be used is neither opened, replaced nor removed; the
// log says why, and the start tells the user the folder, the cause, what follows and what the
// user can do about it.
TEST_F(RecoveryFolderTest, AFolderThatCannotBeUsedIsLeftAloneAndNamed) {
  const std::string own = StateFolder();
  const std::string recovery = own + "/RecoveryAll";
  const std::string elsewhere = tmp.File("jinde");
  const auto privateFolder = [](const std::string& folder) {
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
  };
  const auto anotherUsers = [](const std::string& folder) { return ::chown(folder.c_str(), 65534, 65534) == 0; };
  std::optional<SmallFileSystem> disk;
  const struct {
    const char* name;
    // Prepares the state folder it returns; false when this system cannot show the case.
    std::function<bool(std::string& state)> prepare;
    // The cause and what the user can do, each with "%s" for the state folder.
    const char* cause;
    const char* remedy;
  } cases[] = {
      {"the state folder is another user's (sudo -E)",
       [&](std::string& state) { privateFolder(state + "/RecoveryAll"); return anotherUsers(state); },
       "Složka %s patří jinému uživateli (",
       "Vezměte si složku %s zpět: správce počítače ji převede na váš účet (chown), nebo ji odstraní a program si "
       "vytvoří novou."},
      {"the state folder is a link to a private folder",
       [&](std::string& state) {
         privateFolder(elsewhere + "/RecoveryAll");
         fs::create_directory_symlink(elsewhere, state);
         return true;
       },
       "Složka %s je symbolický odkaz, ne skutečná složka.",
       "Odstraňte odkaz %s (složka, na kterou vede, zůstane, jak je); program na jeho místě vytvoří vlastní složku."},
      {"a file in place of the state folder",
       [&](std::string&) {
         tmp.Write("Taxaro", "soubor");
         return true;
       },
       "Na místě složky %s je soubor, ne složka.",
       "Přesuňte soubor %s jinam nebo jej odstraňte; program na jeho místě vytvoří složku."},
      {"the recovery folder is another user's",
       [&](std::string& state) { privateFolder(state + "/RecoveryAll"); return anotherUsers(state + "/RecoveryAll"); },
       "Složka %s/RecoveryAll patří jinému uživateli (",
       "Vezměte si složku %s/RecoveryAll zpět: správce počítače ji převede na váš účet (chown), nebo ji odstraní a "
       "program si vytvoří novou."},
      {"the recovery folder is a link",
       [&](std::string& state) {
         privateFolder(state);
         privateFolder(elsewhere);
         fs::create_directory_symlink(elsewhere, state + "/RecoveryAll");
         return true;
       },
       "Složka %s/RecoveryAll je symbolický odkaz, ne skutečná složka.",
       "Odstraňte odkaz %s/RecoveryAll (složka, na kterou vede, zůstane, jak je); program na jeho místě vytvoří "
       "vlastní složku."},
      {"a file in place of the recovery folder",
       [&](std::string& state) {
         privateFolder(state);
         tmp.Write("Taxaro/RecoveryAll", "soubor");
         return true;
       },
       "Na místě složky %s/RecoveryAll je soubor, ne složka.",
       "Přesuňte soubor %s/RecoveryAll jinam nebo jej odstraňte; program na jeho místě vytvoří složku."},
      {"a disk that takes no writes, not even root's",
       [&](std::string& state) {
         disk.emplace(1024 * 1024);
         if (!disk->Mounted()) return false;
         state = disk->Path();
         privateFolder(state + "/RecoveryAll");
         PlantCopy(state + "/RecoveryAll/podvrzeny.pos", "cizi");
         return disk->MakeReadOnly();
       },
       "Do složky %s/RecoveryAll nelze zapisovat: Disk je připojen jen pro čtení.",
       "Nechte disk se složkou %s/RecoveryAll připojit pro zápis (správce počítače)."},
  };
  int shown = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(own);
    fs::remove_all(elsewhere);
    disk.reset();
    std::string state = own;
    if (!c.prepare(state)) {
      std::cout << "[  SKIPPED ] " << c.name << (disk ? ": " + disk->Why() : std::string(": needs root")) << "\n";
      continue;
    }
    ++shown;
    const std::string copy = state + "/RecoveryAll/podvrzeny.pos";
    if (fs::is_directory(state + "/RecoveryAll") && !fs::exists(copy)) PlantCopy(copy, "cizi");
    const std::set<std::string> before = fs::is_directory(state + "/RecoveryAll") ? FilesIn(state + "/RecoveryAll") : std::set<std::string>{};

    const TKXString folder = UserRecoveryDir(TKXString((state + "/").c_str()));
    std::string cause = c.cause;
    cause.replace(cause.find("%s"), 2, state);
    std::string remedy = c.remedy;
    remedy.replace(remedy.find("%s"), 2, state);
    const std::string toDo =
        "\r\n"_cp + Cp1250(remedy) + " Od příštího spuštění programu pak budou soubory obnovy opět vznikat."_cp;
    const std::string fault = RecoveryDirFault(folder);
    EXPECT_EQ(fault.rfind(Cp1250(cause), 0), 0u) << Utf8(fault);
    const std::string said = "Složku pro soubory obnovy "_cp + Cp1250(state) + "/RecoveryAll nelze použít.\r\n"_cp + fault +
                             "\r\nV tomto běhu programu proto nevzniknou žádné soubory obnovy pro případ pádu programu "_cp
                             "nebo počítače a neobnoví se ani odhady, které v ní zůstaly z minula."_cp;
    EXPECT_EQ(RecoveryDirNotice(folder, true),
              said + " Odhady, které už mají název souboru, ukládá automatické ukládání dál do jejich souborů."_cp + toDo);
    EXPECT_EQ(RecoveryDirNotice(folder, false),
              said + " Automatické ukládání odhadů do jejich souborů je vypnuto: ukládejte proto odhady průběžně sami."_cp +
                  toDo);

    WarningLog log;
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
      EXPECT_NE(failures.find("Chyba: "_cp + fault), std::string::npos) << Utf8(failures);
    }
    EmptyRecoveryFolder(folder);
    if (fs::is_directory(state + "/RecoveryAll"))
      EXPECT_EQ(FilesIn(state + "/RecoveryAll"), before) << "nothing written, nothing removed";
    else
      EXPECT_EQ(ReadFileBytes(fs::is_directory(state) ? state + "/RecoveryAll" : state), "soubor");
    ASSERT_EQ(log.Logged().size(), 2);
    for (const QString& warning : log.Logged())
      EXPECT_TRUE(warning.contains(QString::fromStdString(cause))) << warning.toStdString();
  }
  EXPECT_GT(shown, 0);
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
