/*
 * Loads the default text into a temporary model and hands its RTF to the editor's data object
 * under the editor's Reference.
 */
#include "appraisal/forms/StackDefaultText.h"

#include "appraisal/forms/RecapitulationCodeBooks.h"
#include "controls/KXDataObjectLookup.h"
#include "core/data/KXDataObject.h"
#include "editor/KXRichText.h"
#include "platform/rtl/files/Stream.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/text/WPRichText.h"

void TakeStackDefaultText(TKXRichText& text, std::uint16_t context) {
  TStream* source = RecapDefaultText(context);
  TKXDataObject* data = GetOwnerDataObject(&text);
  if (!source || !data) return;
  source->SetPosition(0);
  TWPRichText model;
  model.LoadFromStream(*source);
  // The stream is not freed here; it goes back to its start.
  source->SetPosition(0);
  TWPRtfStorage storage;
  storage.GetRtfText()->SetRtf(model.GetRtfText());
  data->SetRichText(text.Reference.c_str(), &storage);
}
