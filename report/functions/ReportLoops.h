#pragma once

#include "report/engine/stack/ForItem.h"

#include <cstdint>

class TDataStack;

// The loops of the templates over the appraisal found as "Posudek": its parts, the sections of
// its methodology that hold objects, the objects of the current section and the methods of the
// current object, in the present ("Objects") or the future ("ObjectsF") state. Without what a
// loop needs on the stack it runs no pass. Inside its body each answers the names of the
// engine's own loops ("IS_FIRST", "IS_LAST", "COUNT", "INDEX", its own name for the pass from 1
// ...) and what it walks:
//  - PART: "IS_PARTS", "NO_PARTS", "Part" and "PART_NAME"; the last pass stands for the whole
//    appraisal (part id 43981, "Bez rozlišení části");
//  - the section loops: "Section", "SECTION_NAME" and "StavSB";
//  - the object loops: "Object" and "OBJECT_NAME", the object's record bound to the pass;
//  - the method loops: "Method" and "METHOD_NAME", the method's input record bound to the pass.
// Texts are valid until the next look-up.
void* PartForFce(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack);
void* SectionForFce(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack);
void* SectionVecnaForFce(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack);
void* SectionPudaForFce(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack);
void* SectionPozemkyForFce(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack);
void* ObjectForFce(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack);
void* MethodForFce(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack);
void* SectionFForFce(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack);
void* ObjectFForFce(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack);
void* MethodFForFce(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack);

// The part id that stands for the whole appraisal.
inline constexpr std::uint32_t kWholeAppraisalPart = 43981;
