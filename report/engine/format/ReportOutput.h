#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/wp/model/WPAttr.h"

#include <functional>

class TKXFile;
class TWPRichText;
class TWPRtfStorage;
class TWPTextAssembly;
struct TWPMMInsertTextContents;

// What a report command writes into the report's text: values in the formatting of the
// command's place in the template, units with raised digits, check boxes, rich-text values and
// pictures. Everything goes to the end of the output text.
class TReportOutput {
 public:
  using TMergeFce = std::function<void(const AnsiString& fieldName, TWPMMInsertTextContents& contents)>;

  TReportOutput(TWPRichText& output, TWPTextAssembly& assembly, TWPRichText& scratch)
      : output_(output), assembly_(assembly), scratch_(scratch) {}

  void InsertText(const AnsiString& text, const TAttr& attr);
  // One character, raised when superscript is asked for.
  void InsertCharEx(char ch, const TAttr& attr, bool superscript);
  // A blank and the unit, its digits and signs raised ("m2" gives m and a raised 2).
  void InsertUnit(const AnsiString& unit, const TAttr& attr);
  // A box with a cross or an empty box of the check-box font.
  void InsertCheckBox(bool checked, const TAttr& attr);
  // The rich text with its own formatting, its merge fields filled by merge when one is
  // given and its hidden text left out; inside a table cell without its paragraph structure.
  // A value whose text cannot be read writes nothing.
  void InsertRichText(const TWPRtfStorage& value, const TMergeFce& merge);
  // The picture the file holds, when its name has the extension of a picture format the
  // report can carry and its content is such a picture; nothing otherwise.
  void InsertPicture(TKXFile& file, const TAttr& attr);

 private:
  void ToEnd();

  TWPRichText& output_;
  TWPTextAssembly& assembly_;
  TWPRichText& scratch_;
};

// Whether a file's name ends with the extension of a picture format that a report carries.
bool IsReportPicture(const AnsiString& fileName);
