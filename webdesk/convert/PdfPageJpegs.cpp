#include "webdesk/convert/PdfPageJpegs.h"

#include "platform/image/PdfPages.h"
#include "platform/image/PictureWriter.h"
#include "webdesk/WebDeskHeap.h"

extern "C" {
webdesk_abi::FreePDF2JPG FreePDF2JPG;
}

bool PdfPickerShown(int mode, int pageCount) {
  if (mode == 2) return false;
  if (mode == 1) return pageCount != 1;
  return true;
}

QByteArray PdfPageJpeg(const TPdfPages& pages, int index) {
  const TPicture picture = pages.RenderPage(index, kPdfJpegDpi);
  if (picture.Empty()) return {};
  const AnsiString bytes = WritePicture(picture);
  return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

TJPGItem** HandOverJpegs(const std::vector<QByteArray>& jpegs) {
  TJPGItem** list = WebDeskNewList<TJPGItem>(jpegs.size());
  for (std::size_t i = 0; i < jpegs.size(); ++i) {
    auto* item = static_cast<TJPGItem*>(WebDeskAllocate(sizeof(TJPGItem)));
    list[i] = item;
    item->Data = WebDeskCopyBytes(jpegs[i].constData(), std::size_t(jpegs[i].size()));
    item->Size = item->Data ? std::int32_t(jpegs[i].size()) : 0;
  }
  return list;
}

// Gives back the pictures, their records and the list, up to the first null slot and never
// past the list's own block; a list the library did not hand out is left alone.
std::int32_t FreePDF2JPG(TJPGItem** list) {
  if (!WebDeskOwns(list)) return 0;
  const std::size_t slotCount = WebDeskBlockSize(list) / sizeof(TJPGItem*);
  for (std::size_t i = 0; i < slotCount && list[i]; ++i) {
    if (!WebDeskOwns(list[i])) continue;
    WebDeskRelease(list[i]->Data);
    list[i]->Data = nullptr;
    WebDeskRelease(list[i]);
  }
  WebDeskRelease(list);
  return 0;
}
