/*
 * Moves an object through the clipboard as the plain bytes of its own record. PutObjectOnClipboard
 * writes them under one format name, and ObjectRecordOnClipboard returns them in the form
 * ReadObjectRecord takes.
 */
#include "KXObjectClipboard.h"

#include "core/classes/KXBasic.h"
#include "platform/rtl/files/Stream.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <exception>

AnsiString WriteObjectRecord(TKXBasic& object) {
  TMemoryStream stream;
  object.Write(&stream);
  return stream.Bytes();
}

bool ReadObjectRecord(const AnsiString& bytes, TKXBasic& object) {
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), bytes.size());
  // Writing leaves the position at the end, so without this step Read would find nothing to read.
  stream.SetPosition(0);
  try {
    object.Read(&stream);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void PutObjectOnClipboard(TKXBasic& object) {
  const AnsiString record = WriteObjectRecord(object);
  auto* mime = new QMimeData;
  mime->setData(kDataSeqObjectFormat, QByteArray(record.data(), qsizetype(record.size())));
  // The clipboard takes ownership of the mime data, so it must not be deleted here.
  QGuiApplication::clipboard()->setMimeData(mime);
}

bool ClipboardHoldsObject() {
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  return mime && mime->hasFormat(kDataSeqObjectFormat);
}

AnsiString ObjectRecordOnClipboard() {
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  if (!mime) return {};
  const QByteArray bytes = mime->data(kDataSeqObjectFormat);
  return AnsiString(bytes.constData(), std::size_t(bytes.size()));
}
