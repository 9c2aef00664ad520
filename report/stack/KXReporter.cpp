/*
 * Wraps a data object in a dsiDataObject item and inserts that into the data stack.
 */
#include "report/stack/KXReporter.h"

void TKXReporter::InsertDataObj(TKXDataObject* object) {
  dataStack_.Insert(new TDataStackItem(dsiDataObject, object));
}
