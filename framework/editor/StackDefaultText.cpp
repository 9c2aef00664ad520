/*
 * Hands out default RTF texts through one program-wide callback and writes such a text into an
 * editor's data item, passing it through a text model on the way.
 */
#include "framework/editor/StackDefaultText.h"

#include "core/data/KXDataObject.h"
#include "framework/editor/KXRichText.h"
#include "platform/rtl/files/Stream.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/text/WPRichText.h"

#include <utility>

namespace {

// Built on first use, so a source can be installed even during static initialisation.
TStackDefaultTextSource& StackDefaultTextSource() {
  static TStackDefaultTextSource source;
  return source;
}

}  // namespace

TStackDefaultTextSource SetStackDefaultTexts(TStackDefaultTextSource source) {
  return std::exchange(StackDefaultTextSource(), std::move(source));
}

TStream* StackDefaultText(std::uint16_t context) {
  return StackDefaultTextSource() ? StackDefaultTextSource()(context) : nullptr;
}

void TakeStackDefaultText(TKXRichText& text, std::uint16_t context) {
  TStream* source = StackDefaultText(context);
  TKXDataObject* data = text.DataObject();
  if (!source || !data) return;
  // The stream is not freed here and may have been read before, hence the rewind, repeated after
  // loading.
  source->SetPosition(0);
  TWPRichText model;
  model.LoadFromStream(*source);
  source->SetPosition(0);
  TWPRtfStorage storage;
  storage.GetRtfText()->SetRtf(model.GetRtfText());
  data->SetRichText(text.Reference.c_str(), &storage);
}
