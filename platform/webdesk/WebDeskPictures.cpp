#include "WebDeskPictures.h"

#include "WebDesk.h"
#include "WebDeskEnvironment.h"
#include "WebDeskRecords.h"

#include <cstddef>
#include <string>

namespace {

// Copies the record's picture and name, then releases what WebDesk allocated in it. The
// caller's own path (callersName) is detached first: it was never WebDesk's to release.
TConvertedPicture TakeRecord(int result, TFotoConvertItem& item, const char* callersName) {
  TConvertedPicture picture;
  picture.Result = result;
  if (item.Data && item.Size > 0) picture.Jpeg.assign(static_cast<const char*>(item.Data), std::size_t(item.Size));
  if (item.FileName == callersName) item.FileName = nullptr;
  if (item.FileName) picture.FileName = item.FileName;
  if (item.FileName || item.Data) FreeFotoItem(item);
  return picture;
}

}  // namespace

TConvertedPicture ConvertHeicThroughWebDesk(const AnsiString& path) {
  std::string name = path;
  TFotoConvertItem item{name.data(), nullptr, 0};
  const int result = Heic2JPG(item);
  return TakeRecord(result, item, name.data());
}

TConvertedPicture OpenPictureThroughWebDesk() {
  TFotoConvertItem item{nullptr, nullptr, 0};
  const int result = OpenPictureEx(item);
  return TakeRecord(result, item, nullptr);
}

void InstallWebDeskPictureHooks() {
  // Without the library the picture panels keep their own file dialog instead of warning about
  // the missing library at every opening.
  if (!WebDeskLibraryPresent()) return;
  SetHeicConverter(ConvertHeicThroughWebDesk);
  SetPictureOpener(OpenPictureThroughWebDesk);
}
