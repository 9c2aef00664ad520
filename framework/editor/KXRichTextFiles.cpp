/*
 * Moves RTF between the editor and files, buffers, streams or another editor. Loads go through the
 * stream loaders, while insertions are parsed into a model of their own and enter through the
 * view. File loads and inserts turn an Exception into false; saving catches none.
 */
#include "KXRichText.h"

#include "KXRichTextInternal.h"

#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/Exception.h"
#include "platform/wp/text/WPRichText.h"
#include "platform/wp/view/WPQtDocument.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

void TKXRichText::LoadFromBuffer(const char* buffer, std::size_t length) {
  TMemoryStream stream;
  stream.Write(buffer, length);
  // Writing left the position at the end, and the loader reads from the position on.
  stream.SetPosition(0);
  LoadFromStreamNoStyleSync(stream);
}

bool TKXRichText::LoadFromFile(const AnsiString& fileName) {
  try {
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

bool TKXRichText::LoadFromFileWithClear(const AnsiString& fileName) {
  Clear();
  return LoadFromFile(fileName);
}

bool TKXRichText::InsertFile(const AnsiString& fileName) {
  try {
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    return InsertFromStream(file);
  } catch (const Exception&) {
    return false;
  }
}

bool TKXRichText::InsertFromStream(TStream& stream) {
  // Parsed apart from the editor's model, so a failed read leaves the shown text alone.
  TWPRichText inserted;
  try {
    inserted.LoadFromStream(stream);
  } catch (const Exception&) {
    return false;
  }
  QTextDocument view;
  wp::ToQTextDocument(inserted.Document(), view, false);
  // Replaces the selection, if there is one.
  inner_->textCursor().insertFragment(QTextDocumentFragment(&view));
  // The fragment went into the view's document only, so the model must catch up.
  SyncModel();
  return true;
}

void TKXRichText::SaveToFile(const AnsiString& fileName) {
  TMemoryStream image;
  SaveToStream(image);
  SaveFileReplacing(fileName, image.Memory(), std::size_t(image.GetSize()));
}

void TKXRichText::Assign(TKXRichText& source) { SetRtfText(source.GetRtfText()); }
