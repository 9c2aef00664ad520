// Pictures of every class the program writes, offered by signature, under their clipboard
// types and as their declared class, with a picture cut short and one under the wrong type.
#include "SeedFolder.h"

#include "platform/image/PictureWriter.h"

#include <string>

namespace {

TPicture Sample(TPictureKind kind) {
  TPicture picture{QImage(24, 16, QImage::Format_RGB32), kind};
  picture.Image.fill(QColor(70, 130, 200));
  picture.Image.setPixel(0, 0, qRgb(220, 30, 30));
  return picture;
}

}  // namespace

void WritePictureSeeds(const std::filesystem::path& corpus) {
  SeedFolder folder(corpus, "picture");
  const struct {
    const char* name;
    TPictureKind kind;
    char offeredType;  // index into the harness's clipboard types
  } kinds[] = {
      {"jpeg", TPictureKind::pkJpeg, '\4'},
      {"bmp", TPictureKind::pkBitmap, '\1'},
      {"png", TPictureKind::pkPng, '\0'},
      {"tiff", TPictureKind::pkTiff, '\3'},
  };
  for (const auto& k : kinds) {
    const std::string bytes = WritePicture(Sample(k.kind));
    folder.Add('0', k.name, bytes);
    folder.Add('1', std::string("offered-") + k.name, std::string(1, k.offeredType) + bytes);
    folder.Add('2', std::string("declared-") + k.name, std::string(1, char(k.kind)) + bytes);
  }
  const std::string png = WritePicture(Sample(TPictureKind::pkPng));
  folder.Add('0', "png-short", png.substr(0, png.size() / 2));
  folder.Add('1', "png-as-jpeg", std::string(1, '\4') + png);
  folder.Add('1', "file-list", std::string(1, '\6') + "file:///tmp/a.png\r\nfile:///tmp/b.jpg\r\n");
}
