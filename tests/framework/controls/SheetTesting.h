#pragma once

#include "EditTesting.h"

#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXList.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

// A line element with an item of every type the sheet shows, a record with two lists of such
// elements and one list of another class, for pasting across classes.
inline DataItem sheetRowRows[] = {
    EditRow("Nazev", dtString),  EditRow("Vymera", dtDouble), EditRow("Pocet", dtInt32),
    EditRow("Typ", dtByte),      EditRow("Hotovo", dtBool),   EditRow("Vyraz", dtExpression),
    EditRow("Ikona", dtByte),    EditRow("Velky", dtInt64),   EditRow("Bez", dtQword),
    EditRow("Kod", dtBookCode),  {}};
inline DataItem sheetOtherRows[] = {EditRow("Nazev", dtString), EditRow("Jiny", dtInt32), {}};
inline TKXDataClass sheetRowClass;
inline TKXDataClass sheetOtherClass;
inline DataItem sheetRootRows[] = {
    {"Polozky", dtList, &sheetRowClass, 0, 0, 1, nullptr},
    {"Druhe", dtList, &sheetRowClass, 0, 0, 1, nullptr},
    {"Jine", dtList, &sheetOtherClass, 0, 0, 1, nullptr},
    {}};
inline TKXDataClass sheetRootClass;

// Declares (and registers) the classes once.
inline void DeclareSheetClasses() {
  sheetRowClass.Declare("DC_T_SHEET_ROW", 1, sheetRowRows, 0, nullptr, nullptr, true);
  sheetOtherClass.Declare("DC_T_SHEET_OTHER", 1, sheetOtherRows, 0, nullptr, nullptr, true);
  sheetRootClass.Declare("DC_T_SHEET_ROOT", 1, sheetRootRows, 0, nullptr, nullptr, false);
}

// Appends an element with a name and an area to the list.
inline TKXDataClassObject* AddElement(TKXDataObject& record, const char* list, const char* name, double area = 0) {
  auto* element = new TKXDataClassObject(&sheetRowClass);
  element->SetString("Nazev", TKXString(name));
  element->SetDouble("Vymera", area);
  record.GetList(list)->Insert(element);
  return element;
}

inline AnsiString ElementName(TKXDataObject& record, const char* list, int index) {
  return AnsiString(record.GetString((AnsiString(list) + ".#" + std::to_string(index) + ".Nazev").c_str()));
}

inline std::vector<AnsiString> ElementNames(TKXDataObject& record, const char* list) {
  std::vector<AnsiString> names;
  for (int i = 0; i < record.GetList(list)->GetCount(); ++i) names.push_back(ElementName(record, list, i));
  return names;
}

inline TGridColumn* AddColumn(TSheetModel& sheet, const char* reference, TGridColumnType type = gctAuto,
                              int width = 80) {
  TGridColumn* column = sheet.Columns.Add();
  column->SetReference(reference);
  column->SetColumnType(type);
  column->SetWidth(width);
  column->Name = reference;
  column->SetCaption(reference);
  return column;
}

// Puts raw bytes on the clipboard under the sheet's format.
inline void PutClipboardRecord(const QByteArray& bytes) {
  auto* mime = new QMimeData;
  mime->setData(kSheetObjectFormat, bytes);
  QGuiApplication::clipboard()->setMimeData(mime);
}

inline QByteArray ClipboardRecord() {
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  return mime ? mime->data(kSheetObjectFormat) : QByteArray();
}
