#pragma once

#include <memory>

#include "LexikonData.h"

// Lexicon data read from a file, shared by the lexicons over them, each of which keeps a current
// record and a current date of its own. A later load replaces the data whole; the data read
// before stay alive while a lexicon still reads them.
class LexikonSource {
 public:
  // What one load gave, never changed afterwards: the data, or none and why.
  struct Contents {
    std::shared_ptr<const LexikonData> data;
    AnsiString loadError;
  };

  // Without data.
  LexikonSource();

  // Reads the file whole; a file that cannot be loaded leaves no data and says why, naming the
  // file and the line. True when the file was loaded.
  bool Load(const AnsiString& path);
  // Puts what the other source holds in force here too.
  void Take(const LexikonSource& other) { contents_ = other.contents_; }

  const std::shared_ptr<const Contents>& Current() const { return contents_; }

 private:
  std::shared_ptr<const Contents> contents_;
};
