#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <functional>
#include <memory>

class TKXDataClass;
class TKXDataClassObject;

// How an export tells the user something: text, caption and the flags of MessageBox.h.
using ExportMessage = std::function<void(const AnsiString& text, const AnsiString& caption, unsigned flags)>;

// A new export object of the class with its skeleton. Null when there is no memory for it,
// after the user was told so (through show, or the application's message box when it is empty).
std::unique_ptr<TKXDataClassObject> NewExportObject(TKXDataClass* dataClass, const ExportMessage& show = {});
