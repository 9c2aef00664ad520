/*
 * Copies the paragraphs of a loaded template to the end of the editor's body. For each source
 * paragraph, Append picks or creates a target and has the assembly copy the paragraph, then
 * CopyLines rebuilds its characters one by one. Convert translates each character's attributes,
 * because font, colour and object numbers index the tables of the document they come from.
 */
#include "report/engine/template/TemplateAppend.h"

#include "platform/wp/assembly/WPTextAssembly.h"
#include "platform/wp/text/WPRichText.h"

namespace {

class Appender {
 public:
  Appender(TWPTextAssembly& assembly, TWPRichText& editor, const TWPRichText& loaded)
      : assembly_(assembly), editor_(editor), loaded_(loaded) {}

  // The editor's body must hold at least one paragraph. The result is null when the loaded body
  // has none.
  TParagraph* Append() {
    TWPParagraphList& body = editor_.Document().Body;
    TParagraph* last = body.Last();
    const bool reuseLast = last->Length() == 0;
    TParagraph* first = nullptr;
    for (const TParagraph* source = loaded_.Document().Body.First(); source; source = source->Next()) {
      TParagraph* target = !first && reuseLast ? last : body.InsertAfter(body.Last());
      if (!first) first = target;
      assembly_.CopyPar(loaded_, source, target);
      target->Attr.Exclude(paprMustReformat);
      CopyLines(*source, *target);
    }
    return first;
  }

 private:
  void CopyLines(const TParagraph& source, TParagraph& target) {
    TLine* line = target.FirstLine();
    // Empties the target, then puts the characters of all source lines into this single line.
    line->Resize(0);
    for (int l = 0; l < source.LineCount(); ++l) {
      const TLine& from = *source.Line(l);
      for (int i = 0; i < from.Length(); ++i) {
        // A copy, so the loaded document keeps its own numbers.
        TAttr attr = from.AttrAt(i);
        if (attr.Has(afsIsFootnote)) continue;
        Convert(attr);
        line->Append(from.CharAt(i), attr);
      }
    }
  }

  void Convert(TAttr& attr) {
    attr.Font = std::uint8_t(assembly_.KXGetFontNr(loaded_, attr.Font));
    attr.Color = Color(attr.Color);
    attr.BGColor = Color(attr.BGColor);
    const TWPDocument& from = loaded_.Document();
    TWPDocument& to = editor_.Document();
    if (attr.Has(afsIsObject)) {
      const TWPObject* object = from.Object(attr.ObjRef);
      // The editor gets its own copy of the object, independent of the loaded document.
      attr.ObjRef = object ? to.AddObject(object->CreateCopy()) : 0;
    } else if (attr.Has(afsIsInsertpoint)) {
      const TWPField* field = from.Field(attr.ObjRef);
      attr.ObjRef = field ? to.AddField(*field) : 0;
    } else {
      // Any other reference would point into the loaded document's tables, so it is dropped.
      attr.ObjRef = 0;
    }
  }

  std::uint8_t Color(std::uint8_t number) {
    // Number 0 passes through unchanged; other numbers are matched by their colour value, as the
    // two tables may order colours differently.
    if (number == 0) return 0;
    return std::uint8_t(editor_.Header().ColorToNr(loaded_.Document().Header.NrToColor(number)));
  }

  TWPTextAssembly& assembly_;
  TWPRichText& editor_;
  const TWPRichText& loaded_;
};

}  // namespace

TParagraph* AppendTemplateText(TWPTextAssembly& editorAssembly, TWPRichText& editor, const TWPRichText& loaded) {
  return Appender(editorAssembly, editor, loaded).Append();
}
