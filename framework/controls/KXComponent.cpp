/*
 * Recognises library widgets by a cross-cast from QObject and reads their kind and navigation
 * marks, so that null and foreign objects give tagNone and nmNone instead of failing.
 */
#include "KXComponent.h"

#include <QObject>

TKXComponent* AsComponent(QObject* object) { return dynamic_cast<TKXComponent*>(object); }

const TKXComponent* AsComponent(const QObject* object) {
  return dynamic_cast<const TKXComponent*>(object);
}

std::int32_t ComponentTag(const QObject* object) {
  const TKXComponent* component = AsComponent(object);
  return component ? component->Tag : tagNone;
}

std::uint8_t ComponentMarks(const QObject* object) {
  const TKXComponent* component = AsComponent(object);
  return component ? component->NavigationMarks : std::uint8_t(nmNone);
}
