#pragma once

#include "platform/rtl/text/AnsiString.h"

// The shell's special folders, as Linux keeps them.
namespace filesys {

enum class SpecialFolder {
  // The Qt application data location of a program named "Taxaro" without an organisation:
  // the generic data location ($XDG_DATA_HOME, else ~/.local/share) + "/Taxaro". It is
  // computed here rather than asked of Qt, so the answer does not depend on whether start-up
  // has named the application yet.
  UserAppData,
  // What the program keeps of the user's work between its runs, which no restart of the
  // machine may empty (the copies the next start restores): the user's state folder
  // ($XDG_STATE_HOME when it is an absolute path, else ~/.local/state) + "/Taxaro". Qt before
  // 6.7 has no location for it.
  UserAppState,
  // Data shared by every user of the machine: "/var/lib/taxaro" (variable data of a program,
  // as the file system hierarchy places it; the installation makes it writable for the
  // program's users). The shared data folders of Qt lie under /usr and are read-only.
  CommonAppData,
  // The user's documents folder (xdg-user-dirs, else ~/Documents).
  UserDocuments,
  // Linux has no documents folder shared by all users: the user's own.
  CommonDocuments,
  // The user's desktop (xdg-user-dirs, else ~/Desktop); Linux has no all-users desktop.
  Desktop,
  // The data shipped with the program: "share" in the program's folder.
  CommonProgramFiles,
};

// The folder without a trailing "/", or the empty text when the system cannot name it.
AnsiString SpecialFolderPath(SpecialFolder folder);

}  // namespace filesys
