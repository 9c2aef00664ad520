#pragma once

#include "TextStack.h"

#include <string_view>

// The text stack kept in files: the maker's snippets in "kxzasobnik.dat" of the program
// folder (read only, their texts read at once; an installation may have none) and the user's in "zasobnik.dat" of the user's
// folder (their texts read on demand), with "zasobnik.bak" refreshed before every save and a
// damaged file set aside as "zasobnik.err".
class TTextStackFile : public TZasobnikTextu {
 public:
  // Both folders end with a separator.
  TTextStackFile(AnsiString programFolder, AnsiString userFolder);

  // Reads both files. A maker's file of a newer version raises EKXException; a damaged user's
  // file is replaced by its backup, or its readable items are kept (with a message each time).
  void Load();
  void LoadItemText(int index) override;
  // Writes every user's snippet anew when the stack was rebuilt or one of them changed; a
  // failed write keeps the previous file and reports itself.
  void Save() override;
  // Appends the items of a text-stack file of version 3 or 4 (another user's export) as new
  // user items with their texts; reports a missing, locked or damaged file itself, keeping the
  // items read before the damage.
  void ImportFromFile(const AnsiString& path);

  std::uint32_t UserIndexOffset = 5;
  std::uint32_t MakerIndexOffset = 0;

 private:
  AnsiString UserFile(const char* name) const { return userFolder_ + name; }
  void LoadUserFile();
  void TakeTextsOfReadItems(std::string_view bytes);
  void Recover();

  AnsiString programFolder_;
  AnsiString userFolder_;
  // Clear until the user's file was read (or found missing): a save must not replace a file
  // that this run never read, as after a maker's file that is there but cannot be read.
  bool userFileRead_ = false;
};
