#pragma once

#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "Shots.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QString>
#include <QWidget>

#include <string>

// Elements with a name, a price, a count and an image number, in a record's list "Prvky".
// The classes are registered for as long as the object lives, so records read from the
// clipboard find theirs.
struct ListRecords {
  DataItem elementRows[5] = {{"Nazev", dtString, {}, 0, 0, 1, nullptr},
                             {"Cena", dtDouble, {}, 0, 0, 1, nullptr},
                             {"Pocet", dtInt32, {}, 0, 0, 1, nullptr},
                             {"Obr", dtByte, {}, 0, 0, 1, nullptr},
                             {}};
  TKXDataClass elementClass{"DC_T_LIST_ELEMENT", 1, elementRows, 0, nullptr, nullptr, true};
  DataItem ownerRows[3] = {{"Prvky", dtList, &elementClass, 0, 0, 1, nullptr}, {"Jmeno", dtString, {}, 0, 0, 1, nullptr}, {}};
  TKXDataClass ownerClass{"DC_T_LIST_OWNER", 1, ownerRows, 0, nullptr, nullptr, true};
  TKXDataClassObject owner{&ownerClass};

  TKXList& Elements() { return *owner.GetList("Prvky"); }
  // A new element with the name at the end of the list.
  TKXDataClassObject& Add(const char* name) {
    auto* element = new TKXDataClassObject(&elementClass);
    element->SetString("Nazev", TKXString(name));
    Elements().Insert(element);
    return *element;
  }
  static std::string NameOf(TKXBasic* element) {
    return element ? static_cast<TKXDataClassObject*>(element)->GetString("Nazev").c_str() : "-";
  }
  // The names of the list's elements, joined by blanks.
  std::string Names() {
    std::string names;
    for (std::uint16_t i = 0; i < Elements().GetCount(); ++i) names += (i ? " " : "") + NameOf(Elements().GetItem(i));
    return names;
  }
};

// Carries a drag over the point of the widget and drops it there, as the platform does.
inline void DropAt(QWidget* target, const QPoint& point, Qt::DropActions actions) {
  QMimeData mime;
  QDragEnterEvent enter(point, actions, &mime, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  QDragMoveEvent move(point, actions, &mime, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &move);
  QDropEvent drop(QPointF(point), actions, &mime, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &drop);
}

