#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstddef>
#include <string>

class TKXDataObject;

// The registry's title-deed extract in XML ("VypisZKatastruNemovitosti"), in either of the
// registry's layouts (1.0 and 3.0), read into a title deed (DC_LV) of the identification. The file is outside input: it is read from memory whole
// and bounded, nothing is fetched from the network, no entity is expanded, a document type
// declaration is refused, and every list and text is cut to the limits below.

// The most an extract file may hold.
inline constexpr std::size_t kLvXmlMaxBytes = 33554432;
// The most items one list of the deed takes; the rest is left out with a warning.
inline constexpr std::size_t kLvXmlMaxItems = 10000;
// The most characters one value keeps.
inline constexpr std::size_t kLvXmlMaxText = 4000;

// Where the reader reports the part it is reading; the forms back it with their progress window.
class TLvXmlProgress {
 public:
  virtual ~TLvXmlProgress() = default;
  virtual void NextStep(const AnsiString& text) = 0;
};

// Reads the file into memory and parses it with ParseLvXml. A file that cannot be read gives
// false and "Soubor " + name + " nejde otevřít. Soubor je buď poškozen nebo neexistuje.".
bool LoadLvXmlFile(TKXDataObject& identification, const AnsiString& fileName, TKXDataObject& lv, AnsiString& message,
                   TLvXmlProgress* progress = nullptr);

// Fills lv from the extract, numbering its items from the identification's "Last LV ID" (the
// counter keeps the last number handed out). True on success, with the warnings (values the
// code lists do not know or that are no numbers, shares left out among several owners, lists cut
// short, an extract without owners or properties) in message; false with the reason in message
// when the text is no readable extract, and then neither lv nor the counter is touched. Once the
// extract is read whole, owners with a birth or company number are completed from the registry
// without asking the user; an owner the registry does not confirm stays as read.
bool ParseLvXml(TKXDataObject& identification, const std::string& bytes, TKXDataObject& lv, AnsiString& message,
                TLvXmlProgress* progress = nullptr);
