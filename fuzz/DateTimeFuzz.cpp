// Dates and times as users type them and web answers and imports bring them, in every date
// form, and date-times as records carry them; what was read is taken apart and written as
// text in every form.
#include "FuzzInput.h"

#include "core/time/KXDateTime.h"
#include "platform/rtl/files/Stream.h"

namespace datetimefuzz {

void WriteInEveryForm(const TKXDateTime& date) {
  date.DecodeDate();
  date.DecodeTime();
  date.GetVCLDate();
  for (int format = edfAny; format <= edfMonthName; ++format) date.DateToString(EDateFormat(format));
  for (int format = etfNone; format <= etfHHMMSSUnderscore; ++format) date.TimeToString(ETimeFormat(format));
}

void ReadText(std::string_view bytes) {
  const TKXString text{AnsiString(bytes)};
  for (int format = edfAny; format <= edfMonthName; ++format) {
    TKXDateTime date;
    if (date.DateFromString(text, EDateFormat(format))) WriteInEveryForm(date);
  }
  TKXDateTime time;
  if (time.TimeFromString(text, etfHMS)) WriteInEveryForm(time);
}

void ReadStored(std::string_view bytes) {
  TMemoryStream stream;
  Fill(stream, bytes);
  TKXDateTime date;
  try {
    date.Read(&stream);
  } catch (const Exception&) {
    return;
  }
  WriteInEveryForm(date);
}

TAXARO_FUZZ_ENTRY(date_time) {
  std::string_view bytes = BytesOf(data, size);
  if ((TakeSelector(bytes) & 1) != 0)
    ReadStored(bytes);
  else
    ReadText(bytes);
  return 0;
}

}  // namespace datetimefuzz
