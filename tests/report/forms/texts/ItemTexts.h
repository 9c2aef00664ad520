#pragma once

// The rich texts of the text stack's items, as the stack stores them.

#include "framework/editor/KXRichText.h"
#include "platform/rtl/files/Stream.h"

#include <memory>
#include <string>

// The text as a rich text, the stream at its start.
inline std::unique_ptr<TMemoryStream> RichTextStream(const char* text) {
  TKXRichText editor;
  editor.InsertTextAtCP(text);
  auto stream = std::make_unique<TMemoryStream>();
  editor.SaveToStream(*stream);
  stream->SetPosition(0);
  return stream;
}

// The plain text of a stored rich text.
inline std::string PlainTextOf(TMemoryStream& stream) {
  stream.SetPosition(0);
  TKXRichText editor;
  editor.LoadFromStream(stream);
  return editor.GetPlainText();
}
