#pragma once

#include "WPStyleCollection.h"

class TStream;

// The program's paragraph styles: each style has a kind (its "StyleTag"), and the styles of
// one kind are read from and written to a style file ("kxstyles.ini" holds the system styles).
class TKXStyleCollection : public TWPStyleCollection {
 public:
  enum TStyleType { stNone = 0, stSystem = 1, stUser = 2, stModified = 3 };

  using TWPStyleCollection::Add;
  TWPParStyle* Add(const AnsiString& name, TStyleType kind);

  // Each loader appends the file's styles and then gives its kind to every style that has
  // none; a file that cannot be read leaves every kind as it was. User and modified styles
  // may be missing; a modified-styles file marks every style it names as modified.
  void LoadSystemStyles(const AnsiString& fileName);
  void LoadUserStyles(const AnsiString& fileName);
  void LoadModifiedStyles(const AnsiString& fileName);

  // Each writes the styles of its kind; the file is replaced in one step, so a failed save
  // (raised as the stream's exception) leaves the old file whole.
  void SaveSystemStyles(const AnsiString& fileName) const { SaveStyles(fileName, stSystem); }
  void SaveUserStyles(const AnsiString& fileName) const { SaveStyles(fileName, stUser); }
  void SaveModifiedStyles(const AnsiString& fileName) const { SaveStyles(fileName, stModified); }

  // The header line, then for each style of the kind its "[name]" line and its parameter
  // lines, CR LF after each line.
  void SaveToINIStream(TStream& stream, TStyleType kind) const;
  AnsiString ToINIText(TStyleType kind) const;

 private:
  bool Append(const AnsiString& fileName);
  void MarkUntagged(TStyleType kind);
  void SaveStyles(const AnsiString& fileName, TStyleType kind) const;
};
