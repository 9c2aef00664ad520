/*
 * Rebuilds the paragraphs of one document's list at the end of a list in another document.
 * CopyParagraphs runs a single copier over the whole source list, and the copier replaces numbers
 * that point into the source's tables with numbers valid in the target. Table and list numbers are
 * remembered between paragraphs, so paragraphs that shared a table or a list still share one in
 * the target.
 */
#include "WPParagraphCopy.h"

#include "platform/wp/model/WPDocument.h"

#include <map>

namespace wp {

namespace {

class ParagraphCopier {
 public:
  ParagraphCopier(const TWPDocument& from, TWPDocument& to) : from_(from), to_(to) {}

  void Copy(const TParagraph& source, TParagraph& target) {
    target.Attr = source.Attr;
    TParAttr& attr = target.Attr;
    attr.Font = Font(attr.Font);
    attr.Color = Color(attr.Color);
    attr.Border.Color = Color(attr.Border.Color);
    // A style number has meaning only in the source's style sheet, so it is not kept; in the
    // target it could name an unrelated style.
    attr.Style = 0;
    attr.DefaultAttr = Attr(attr.DefaultAttr);
    // Tab bits are positions in the document's own tab table, so they are cleared and set anew: if
    // source bit 3 names a stop that AddTab places at 7, bit 7 is set. A negative index drops the
    // stop.
    attr.Tabs.reset();
    const auto& tabs = from_.Header.Tabs();
    for (std::size_t i = 0; i < tabs.size(); ++i)
      if (source.Attr.Tabs.test(i)) {
        const int index = to_.Header.AddTab(tabs[i]);
        if (index >= 0) attr.Tabs.set(std::size_t(index));
      }
    if (attr.NumberList) attr.NumberList = List(attr.NumberList);
    if (attr.Cell) {
      attr.Cell->Border.Color = Color(attr.Cell->Border.Color);
      attr.Cell->TableId = Table(attr.Cell->TableId);
    }
    // The source's lines are joined in the target's first line, so its division into lines is not
    // kept.
    TLine& line = *target.FirstLine();
    for (int l = 0; l < source.LineCount(); ++l) {
      const TLine& from = *source.Line(l);
      for (int i = 0; i < from.Length(); ++i) line.Append(from.CharAt(i), Attr(from.AttrAt(i)));
    }
  }

 private:
  std::uint8_t Font(std::uint8_t number) {
    if (number == kNoFont || from_.Header.Font(number).Name.empty()) return kNoFont;
    return std::uint8_t(to_.Header.AddFont(from_.Header.Font(number)));
  }

  std::uint8_t Color(std::uint8_t number) {
    return number == 0 ? 0 : std::uint8_t(to_.Header.ColorToNr(from_.Header.NrToColor(number)));
  }

  int Table(int id) {
    // The first paragraph of a table creates the new one and later paragraphs find it in the map.
    // An id unknown to the source also gets a table, so its cells stay together.
    const auto [found, added] = tables_.try_emplace(id, 0);
    if (added) {
      const TWPTable* table = from_.Table(id);
      found->second = table ? to_.NewTable(table->Name, table->Params[0], table->Params[1], table->Params[2])
                            : to_.NewTable("", 0, 0, 0);
    }
    return found->second;
  }

  int List(int number) {
    const auto [found, added] = lists_.try_emplace(number, 0);
    if (added) found->second = to_.CopyNumberList(from_, number);
    return found->second;
  }

  TAttr Attr(TAttr attr) {
    attr.Font = Font(attr.Font);
    attr.Color = Color(attr.Color);
    attr.BGColor = Color(attr.BGColor);
    // What ObjRef refers to depends on the flags, so it is translated by kind; a reference of
    // another kind, or one not found in the source, becomes 0.
    if (attr.ObjRef == 0) return attr;
    if (attr.Has(afsIsObject)) {
      const TWPObject* object = from_.Object(attr.ObjRef);
      attr.ObjRef = object ? to_.AddObject(object->CreateCopy()) : 0;
    } else if (attr.Has(afsIsInsertpoint)) {
      const TWPField* field = from_.Field(attr.ObjRef);
      attr.ObjRef = field ? to_.AddField(*field) : 0;
    } else {
      attr.ObjRef = 0;
    }
    return attr;
  }

  const TWPDocument& from_;
  TWPDocument& to_;
  std::map<int, int> tables_;
  std::map<int, int> lists_;
};

}  // namespace

void CopyParagraphs(const TWPDocument& from, const TWPParagraphList& source, TWPDocument& to, TWPParagraphList& target) {
  ParagraphCopier copier(from, to);
  for (const TParagraph* paragraph = source.First(); paragraph; paragraph = paragraph->Next())
    copier.Copy(*paragraph, *target.Append());
}

}  // namespace wp
