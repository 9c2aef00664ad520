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
  // Then offers to convert the older generation's "txr.gcl" of the user's folder.
  void Load();
  void LoadItemText(int index) override;
  // Writes the user's snippets when the stack was rebuilt or one of them changed: anew after a
  // rebuild or without a file, otherwise only the changed snippets' texts behind the old ones,
  // then the index. Either way through a temporary file renamed over the old one, so a failed
  // write keeps the previous file and reports itself.
  void Save() override;
  // Appends the items of a text-stack file of version 3 or 4 (another user's export) as new
  // user items with their texts; reports a missing, locked or damaged file itself, keeping the
  // items read before the damage. Answers whether the file was read whole.
  bool ImportFromFile(const AnsiString& path);
  // Asks whether to convert the older generation's "txr.gcl" of the user's folder and, on yes,
  // appends one changed item per text and context, then moves the file to "txr_gcl.bak". A
  // damaged file is reported and kept, and none of its texts are taken.
  void ImportLegacyTextStack();

  std::uint32_t UserIndexOffset = 5;
  std::uint32_t MakerIndexOffset = 0;

 private:
  AnsiString UserFile(const char* name) const { return userFolder_ + name; }
  // False when the maker's file is there but cannot be read: nothing else is read then.
  bool LoadStackFiles();
  void LoadUserFile();
  void TakeTextsOfReadItems(std::string_view bytes);
  void Recover();

  AnsiString programFolder_;
  AnsiString userFolder_;
  // Clear until the user's file was read (or found missing): a save must not replace a file
  // that this run never read, as after a maker's file that is there but cannot be read.
  bool userFileRead_ = false;
};
