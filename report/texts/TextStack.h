#pragma once

#include "TextStackItem.h"

#include <cstdint>
#include <vector>

// Names and shortcuts of the stack's texts are stored behind a one-byte length.
inline constexpr int kMaxStoredLength = 255;

// The text stack: the maker's and the user's snippets in load order, addressed by their
// index. Where the snippets are kept (a file, or memory only) is the derived class's.
class TZasobnikTextu {
 public:
  virtual ~TZasobnikTextu();

  // Kind 0 all items, 1 the user's, 2 the maker's; any other kind counts nothing.
  int Count(int kind = 0) const;
  int CountForContext(std::uint16_t context) const;
  TPolozkaZasobniku& GetItem(int index) { return items_.at(std::size_t(index)); }
  const TPolozkaZasobniku& GetItem(int index) const { return items_.at(std::size_t(index)); }
  // Appends the item; the stack takes over its texts and stream.
  void AddItem(TPolozkaZasobniku item);
  // Removes one of the user's items; the maker's items stay.
  void Delete(int index);
  // Makes the item the only default text of its context; the maker's items and the global
  // stack refuse (the latter with a message).
  void SetDefaultText(int index);
  // The text of the context's first default item, loaded when missing and rewound to its
  // start; null when the context has none or its text cannot be loaded.
  TMemoryStream* FindDefaultText(std::uint16_t context);
  // The text of the first item of the context or of the global stack whose shortcut is the
  // word, letter case included, loaded when missing and left where it stands; null for an
  // empty word, a word no such item has, or a text that cannot be loaded.
  TMemoryStream* FindByShortcut(std::uint16_t context, const AnsiString& word);

  // Reads the item's text into a new stream when it has none.
  virtual void LoadItemText(int index) = 0;
  // Keeps the user's items.
  virtual void Save() = 0;

  // Set when the next save must write the whole stack anew.
  bool FullRewrite = false;

 protected:
  std::vector<TPolozkaZasobniku> items_;
};

// The program's text stack; null when there is none.
extern TZasobnikTextu* ZasobnikTextu;
