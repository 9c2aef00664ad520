/*
 * Turns one item of a data object into the text of an element or attribute. GetIntegerData,
 * GetStringData and GetBookCodeData read the source by its data type and recognise its empty
 * value. ProcessSimpleType puts what was read into a holder, lets the restriction test and correct
 * it, and has the user asked when the test fails. The Process methods for the element kinds add
 * their leaf first and fill it afterwards, so that a message raised on the way lands on that leaf.
 */
#include "core/classes/KXBasic.h"
#include "core/codecs/Base64.h"
#include "core/data/KXDataObject.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/XSDElement.h"
#include "core/export/xsd/BasicType.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Log.h"
#include "core/export/xsd/OutputTree.h"
#include "core/export/xsd/Prototypes.h"
#include "core/export/xsd/VorlinLog.h"
#include "core/numbers/KXExpression.h"
#include "core/time/KXDateTime.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "platform/wp/RtfStorage.h"

#include <cmath>
#include <cstdio>
#include <limits>

// How the exporter reads a value, converts it, tests it against the element's facets and asks
// the user about a value a facet corrected.

namespace {

// Stands for "no number"; it is unequal even to itself, so it has to be tested with std::isnan or
// std::isfinite.
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

std::string NameOf(const XSD::Element* element) { return element && element->name ? element->name : ""; }

// A missing source becomes an empty name, so the getters of the data object are not handed a null
// pointer.
const char* SourceOf(const XSD::Element* element) { return element->source ? element->source : ""; }

bool HasSource(const XSD::Element* element) { return element->source && element->source[0]; }

// A number typed by the user: blanks removed, the user's decimal separator.
bool TypedNumber(const std::string& text, double& number) {
  // Only the plain space is dropped, so "1 250" is read as 1250; other blanks go on to the
  // conversion.
  std::string compact;
  for (char c : text)
    if (c != ' ') compact += c;
  return TryStrToFloat(compact, number);
}

bool IsIntegerKind(std::uint8_t kind) {
  return kind == XSD::ekInteger || kind == XSD::ekYear || kind == XSD::ekNumber;
}

// A number XML can hold: finite, and whole where the element takes whole numbers only.
bool IsWritableXsdNumber(double number, bool wholeOnly) {
  // 3.0 passes as a whole number and 3.5 does not. The finite test also refuses NaN.
  return std::isfinite(number) && (!wholeOnly || number == std::trunc(number));
}

// A yes/no element may name a wider item (an attic's 32-bit "Podkrovi"), which is read by its
// own type: 1 is yes, any other value no, and the type's empty value no value at all (false).
bool ReadYesNoItem(TKXDataObject* data, const char* source, double& number) {
  std::uint32_t value = 0;
  std::uint32_t none = 0;
  // The type is taken from the data object, not from the schema record, because the two may differ
  // here.
  switch (data->TestData(source)) {
    case dtByte:
      value = data->GetByte(source);
      none = 0xFF;
      break;
    case dtWord:
      value = data->GetWord(source);
      none = 0xFFFF;
      break;
    case dtDword:
      value = data->GetDword(source);
      none = 0xFFFFFFFFu;
      break;
    default:
      number = data->GetBool(source) ? 1 : 0;
      return true;
  }
  // A byte of 2 gives 0 and true, a plain "no"; a byte of 0xFF also gives 0 but returns false, so
  // the caller must look at the result first.
  number = value == 1 ? 1 : 0;
  return value != none;
}

// Null storage counts as empty text.
std::string PlainTextOf(TWPRtfStorage* storage) { return storage ? storage->GetRtfText()->GetPlainText() : std::string(); }

// Cuts spaces and control characters from both ends; a text of nothing else becomes empty. The
// unsigned comparison matters, since accented letters above 0x7F could be negative as plain char
// and would be cut as well.
std::string TrimmedText(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= 0x20) ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 0x20) --end;
  return text.substr(begin, end - begin);
}

// A year written with at least four digits, a sign kept in front of the zeros.
std::string PaddedYear(const std::string& value) {
  // The sign is set aside so that the zeros come after it: "987" becomes "0987" and "-44" becomes
  // "-0044".
  const bool negative = !value.empty() && value[0] == '-';
  const std::string digits = negative ? value.substr(1) : value;
  const std::string padded = digits.size() < 4 ? std::string(4 - digits.size(), '0') + digits : digits;
  return negative ? "-" + padded : padded;
}

}  // namespace

// Returns true only with a usable number. False has two meanings: an empty source, which is passed
// over silently, and a text or number that cannot be written, which also marks the last item as
// failed. The width is set only on success.
bool TKXXSDExporter::GetIntegerData(const XSD::Element* element, TKXDataObject* data, double& number, int* width) {
  if (!data) throw Exception(NameOf(element) + "TKXXSDExporter::GetIntegerData - data = NULL");
  number = kNoNumber;
  std::string text;
  // Text and expression sources leave this at 0, so a bit set read from them has no bits to walk.
  int bits = 0;
  bool empty = false;
  bool notNumber = false;
  const char* source = SourceOf(element);
  // A fraction typed into an integer element would be written rounded: it is refused instead.
  bool wholeOnly = false;
  // Shared by the plain and the rich text sources. It keeps the text as typed for the error
  // message, and an empty text is no error.
  auto fromText = [&](const std::string& read) {
    text = read;
    empty = text.empty();
    wholeOnly = IsIntegerKind(element->kind);
    if (empty) return;
    notNumber = !TypedNumber(text, number) || !IsWritableXsdNumber(number, wholeOnly);
    if (notNumber) number = kNoNumber;
  };
  // Integer types reserve one value for "empty": the largest for unsigned types, such as 0xFF for
  // a byte, and the smallest for signed ones, such as -128 for dtInt8.
  switch (element->dataType) {
    case dtBool:
      empty = !ReadYesNoItem(data, source, number);
      bits = 8;
      break;
    case dtByte:
      number = data->GetByte(source);
      empty = data->GetByte(source) == 0xFF;
      bits = 8;
      break;
    case dtWord:
      number = data->GetWord(source);
      empty = data->GetWord(source) == 0xFFFF;
      bits = 16;
      break;
    case dtDword:
      number = data->GetDword(source);
      empty = data->GetDword(source) == 0xFFFFFFFFu;
      bits = 32;
      break;
    case dtInt8:
      number = data->GetInt8(source);
      empty = data->GetInt8(source) == std::numeric_limits<std::int8_t>::min();
      bits = 8;
      break;
    case dtInt16:
      number = data->GetInt16(source);
      empty = data->GetInt16(source) == std::numeric_limits<std::int16_t>::min();
      bits = 16;
      break;
    case dtInt32:
      number = data->GetInt32(source);
      empty = data->GetInt32(source) == std::numeric_limits<std::int32_t>::min();
      bits = 32;
      break;
    case dtInt64:
      number = double(data->GetInt64(source));
      // Emptiness is tested on the integer, not on the double, which holds whole numbers exactly
      // only up to 2^53; beyond that, neighbouring values can become the same double.
      empty = data->GetInt64(source) == std::numeric_limits<std::int64_t>::min();
      bits = 64;
      break;
    case dtQword:
      number = double(data->GetQword(source));
      empty = data->GetQword(source) == std::numeric_limits<std::uint64_t>::max();
      bits = 64;
      break;
    case dtDouble:
      number = data->GetDouble(source);
      empty = std::isnan(number);
      // An infinite number has no text in XML.
      if (std::isinf(number)) {
        notNumber = true;
        text = FloatToStr(number);
        number = kNoNumber;
      }
      bits = 64;
      break;
    case dtString:
      fromText(data->GetString(source).c_str());
      break;
    case dtRichString:
    case dtRichText:
      fromText(PlainTextOf(data->GetRichText(source)));
      break;
    case dtExpression: {
      // The value of the expression is used here, with NaN as its empty value. The text is kept
      // only for the handler and the message.
      number = double(data->GetExpression(source));
      empty = std::isnan(number);
      if (!empty) text = FloatToStr(number);
      break;
    }
    default:
      // A named source of an unknown type is a mistake in the schema and stops the export. A
      // record without a source simply has no value, and the handler below is not asked.
      if (HasSource(element)) throw Exception(NameOf(element) + ":TKXXSDExporter::GetIntegerData: Neznamy typ reference");
      return false;
  }
  // The handler may replace the number and, by returning true, accept a text that was no number.
  // The edited text itself is not used afterwards.
  if (OnEditValue) {
    AnsiString edited = text;
    if (OnEditValue(this, element, edited, number, data)) notNumber = false;
  }
  // A handler that accepts every value leaves a text that was no number without one; written,
  // it would be "nan" in an element its schema holds for a number.
  if (!empty && !IsWritableXsdNumber(number, wholeOnly)) notNumber = true;
  if (notNumber) {
    ThrowException("Chybně zadané číslo. Hodnota="_cp + text, element);
    return false;
  }
  if (empty) {
    number = kNoNumber;
    return false;
  }
  if (width) *width = bits;
  return true;
}

// The counterpart of GetIntegerData for text. It returns false when no text is left, and "result"
// then keeps what it held.
bool TKXXSDExporter::GetStringData(const XSD::Element* element, TKXDataObject* data, TKXString& result) {
  if (!data) throw Exception(NameOf(element) + "TKXXSDExporter::GetStringData - data = NULL");
  const char* source = SourceOf(element);
  std::string text;
  switch (element->dataType) {
    case dtBool:
      // A yes/no item has no empty state here: false is written as "0".
      text = data->GetBool(source) ? "1" : "0";
      break;
    case dtByte:
      // An empty number leaves the text empty instead of writing the reserved value, such as 255
      // for a byte.
      if (data->GetByte(source) != 0xFF) text = IntToStr(unsigned(data->GetByte(source)));
      break;
    case dtWord:
      if (data->GetWord(source) != 0xFFFF) text = IntToStr(unsigned(data->GetWord(source)));
      break;
    case dtDword:
      if (data->GetDword(source) != 0xFFFFFFFFu) text = IntToStr(unsigned(data->GetDword(source)));
      break;
    case dtQword:
      if (data->GetQword(source) != std::numeric_limits<std::uint64_t>::max())
        text = IntToStr((unsigned long long)data->GetQword(source));
      break;
    case dtInt8:
      if (data->GetInt8(source) != std::numeric_limits<std::int8_t>::min()) text = IntToStr(int(data->GetInt8(source)));
      break;
    case dtInt16:
      if (data->GetInt16(source) != std::numeric_limits<std::int16_t>::min()) text = IntToStr(int(data->GetInt16(source)));
      break;
    case dtInt32:
      if (data->GetInt32(source) != std::numeric_limits<std::int32_t>::min()) text = IntToStr(data->GetInt32(source));
      break;
    case dtInt64:
      if (data->GetInt64(source) != std::numeric_limits<std::int64_t>::min())
        text = IntToStr((long long)data->GetInt64(source));
      break;
    case dtDouble:
      if (!std::isnan(data->GetDouble(source))) text = FloatToStr(data->GetDouble(source));
      break;
    case dtString:
      text = data->GetString(source).c_str();
      break;
    case dtRichString:
    case dtRichText:
      text = PlainTextOf(data->GetRichText(source));
      break;
    case dtExpression:
      text = data->GetExpression(source).c_str();
      break;
    default:
      if (HasSource(element)) throw Exception(NameOf(element) + ":TKXXSDExporter::GetStringData: Neznamy typ reference");
      return false;
  }
  if (OnEditValue) {
    AnsiString edited = text;
    double none = kNoNumber;
    // The edited text counts only when the handler returns true. It may fill an empty source or
    // clear a full one, because emptiness is tested after it.
    if (OnEditValue(this, element, edited, none, data)) text = edited;
  }
  if (text.empty()) return false;
  result = TKXString(text);
  return true;
}

// Gives either a row index as the result or a code as the text, not both. Number sources return
// the index with an empty text; dtBookCode returns -1 with the text. When -1 comes with an empty
// text, nothing was selected.
int TKXXSDExporter::GetBookCodeData(const XSD::Element* element, TKXDataObject* data, TKXString& text) {
  if (!data) throw Exception(NameOf(element) + "TKXXSDExporter::GetBookCodeData - data = NULL");
  const char* source = SourceOf(element);
  text = TKXString("");
  switch (element->dataType) {
    case dtByte:
      return data->GetByte(source) == 0xFF ? -1 : data->GetByte(source);
    case dtWord:
      return data->GetWord(source) == 0xFFFF ? -1 : data->GetWord(source);
    case dtDword:
      return data->GetDword(source) == 0xFFFFFFFFu ? -1 : int(data->GetDword(source));
    case dtInt8:
      return data->GetInt8(source) == std::numeric_limits<std::int8_t>::min() ? -1 : data->GetInt8(source);
    case dtInt16:
      return data->GetInt16(source) == std::numeric_limits<std::int16_t>::min() ? -1 : data->GetInt16(source);
    case dtInt32:
      return data->GetInt32(source) == std::numeric_limits<std::int32_t>::min() ? -1 : data->GetInt32(source);
    case dtBookCode:
      text = data->GetBookCode(source);
      return -1;
    default:
      if (HasSource(element)) throw Exception(NameOf(element) + ":TKXXSDExporter::GetBookCodeData: Neznamy typ reference");
      return -1;
  }
}

// Returns the text to be written, or an empty string when there is no value or it was refused. It
// adds no item itself, but a refusal marks the last item as failed, so the caller must have added
// the item concerned before.
std::string TKXXSDExporter::ProcessSimpleType(const XSD::Element* element, TKXDataObject* data) {
  if (!data) throw Exception(NameOf(element) + "TKXXSDExporter::ProcessSimpleType - data = NULL");
  std::unique_ptr<XSD::BasicType> holder;
  switch (element->kind) {
    case XSD::ekInteger:
    case XSD::ekYear:
    case XSD::ekNumber:
    case XSD::ekDecimal: {
      auto number = std::make_unique<XSD::BasicTypeEx<double>>(0.0);
      // A fixed value from the schema takes precedence: neither the data object nor OnEditValue is
      // asked.
      if (element->value) {
        number->SetString(element->value, false);
      } else {
        double read = kNoNumber;
        if (!GetIntegerData(element, data, read, nullptr)) return std::string();
        number = std::make_unique<XSD::BasicTypeEx<double>>(read);
        // Two decimals are the starting precision of a decimal; a facet evaluated later may set
        // another.
        if (element->kind == XSD::ekDecimal) number->SetPrecision(2);
      }
      holder = std::move(number);
      break;
    }
    case XSD::ekString:
    case XSD::ekDate: {
      TKXString text;
      if (element->value) {
        text = TKXString(element->value);
      } else if (!GetStringData(element, data, text)) {
        return std::string();
      }
      holder = std::make_unique<XSD::BasicTypeEx<std::string>>(text.c_str());
      break;
    }
    default:
      // Other kinds hold no simple value, so a record of such a kind must not be sent here.
      throw Exception(NameOf(element) + ":TKXXSDExporter::ProcessSimpleType Error:Neni definovan typ hodnoty");
  }
  if (!element->restriction)
    throw Exception(NameOf(element) + ":TKXXSDExporter::ProcessSimpleType Error:Neni definovana restrikce");
  // The log is shared, so messages left from an earlier value would otherwise show up in the
  // question about this one.
  XSD::Log::ReInit();
  std::string value = holder->GetString();
  // An empty value of an optional element is not tested, since leaving it out is allowed.
  if (!value.empty() || element->occurrence != XSD::occOptional) {
    // The text is read from the holder again because facets may rewrite it even when they pass,
    // for example "12.5" to "12.50". After a violation the holder's text is used only if the user
    // agrees.
    if (element->restriction->Evaluate(*holder))
      value = holder->GetString();
    else
      value = ProcessRestrException(element) ? holder->GetString() : std::string();
  }
  return value;
}

// Returns true only when the user accepts the corrected value. In all other cases the value is
// dropped.
bool TKXXSDExporter::ProcessRestrException(const XSD::Element* element) {
  // Nothing under an omitted element is written, so the user is not asked and no error is
  // recorded.
  if (!last || last->HasOmittedAncestor()) return false;
  const std::string closing = XSD::Log::IsTerminate() ? std::string(RestrictionAdjustText())
                                                        : std::string("\nChcete do výstupu zařadit takto upravenou hodnotu?"_cp);
  const std::string path = last->BuildPath();
  if (path.empty()) return false;
  AnsiString caption;
  AnsiString section;
  XSD::ExtractHlaska(path.c_str(), caption, section);
  // Copied before the heading and the question are added, because this bare message is what is
  // stored with the item.
  const std::string message = XSD::Log::GetMessage();
  XSD::Log::InsertMessage(RestrictionMismatchText());
  XSD::Log::InsertMessage(" : ");
  XSD::Log::InsertMessage(caption.c_str());
  if (!section.empty()) {
    XSD::Log::InsertMessage("->");
    XSD::Log::InsertMessage(section.c_str());
  }
  XSD::Log::AppendMessage(closing.c_str());
  // A terminating violation offers no choice: it counts as "no" without a dialog.
  const int answer = XSD::Log::IsTerminate() ? IDNO : ShowMessageBox(XSD::Log::GetMessage(), "Chybné data"_cp, MB_YESNO);
  // The log is emptied only now, after both the text and the terminate flag have been used.
  XSD::Log::ReInit();
  if (answer == IDYES) return true;
  // Any answer but "yes" marks the item as failed with the facet's message.
  ThrowException(message, element);
  return false;
}

bool TKXXSDExporter::ProcessAttributes(const XSD::Element* attributes, TKXDataObject* data) {
  if (!data) throw Exception(NameOf(attributes) + ":TKXXSDExporter::ProcessAttributes - data = NULL");
  // The attributes belong to the last item, which must still be their element. A refused value
  // marks that element, as the attribute is added only afterwards and does not become "last". An
  // attribute is added even when its value is empty.
  for (const XSD::Element* record = attributes; record && record->name; ++record) {
    std::string value = ProcessSimpleType(record, data);
    AddAttribute(value, record, data);
  }
  return true;
}

void TKXXSDExporter::SetLastValue(const std::string& value) {
  // Does nothing when the last item is not a leaf, so it must follow AddLeaf directly.
  if (auto* leaf = dynamic_cast<XSD::Leaf*>(last)) leaf->m_value = TrimmedText(value);
}

void TKXXSDExporter::ProcessSimpleLeaf(const XSD::Element* record, TKXDataObject* data) {
  std::string empty;
  // The leaf comes first although its value is unknown: the question to the user needs its path,
  // and an error needs an item to mark.
  AddLeaf(record, empty, data);
  SetLastValue(ProcessSimpleType(record, data));
}

void TKXXSDExporter::ProcessYear(const XSD::Element* record, TKXDataObject* data) {
  std::string empty;
  AddLeaf(record, empty, data);
  const std::string value = ProcessSimpleType(record, data);
  // No value, or one already refused: the leaf stays empty and no second message is added.
  if (value.empty()) return;
  double year = kNoNumber;
  // The text is converted only to test it; what gets written is the padded text, not the number.
  if (!TypedNumber(value, year)) {
    ThrowException("Rok musí být číslo"_cp, record);
    return;
  }
  if (year == 0) {
    ThrowException("Rok nesmí být 0"_cp, record);
    return;
  }
  SetLastValue(PaddedYear(value));
}

void TKXXSDExporter::ProcessDate(const XSD::Element* record, TKXDataObject* data) {
  std::string empty;
  AddLeaf(record, empty, data);
  const std::string text = ProcessSimpleType(record, data);
  if (text.empty()) return;
  TKXDateTime date;
  // The restriction has tested the text as it was typed; only here is it read as a day, month and
  // year.
  if (!date.DateFromString(TKXString(text), edfDot)) {
    ThrowException("- Chybně zadaný formát datumu. formát = den.mesíc.rok"_cp, record);
    return;
  }
  const TKXDate day = date.DecodeDate();
  // Both end years are allowed: 1.1.1900 and 31.12.2099 pass.
  if (day.year < 1900 || day.year > 2099) {
    ThrowException("- Datum není zadán v povoleném rozsahu: 1.1.1900 - 31.12.2099"_cp, record);
    return;
  }
  char written[16];
  // "1.2.2024" is written as "2024-02-01". The range test above keeps the year at four digits.
  std::snprintf(written, sizeof written, "%04u-%02u-%02u", unsigned(day.year), unsigned(day.month), unsigned(day.day));
  SetLastValue(written);
}

void TKXXSDExporter::ProcessFile(const XSD::Element* record, TKXDataObject* data) {
  // A record without a source, or a source without a file, still gives a leaf, with an empty text.
  // The text goes into the leaf as encoded: no restriction is evaluated.
  TKXFile* file = HasSource(record) ? data->GetFile(record->source) : nullptr;
  std::string text = file ? EncodeBase64(file, 80) : std::string();
  AddLeaf(record, text, data);
}

void TKXXSDExporter::ProcessCodeList(const XSD::Element* record, TKXDataObject* data) {
  // The empty leaf becomes the last item, so the two attributes added at the end go to it.
  AddEmptyLeaf(record, data);
  if (!OnProcessBookCode) throw Exception("TKXXSDExporter::ExportXMLElement neni definovan OnProcessBookCode handler");
  // For this kind the attributes field points to the code table, not to attribute records.
  // PreExportXMLElement therefore must not pass it to ProcessAttributes.
  const auto* table = static_cast<const BookCodeItem*>(record->attributes);
  if (!table) throw Exception("TKXXSDExporter::ExportXMLElement neni definován číselník pro BookCodeItem"_cp);
  TKXString key("");
  TKXString text("");
  const int index = GetBookCodeData(record, data, text);
  bool ok = false;
  if (text.Length() > 0) {
    // The source gave the code itself, so its row is searched for to get the key. When no row
    // matches, the key stays empty and the handler still decides.
    for (const BookCodeItem* row = table; row->code; ++row) {
      if (std::string(row->code) == text.c_str()) {
        key = TKXString(IntToStr(int(row->number)));
        break;
      }
    }
    ok = OnProcessBookCode(this, record, table, index, key, text);
  } else if (index != -1) {
    // The source gave a position counted from 0, so index 2 takes the third row, and both key and
    // text come from it. Past the end of the table both stay empty.
    int position = 0;
    for (const BookCodeItem* row = table; row->code; ++row, ++position) {
      if (position == index) {
        key = TKXString(IntToStr(int(row->number)));
        text = TKXString(row->code);
        break;
      }
    }
    ok = OnProcessBookCode(this, record, table, index, key, text);
  }
  // Reached with false when nothing was selected, without asking the handler, or when the handler
  // refused. The leaf then gets no attributes.
  if (!ok) {
    const std::string path = last ? last->BuildPath() : std::string();
    // The record's name is put in front only when the item has no path to identify it.
    ThrowException((path.empty() ? NameOf(record) : std::string()) + " chybně vybraná položka"_cp, record);
    return;
  }
  std::string keyValue = key.c_str();
  std::string textValue = text.c_str();
  // A book that did not load leaves an empty table: its row number is unknown, so the code
  // text is written alone.
  if (table->code) AddAttribute(keyValue, &XSD::BookCodeAttributes[0], data);
  AddAttribute(textValue, &XSD::BookCodeAttributes[1], data);
}
