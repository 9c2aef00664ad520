// Appraisal files of the older program generation, read through the appraisal reader into the
// converter that the start-up installed. A converted appraisal is an ordinary one: what it
// writes, the program opens again.
#include "FuzzInput.h"

#include "platform/rtl/files/Stream.h"
#include "appraisal/review/model/Posudek.h"

namespace legacyappraisalfuzz {

TAXARO_FUZZ_ENTRY(legacy_appraisal) {
  TMemoryStream stream;
  Fill(stream, BytesOf(data, size));
  TKXReview review;
  try {
    review.Read(&stream);
  } catch (const Exception&) {
    return 0;
  }
  TMemoryStream written;
  review.Write(&written);
  written.SetPosition(0);
  TKXReview reread;
  try {
    reread.Read(&written);
  } catch (const Exception&) {
    Broken("the converted appraisal cannot be opened once saved");
  }
  return 0;
}

}  // namespace legacyappraisalfuzz
