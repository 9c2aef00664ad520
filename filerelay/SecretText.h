#pragma once

#include <cstddef>

// A password: held in memory of its own that is wiped when the text is replaced and when it
// goes, and never copied elsewhere by the library.
class SecretText {
 public:
  SecretText() = default;
  ~SecretText();
  SecretText(const SecretText&) = delete;
  SecretText& operator=(const SecretText&) = delete;

  // Wipes the previous text and keeps a copy of this one (null keeps the empty text).
  void Assign(const char* text);
  const char* c_str() const { return text_ ? text_ : ""; }

 private:
  void Wipe();
  char* text_ = nullptr;
  std::size_t size_ = 0;
};
