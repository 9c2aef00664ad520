#pragma once

#include "platform/rtl/registry/RegistryTree.h"
#include "platform/rtl/system/WinTypes.h"

#include <functional>
#include <string>
#include <utility>

// The files behind the registry: one per root key in one folder. The store keeps nothing in
// memory between calls, so every read sees the latest saved file.
namespace reg {

enum TRoot { kClassesRoot, kCurrentUser, kLocalMachine, kUsers, kRootCount };

class TRegistryStore {
 public:
  // Changes the tree; returns a result code and sets `changed` when the tree must be saved.
  using TChange = std::function<LONG(TRegKey& tree, bool& changed)>;

  explicit TRegistryStore(std::string folder) : folder_(std::move(folder)) {}

  const std::string& Folder() const { return folder_; }

  // The root's file, and beside it the lock file that changes take.
  std::string FilePath(TRoot root) const;
  std::string LockPath(TRoot root) const;

  // The root's latest tree; empty when there is no file yet. A damaged file is set aside and
  // the root reads as empty.
  LONG Read(TRoot root, TRegKey& tree) const;
  // Under the root's lock: reads the latest tree, applies the change and, when the change
  // succeeded and changed something, saves the tree.
  LONG Modify(TRoot root, const TChange& change) const;

 private:
  // Reads the file while the lock is held; sets a damaged file aside.
  LONG ReadLocked(TRoot root, TRegKey& tree) const;
  LONG Save(TRoot root, const TRegKey& tree) const;
  bool EnsureFolder() const;

  std::string folder_;
};

// The store over the folder that SetRegistryFolder chose.
TRegistryStore CurrentStore();

}  // namespace reg
