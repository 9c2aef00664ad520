/*
 * Holds one process-wide slot for each of two picture hooks and passes calls on to whatever is
 * installed, an empty slot giving back a default record.
 */
#include "PictureConversions.h"

#include <utility>

namespace {

THeicConverter& InstalledHeicConverter() {
  // Created at the first call, so a hook can be installed even while other static objects are
  // still being set up.
  static THeicConverter converter;
  return converter;
}

TPictureOpener& InstalledPictureOpener() {
  static TPictureOpener opener;
  return opener;
}

}  // namespace

THeicConverter SetHeicConverter(THeicConverter converter) {
  return std::exchange(InstalledHeicConverter(), std::move(converter));
}

TPictureOpener SetPictureOpener(TPictureOpener opener) {
  return std::exchange(InstalledPictureOpener(), std::move(opener));
}

bool HasHeicConverter() { return bool(InstalledHeicConverter()); }

bool HasPictureOpener() { return bool(InstalledPictureOpener()); }

TConvertedPicture Heic2JPG(const AnsiString& path) {
  if (!InstalledHeicConverter()) return {};
  return InstalledHeicConverter()(path);
}

TConvertedPicture OpenPictureEx() {
  if (!InstalledPictureOpener()) return {};
  return InstalledPictureOpener()();
}
