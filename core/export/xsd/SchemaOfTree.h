#pragma once

#include <string>

// The XML Schema that every document written along a schema tree satisfies, for checking the
// exporter's output with a validating reader.
namespace XSD {

struct Element;

// The schema (UTF-8 text) of the documents that the tree writes: one named complex type per
// content array, its elements declared locally in order; required elements occur once,
// optional and owner-decided ones at most once, omitted ones never; lists repeat without
// bound. Choices, bit sets and special types have no fixed structure: a tree holding one is
// refused with an Exception naming the record.
std::string WriteSchemaOfTree(const Element* root);

}  // namespace XSD
