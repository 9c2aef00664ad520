/*
 * Turns an array of element records, ended by a null name, into XML Schema text by walking it
 * recursively. Declaration picks the markup by record kind and descends through ContentType and
 * Particles, which calls it back for child records. Element text travels up through return values,
 * while named complex types gather on the side in types_. A kind without a fixed structure ends
 * the walk with an exception, so no partial schema is returned.
 */
#include "core/export/xsd/SchemaOfTree.h"

#include "core/export/XSDElement.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/text/KXString.h"
#include "platform/rtl/system/Exception.h"

#include <map>
#include <string>

namespace XSD {

namespace {

// Builds the named types as it meets the content arrays, each array once.
class SchemaWriter {
 public:
  // A null root, or one whose first record has no name, gives a schema that holds only
  // NonEmptyText.
  std::string Schema(const Element* root) {
    std::string globals;
    for (const Element* record = root; record && record->name; ++record) globals += Declaration(*record, true);
    std::string schema = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n"
                         "<xs:simpleType name=\"NonEmptyText\"><xs:restriction base=\"xs:string\">"
                         "<xs:minLength value=\"1\"/></xs:restriction></xs:simpleType>\n";
    // types_ is complete only after the loop above has declared every root record, so it must not
    // be read earlier.
    schema += types_ + globals + "</xs:schema>\n";
    TKXString text(schema);
    text.ToUTF8();
    return std::string(text.c_str(), text.Length());
  }

 private:
  static std::string Quoted(const char* text) { return std::string("\"") + (text ? text : "") + "\""; }

  // XML Schema allows no occurrence limits on global elements, so these get none.
  static std::string Occurs(const Element& record, bool global) {
    if (global) return "";
    if (record.occurrence == occOmitted) return " minOccurs=\"0\" maxOccurs=\"0\"";
    return record.occurrence == occRequired ? " minOccurs=\"1\" maxOccurs=\"1\"" : " minOccurs=\"0\" maxOccurs=\"1\"";
  }

  // Years and dates are typed more loosely as attributes than as elements. Kinds not listed need
  // at least one character, so an empty element fails validation.
  static const char* SimpleType(std::uint8_t kind, bool attribute) {
    switch (kind) {
      case ekInteger:
      case ekNumber:
        return "xs:integer";
      case ekDecimal:
        return "xs:decimal";
      case ekYear:
        return attribute ? "xs:integer" : "xs:gYear";
      case ekDate:
        return attribute ? "NonEmptyText" : "xs:date";
      case ekFile:
        return "xs:base64Binary";
      default:
        return "NonEmptyText";
    }
  }

  // Always throws; the string return type only lets callers use it in a return statement.
  static std::string Refused(const Element& record, const char* why) {
    throw Exception(std::string(record.name) + ":" + why);
  }

  std::string AttributeDeclarations(const Element* attributes) {
    std::string text;
    for (const Element* record = attributes; record && record->name; ++record) {
      const char* use = record->occurrence == occRequired ? "required"
                        : record->occurrence == occOmitted ? "prohibited"
                                                            : "optional";
      text += "<xs:attribute name=" + Quoted(record->name) + " type=\"" + SimpleType(record->kind, true) +
              "\" use=\"" + use + "\"/>\n";
    }
    return text;
  }

  // The named type of a content array (its elements in a sequence) with the attributes of the
  // element that holds it.
  std::string ContentType(const Element* content, const Element* attributes) {
    // Both pointers form the key, because one content array held by elements with different
    // attributes needs a type for each pairing.
    const auto key = std::make_pair(content, attributes);
    if (auto found = typeNames_.find(key); found != typeNames_.end()) return found->second;
    const std::string name = "T" + std::to_string(typeNames_.size() + 1);
    // The name is entered before Particles runs, so content that contains itself finds this name
    // instead of recursing forever. It also keeps the numbers apart: the outer type is T1 and the
    // first one nested in it T2, though T2's text reaches types_ first.
    typeNames_[key] = name;
    std::string type = "<xs:complexType name=\"" + name + "\"><xs:sequence>\n" + Particles(content) +
                       "</xs:sequence>\n" + AttributeDeclarations(attributes) + "</xs:complexType>\n";
    types_ += type;
    return name;
  }

  std::string Particles(const Element* content) {
    std::string text;
    for (const Element* record = content; record && record->name; ++record) {
      // An empty name, unlike the null that ends the array, marks a list without an element of its
      // own: its items repeat directly in the parent's sequence.
      if (record->kind == ekList && !record->name[0]) {
        text += "<xs:sequence minOccurs=\"0\" maxOccurs=\"unbounded\">\n" +
                Particles(static_cast<const Element*>(record->content)) + "</xs:sequence>\n";
        continue;
      }
      text += Declaration(*record, false);
    }
    return text;
  }

  std::string Declaration(const Element& record, bool global) {
    const std::string head = "<xs:element name=" + Quoted(record.name) + Occurs(record, global);
    const auto* content = static_cast<const Element*>(record.content);
    const auto* attributes = static_cast<const Element*>(record.attributes);
    switch (record.kind) {
      case ekComplex:
        return head + " type=\"" + ContentType(content, attributes) + "\"/>\n";
      case ekList: {
        // Only a top-level record gets here unnamed, since Particles expands nested unnamed lists
        // itself.
        if (!record.name[0]) return Refused(record, "unnamed list at the top of a tree");
        const std::string items = "<xs:sequence minOccurs=\"0\" maxOccurs=\"unbounded\">\n" + Particles(content) +
                                  "</xs:sequence>\n";
        return head + "><xs:complexType><xs:sequence>\n" + items + "</xs:sequence>\n" +
               AttributeDeclarations(attributes) + "</xs:complexType></xs:element>\n";
      }
      case ekEmptyElement:
        return head + "><xs:complexType>\n" + AttributeDeclarations(attributes) + "</xs:complexType></xs:element>\n";
      case ekCodeList:
        // The record's own attributes and content are not used for this kind.
        return head + "><xs:complexType>\n" + AttributeDeclarations(BookCodeAttributes) +
               "</xs:complexType></xs:element>\n";
      case ekChoiceByValue:
      case ekChoiceByHandler:
        return Refused(record, "a choice has no fixed schema");
      case ekBitSet:
        return Refused(record, "a bit set has no fixed schema");
      case ekSpecialType:
        return Refused(record, "a special type has no fixed schema");
      default:
        // A simple type cannot carry attributes, so a record that has some gets a complex type
        // extending it.
        if (!attributes) return head + " type=\"" + SimpleType(record.kind, false) + "\"/>\n";
        return head + "><xs:complexType><xs:simpleContent><xs:extension base=\"" + SimpleType(record.kind, false) +
               "\">\n" + AttributeDeclarations(attributes) +
               "</xs:extension></xs:simpleContent></xs:complexType></xs:element>\n";
    }
  }

  std::map<std::pair<const Element*, const Element*>, std::string> typeNames_;
  std::string types_;
};

}  // namespace

std::string WriteSchemaOfTree(const Element* root) { return SchemaWriter().Schema(root); }

}  // namespace XSD
