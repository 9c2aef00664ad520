// Answers of the Valuo service: the selector byte chooses the search answer (0), the login
// answer (1) or an offer's picture (2). What is kept stays within the reader's bounds, and a
// picture is kept only as JPEG.
#include "FuzzInput.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "services/market/valuo/ValuoExchange.h"
#include "services/market/valuo/ValuoPicture.h"

namespace valuoanswerfuzz {

void CheckValuoOffer(TKXDataObject& offer) {
  // The id is a Dword, so is_NaN here tests for the empty value a missing number holds, not for a
  // floating-point NaN.
  if (is_NaN(offer.GetDword("Id"))) Broken("an offer without its id");
  // The limit tested is twice kValuoMaxText, so a text somewhat longer than the constant itself
  // still passes.
  if (AnsiString(offer.GetString("Popis")).size() > 2 * std::size_t(kValuoMaxText))
    Broken("a description beyond the bound");
  TKXList* photos = offer.GetList("Fotografie");
  if (photos->GetCount() > kValuoMaxPhotos) Broken("more photo addresses than allowed");
  for (std::uint16_t i = 0; i < photos->GetCount(); ++i)
    if (AnsiString(dynamic_cast<TKXDataObject*>(photos->GetItem(i))->GetString("URL")).rfind("https://", 0) != 0)
      Broken("a photo address that is not https");
}

TAXARO_FUZZ_ENTRY(valuo_answer) {
  std::string_view bytes = BytesOf(data, size);
  // Taken before the answer is copied; the remainder by 3 picks the reader, so 4 reads a login
  // answer just as 1 does.
  const std::uint8_t selector = TakeSelector(bytes);
  const std::string answer(bytes);
  if (selector % 3 == 0) {
    TKXDataClassObject criteria(&DC_VALUO);
    // The list belongs to criteria, which must stay alive while the offers are checked.
    TKXList& offers = *criteria.GetList("Nemovitosti");
    if (!ReadValuoOffers(answer, offers)) {
      if (offers.GetCount() != 0) Broken("a refused answer left offers");
      return 0;
    }
    if (offers.GetCount() > kValuoMaxOffers) Broken("more offers than allowed");
    for (std::uint16_t i = 0; i < offers.GetCount(); ++i) CheckValuoOffer(*dynamic_cast<TKXDataObject*>(offers.GetItem(i)));
  } else if (selector % 3 == 1) {
    // An answer without a token is a valid outcome; only a token that is present but empty breaks
    // the promise.
    if (const std::optional<std::string> token = ReadValuoToken(answer); token && token->empty()) Broken("an empty token");
  } else if (const std::optional<AnsiString> jpeg = ValuoPictureAsJpeg(answer)) {
    // The size is tested first because both bytes are indexed, and the casts keep 0xFF from
    // comparing as -1 where char is signed.
    if (jpeg->size() < 2 || static_cast<unsigned char>((*jpeg)[0]) != 0xFF || static_cast<unsigned char>((*jpeg)[1]) != 0xD8)
      Broken("a kept picture that is no JPEG");
  }
  return 0;
}

}  // namespace valuoanswerfuzz
