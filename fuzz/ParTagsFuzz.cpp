// The paragraph tags file "partags.dat" as it is found in the program's folder. A file that
// reads writes a file that reads back to the same tags and writes the same bytes again.
#include "FuzzInput.h"

#include "framework/editor/styles/ParTagFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/Exception.h"

namespace partagsfuzz {

TAXARO_FUZZ_ENTRY(partags) {
  TMemoryStream stream;
  Fill(stream, BytesOf(data, size));
  std::vector<TParTagDesc> tags;
  try {
    tags = partags::ReadParTags(stream);
  } catch (const Exception&) {
    return 0;
  }
  TMemoryStream written;
  partags::WriteParTags(written, tags);
  written.SetPosition(0);
  if (partags::ReadParTags(written) != tags) Broken("the written tags read back differently");
  TMemoryStream again;
  partags::WriteParTags(again, tags);
  if (again.Bytes() != written.Bytes()) Broken("the tags were written differently");
  return 0;
}

}  // namespace partagsfuzz
