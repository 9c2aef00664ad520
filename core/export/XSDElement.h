#pragma once

#include <cstdint>

// The compiled-in schemas of the XML formats the program writes through TKXXSDExporter: trees
// of constant element records. An element array is a run of records in document order closed
// by a record whose name is null.
namespace XSD {

struct Restriction;

// Occurrence of an element.
enum Occurrence : std::uint8_t {
  occRequired = 0,
  occOptional = 1,
  occOmitted = 2,
  // The exporter's owner decides, through the exporter's occurrence event.
  occAskOwner = 3,
};

struct Element {
  // The XML name with its prefix ("od:Osoba"); empty for a list or choice that writes no tag
  // of its own; null ends the array.
  const char* name;
  std::uint8_t kind;
  Restriction* restriction;
  // The item path of the value in the current data object; null or empty when none is read.
  const char* source;
  std::uint8_t dataType;
  const void* content;
  const void* attributes;
  std::uint8_t occurrence;
  // A fixed value written in place of the source's.
  const char* value;
  // The element's name in messages: a caption, "|" and a section.
  const char* label;
};

}  // namespace XSD
