/*
 * Owns one heap buffer, zeroed before each release.
 */
#include "filerelay/SecretText.h"

#include <cstring>
#include <new>
#include <string.h>

SecretText::~SecretText() { Wipe(); }

void SecretText::Assign(const char* text) {
  const std::size_t size = text ? std::strlen(text) : 0;
  char* copy = new char[size + 1];
  if (size) std::memcpy(copy, text, size);
  copy[size] = '\0';
  // Wiped only now, so a failed allocation keeps the old text and the argument may point into it.
  Wipe();
  text_ = copy;
  size_ = size;
}

void SecretText::Wipe() {
  if (!text_) return;
  explicit_bzero(text_, size_ + 1);
  delete[] text_;
  text_ = nullptr;
  size_ = 0;
}
