/*
 * Keeps a word list in two sets, ignored and learned, and mirrors it to a text file. The
 * constructor fills the sets from the file, and each newly added word writes the whole list again,
 * so a bare word read earlier is saved as a "2" line.
 */
#include "platform/speller/UserDictionary.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/SaveFile.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A word is one line without control characters.
bool IsWord(const AnsiString& word) {
  if (word.empty()) return false;
  // Without the cast, accented letters from 0x80 up would be negative where char is signed and be
  // refused as control characters.
  for (const char c : word)
    if (static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

}  // namespace

TUserDictionary::TUserDictionary(AnsiString path) : path_(std::move(path)) {
  std::ifstream in(NativePath(path_), std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The size test demands a character after the tab. A line of just "1" and a tab goes on to
    // IsWord, which refuses it because a tab is 0x09.
    if (line.size() > 2 && line[1] == '\t' && (line[0] == '1' || line[0] == '2')) {
      const AnsiString word = line.substr(2);
      if (IsWord(word)) (line[0] == '1' ? ignored_ : learned_).insert(word);
    } else if (IsWord(line)) {
      learned_.insert(line);
    }
  }
}

bool TUserDictionary::Knows(const AnsiString& word) const {
  return ignored_.count(word) != 0 || learned_.count(word) != 0;
}

void TUserDictionary::Add(TUserWordType type, const AnsiString& word) {
  if (!IsWord(word)) return;
  auto& words = type == TUserWordType::Ignore ? ignored_ : learned_;
  if (!words.insert(word).second) return;
  Save();
}

void TUserDictionary::Save() const {
  AnsiString text;
  for (const auto& word : ignored_) text += "1\t" + word + "\n";
  for (const auto& word : learned_) text += "2\t" + word + "\n";
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(NativePath(path_)).parent_path(), ignored);
  SaveFileReplacing(path_, text);
}
