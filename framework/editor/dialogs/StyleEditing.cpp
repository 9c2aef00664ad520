/*
 * Does the work behind the style dialogs on style collections and on the paragraphs that use them.
 * Edits are made on copies: SetBasedOn and ConfirmStyle change an edited style before it is
 * stored, and WriteStylesBack carries a whole working collection over to its target.
 * SyncStylesWithGlobalStyCol then brings a text into line, using AssignAttrFromStyle for each
 * paragraph to be overwritten. Paragraphs refer to styles by number, so the document turns the
 * number into a name before a collection is searched.
 */
#include "framework/editor/dialogs/StyleEditing.h"

#include "platform/wp/styles/KXStyleCollection.h"
#include "platform/wp/text/WPRichText.h"

#include <algorithm>
#include <set>

namespace {

// Strips spaces only, not tabs; text made of nothing but spaces becomes empty.
AnsiString Trimmed(const AnsiString& text) {
  const auto begin = text.find_first_not_of(' ');
  if (begin == AnsiString::npos) return {};
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// A style's formatting given to a paragraph, leaving what the paragraph is besides its
// formatting: its table cell, tag, outline level and style number.
void ApplyFormatting(TParAttr& attr, const TParAttr& format) {
  const auto cell = attr.Cell;
  const bool isTable = attr.Has(paprIsTable);
  const auto tag = attr.Tag;
  const auto outline = attr.OutlineLevel;
  const auto style = attr.Style;
  attr = format;
  attr.Cell = cell;
  if (isTable) attr.Include(paprIsTable);
  attr.Tag = tag;
  attr.OutlineLevel = outline;
  attr.Style = style;
}

}  // namespace

AnsiString NewStyleName(const TWPStyleCollection& styles) {
  // Gaps are filled: with Styl1 and Styl3 taken, the answer is Styl2.
  for (int number = 1;; ++number) {
    AnsiString name = "Styl" + std::to_string(number);
    if (!styles.Find(name)) return name;
  }
}

std::vector<AnsiString> UsedStyleNames(const TWPDocument& document, const TWPStyleCollection& styles) {
  std::set<AnsiString> names;
  for (const TParagraph* p = document.Body.First(); p; p = p->Next()) {
    const AnsiString name = document.StyleName(p->Attr.Style);
    // The collection's own spelling is stored, so document names that find the same style give one
    // entry.
    if (const TWPParStyle* style = name.empty() ? nullptr : styles.Find(name)) names.insert(style->Name);
  }
  std::vector<AnsiString> sorted(names.begin(), names.end());
  // The set only removes duplicates. Plain char may be signed, which would put accented letters
  // (bytes from 0x80 up) before A, hence the unsigned comparison.
  std::sort(sorted.begin(), sorted.end(), [](const AnsiString& a, const AnsiString& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return (unsigned char)x < (unsigned char)y; });
  });
  return sorted;
}

bool DeleteStyle(TWPStyleCollection& styles, const AnsiString& name) {
  const TWPParStyle* deleted = styles.Find(name);
  if (!deleted) return false;
  // Both names are copied while the style still exists, because they are needed after other styles
  // change and for the deletion itself.
  const AnsiString ownBase = deleted->BasedOnName();
  const AnsiString deletedName = deleted->Name;
  for (int i = 0; i < styles.Count(); ++i) {
    TWPParStyle* style = styles.Item(i);
    // Bases are compared by the style they resolve to, so this must run before the deletion. With
    // C based on B and B on A, deleting B leaves C based on A.
    if (style != deleted && !style->BasedOnName().empty() && styles.Find(style->BasedOnName()) == deleted)
      style->SetValue("StyleBaseOn", ownBase);
  }
  styles.Delete(deletedName);
  return true;
}

void WriteStylesBack(const TWPStyleCollection& working, TWPStyleCollection& target) {
  // Runs backwards so that a deletion does not shift the entries still to be visited.
  for (int i = target.Count() - 1; i >= 0; --i)
    if (!working.Find(target.Item(i)->Name)) target.Delete(target.Item(i)->Name);
  for (int i = 0; i < working.Count(); ++i) *target.Add(working.Item(i)->Name) = *working.Item(i);
}

bool SetBasedOn(const TWPStyleCollection& styles, TWPParStyle& edited, const AnsiString& baseName) {
  if (baseName.empty()) {
    edited.SetValue("StyleBaseOn", "");
    return true;
  }
  const TWPParStyle* base = styles.Find(baseName);
  if (!base) return false;
  // The assignment below overwrites the whole edited style, its name included, so the name is
  // saved first and put back afterwards.
  const AnsiString ownName = edited.Name;
  const AnsiString chosenName = base->Name;
  edited = *base;
  edited.Name = ownName;
  edited.SetValue("StyleBaseOn", chosenName);
  edited.SetValue("StyleNextName", "");
  return true;
}

int KindAfterEdit(bool isNew, bool systemMode, int kind) {
  if (systemMode) return TKXStyleCollection::stSystem;
  if (isNew) return TKXStyleCollection::stUser;
  return kind == TKXStyleCollection::stSystem ? TKXStyleCollection::stModified : kind;
}

void ConfirmStyle(TWPParStyle& edited, TWPParStyle* source, TWPStyleCollection& target, bool systemMode,
                  const AnsiString& name, const AnsiString& nextName) {
  edited.Name = Trimmed(name);
  edited.SetValue("StyleNextName", Trimmed(nextName));
  edited.SetTag(KindAfterEdit(source == nullptr, systemMode, edited.Tag()));
  // A changed style is written through its source pointer, so renaming it does not add a second
  // style; the source must still be alive here. A new style is added under the name already
  // trimmed above.
  TWPParStyle* destination = source ? source : target.Add(edited.Name);
  *destination = edited;
}

void AssignAttrFromStyle(const TWPParStyle& style, TParagraph& paragraph, TTextHeader& header) {
  TParAttr par;
  TAttr chr;
  style.TranslateToBinary(par, chr, header);
  ApplyFormatting(paragraph.Attr, par);
  for (int i = 0; i < paragraph.LineCount(); ++i) {
    TLine* line = paragraph.Line(i);
    for (int c = 0; c < line->Length(); ++c) {
      TAttr& attr = line->AttrAt(c);
      // These bits and the object reference say what a character is, not how it looks. Losing them
      // would cut an object or footnote character off from its content; everything else, such as
      // direct bold, gives way to the style.
      const TWrtStyle kept = attr.Style & (StyleBit(afsIsInsertpoint) | StyleBit(afsIsObject) | StyleBit(afsIsFootnote));
      const auto objRef = attr.ObjRef;
      attr = chr;
      attr.Style |= kept;
      attr.ObjRef = objRef;
    }
  }
}

void SyncStylesWithGlobalStyCol(TWPRichText& text, const TWPStyleCollection& styles) {
  TWPDocument& document = text.Document();
  styles.UpdateAll(document);
  if (!styles.OverwriteAttributes) return;
  for (TParagraph* p = document.Body.First(); p; p = p->Next()) {
    const AnsiString name = document.StyleName(p->Attr.Style);
    if (const TWPParStyle* style = name.empty() ? nullptr : styles.Find(name))
      AssignAttrFromStyle(*style, *p, document.Header);
  }
}
