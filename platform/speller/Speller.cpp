/*
 * Hands out one process-wide speller: the installed pointer when it is set, otherwise a hunspell
 * speller built at the first call that needs it.
 */
#include "platform/speller/Speller.h"

#include "platform/speller/HunspellSpeller.h"

namespace {

TSpeller*& Installed() {
  static TSpeller* installed = nullptr;
  return installed;
}

TSpeller& OwnSpeller() {
  static THunspellSpeller speller;
  return speller;
}

}  // namespace

TSpeller& CurrentSpeller() {
  TSpeller* installed = Installed();
  return installed ? *installed : OwnSpeller();
}

TSpeller* SetSpeller(TSpeller* speller) {
  TSpeller* previous = Installed();
  Installed() = speller;
  return previous;
}
