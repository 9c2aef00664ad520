/*
 * Creates an export object and turns a lack of memory into a message and a null result.
 */
#include "core/export/xsd/ExportObject.h"

#include "core/data/KXDataClassObject.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <new>

std::unique_ptr<TKXDataClassObject> NewExportObject(TKXDataClass* dataClass, const ExportMessage& show) {
  try {
    // Only std::bad_alloc is handled below; another exception from the constructor reaches the
    // caller.
    return std::make_unique<TKXDataClassObject>(dataClass);
  } catch (const std::bad_alloc&) {
    const AnsiString text = "Není dostatek volné paměti (RAM) pro dočasné uložení exportovaných XML dat"_cp;
    const AnsiString caption = "Chyba při práci s pamětí"_cp;
    if (show)
      show(text, caption, MB_OK | MB_ICONWARNING);
    else
      ShowMessageBox(text, caption, MB_OK | MB_ICONWARNING);
    return nullptr;
  }
}
