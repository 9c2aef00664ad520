#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct BookCodeItem;
struct SelItem;

// The image index of a choice that cannot be picked.
inline constexpr std::uint16_t kSelItemDisabled = 0xFFFE;

// What a choice control shows for a value that its table lacks.
const char* NotStatedText();

// The text of the choice with the id, searched from the table position on up to the end of
// the group or table at that position. With fullText each enclosing group's caption (its
// alternative text when present) goes in front, followed by " - ".
bool FindChoiceText(AnsiString& result, std::uint32_t id, const SelItem* table, std::size_t position, bool fullText);
// The text of the value: "Neuvedeno" and false without a table or when the value is not in
// it; "Neuvedeno" and true for an empty table.
bool CreateChoiceText(AnsiString& text, const SelItem* table, std::int32_t value, bool fullText);
// The id of the first entry that neither opens nor closes a group (the table end when there
// is none); -1 without a table.
std::int32_t FirstChoiceId(const SelItem* table);
// The position after the entry that closes the group opening at the position.
std::size_t SkipChoiceGroup(const SelItem* table, std::size_t groupStart);

// The rows of a code-list table before its end row.
std::size_t BookCodeRowCount(const BookCodeItem* rows);
// The display text of the row, "Neuvedeno" outside the table.
AnsiString BookCodeRowText(const BookCodeItem* rows, std::int32_t index);
// The first row whose code equals the code byte for byte; -1 when none.
std::int32_t FindBookCodeRow(const BookCodeItem* rows, const char* code);
// A choice table over the rows: the row index as id, the display text, no image.
std::vector<SelItem> BookCodeChoices(const BookCodeItem* rows);
