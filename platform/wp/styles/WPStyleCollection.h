#pragma once

#include "WPParStyle.h"

#include "platform/rtl/text/AnsiString.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class TWPDocument;

// Named paragraph styles shared by texts. Names compare without regard to letter case.
class TWPStyleCollection {
 public:
  TWPStyleCollection() = default;
  virtual ~TWPStyleCollection() = default;
  TWPStyleCollection(const TWPStyleCollection&) = delete;
  TWPStyleCollection& operator=(const TWPStyleCollection&) = delete;

  // Whether applying a style overwrites attributes a paragraph has of its own, and whether
  // a style takes the text's default attributes; kept for the callers that switch them.
  bool OverwriteAttributes = true;
  bool AssignDefaultAttr = true;

  // Called after the list of styles changed: a style added, deleted, the list cleared or
  // replaced; once after a whole style file was appended.
  std::function<void()> OnChangeStyleList;

  int Count() const { return int(styles_.size()); }
  TWPParStyle* Item(int index) const { return styles_[std::size_t(index)].get(); }
  TWPParStyle* Find(const AnsiString& name) const;
  // The style of that name, appended when there is none.
  TWPParStyle* Add(const AnsiString& name);
  void Delete(const AnsiString& name);
  void Clear();
  // A deep copy of another collection's styles.
  void Assign(const TWPStyleCollection& source);
  TWPParStyle* BasedOnStyle(const TWPParStyle& style) const { return Find(style.BasedOnName()); }

  // Reads a style file and appends its styles: after the header "[WPTOOLS-STYLES]" each
  // "[name]" line starts a style (an existing one of that name is reused) and every other
  // non-empty line is a parameter line of the current style. A text without the header
  // raises EReadError; a missing file EFOpenError.
  void AppendFromFile(const AnsiString& fileName);
  void AppendFromText(std::string_view text);

  // Gives the styles of a text's style sheet the formatting of the styles of the same name.
  void UpdateAll(TWPDocument& document) const;

 private:
  void ChangedStyleList();

  std::vector<std::unique_ptr<TWPParStyle>> styles_;
  // While a style file is appended, the change is told once at its end.
  bool appending_ = false;
  bool changedWhileAppending_ = false;
};
