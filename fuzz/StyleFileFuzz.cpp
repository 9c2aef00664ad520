// A style file ("kxstyles.ini" and the user's style files) as the style collection reads it,
// and every style read turned into paragraph formatting and back, as the editors and the styles
// dialog use them.
#include "FuzzInput.h"

#include "platform/rtl/system/Exception.h"
#include "platform/wp/model/WPTextHeader.h"
#include "platform/wp/styles/KXStyleCollection.h"

namespace stylefilefuzz {

TAXARO_FUZZ_ENTRY(style_file) {
  TKXStyleCollection styles;
  try {
    styles.AppendFromText(BytesOf(data, size));
  } catch (const Exception&) {
    return 0;
  }
  TTextHeader header;
  for (int i = 0; i < styles.Count(); ++i) {
    const TWPParStyle& style = *styles.Item(i);
    TParAttr par;
    TAttr chr;
    style.TranslateToBinary(par, chr, header);
    TWPParStyle copy(style.Name);
    copy.ReadFromPar(par, chr, header);
    (void)styles.BasedOnStyle(style);
  }
  for (auto kind : {TKXStyleCollection::stSystem, TKXStyleCollection::stUser, TKXStyleCollection::stModified})
    (void)styles.ToINIText(kind);
  return 0;
}

}  // namespace stylefilefuzz
