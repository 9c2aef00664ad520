#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <span>
#include <vector>

class TKXDataObject;

// The option items that hold passwords and keys, by their paths in the options record. They
// never reach "Options.dat" in the clear: the secret store (platform/secrets) holds them, one
// entry per options file and item, and the file holds them empty.
namespace optionsecrets {

std::span<const char* const> SecretOptionItems();

// The owner of the entries of the shared options file and of a profile's file (by the name
// of its folder under "Users").
AnsiString SharedOwner();
AnsiString ProfileOwner(const AnsiString& profileFolderName);
// "Options/<owner>/<item path>".
AnsiString SecretKey(const AnsiString& owner, const char* item);

// While it lives, the record's secret items are empty, so that the record can be written
// without them; it gives them back when it goes, also when the writing fails.
class WithheldSecrets {
 public:
  explicit WithheldSecrets(TKXDataObject& options);
  ~WithheldSecrets();
  WithheldSecrets(const WithheldSecrets&) = delete;
  WithheldSecrets& operator=(const WithheldSecrets&) = delete;

 private:
  TKXDataObject& options_;
  std::vector<AnsiString> texts_;
};

// Hands the secret items to the current store; an empty item, or one at its built-in
// default, needs no entry and has it removed. When the store refuses a text the user is told,
// with the store's reason, the first time in the run only; the text then stays only in the
// record, for as long as the program runs. An item whose entry could not be read at the last load, and which still holds
// what it got instead, leaves its entry alone, so that a keyring that was locked then loses
// nothing.
void StoreSecrets(TKXDataObject& options, const AnsiString& owner);

// Fills the secret items of a record just read from the owner's file. An item the store
// lacks keeps what the file gave it (an older file holds it in the clear) or, when the file
// gave it nothing, its default.
void FillSecrets(TKXDataObject& options, const AnsiString& owner);

// Removes the entries of an owner whose file is gone.
void ForgetSecrets(const AnsiString& owner);

}  // namespace optionsecrets
