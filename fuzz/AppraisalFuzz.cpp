// Appraisals as files, packages and recovery files carry them, read into a new document under
// a small methodology of the harness's own or the general bank methodology. A document that was read writes again, and its
// written form reads back to the same bytes.
#include "FuzzInput.h"
#include "FuzzMethodology.h"

#include "platform/rtl/files/Stream.h"
#include "appraisal/review/model/Posudek.h"

namespace appraisalfuzz {

AnsiString Written(TKXReview& review) {
  TMemoryStream stream;
  review.Write(&stream);
  return stream.Bytes();
}

TAXARO_FUZZ_ENTRY(appraisal) {
  fuzzmethodology::FuzzMethodology();
  TMemoryStream stream;
  Fill(stream, BytesOf(data, size));
  TKXReview review;
  try {
    review.Read(&stream);
  } catch (const Exception&) {
    return 0;
  }
  const AnsiString written = Written(review);
  Fill(stream, written);
  TKXReview reread;
  reread.Read(&stream);
  if (Written(reread) != written) Broken("the written appraisal read back differently");
  return 0;
}

}  // namespace appraisalfuzz
