#pragma once

#include <cstdint>

class QObject;

// The kinds of library components, by which library code recognises them instead of by
// their type.
enum eComponentTag : std::int32_t {
  tagNone = 0,
  tagScrollBox = 0x20700,
  tagPageControl = 0x20800,
  tagGrid = 0x20900,
  tagMemo = 0x20A00,
  tagPage = 0x20B00,
  tagForm = 0x20C00,
  tagFrame = 0x20D00,
  tagPanel = 0x20E00,
  tagRichText = 0x30100,
  tagButton = 0x3010200,
};

// How a window takes part in keyboard navigation.
enum eNavigationMark : std::uint8_t {
  nmNone = 0,
  // The arrow keys search it (a container with this mark alone is searched inside).
  nmNavigable = 1,
  // It can take the focus.
  nmFocusable = 2,
  nmControl = nmNavigable | nmFocusable,
};

enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum TAnchor : std::uint8_t { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

// What every library widget carries besides its Qt widget: its kind, its navigation mark and
// how it is aligned in its parent.
class TKXComponent {
 public:
  virtual ~TKXComponent() = default;

  std::int32_t Tag = tagNone;
  std::uint8_t NavigationMarks = nmNone;
  TAlign Align = alNone;
  std::uint8_t Anchors = akLeft | akTop;

  // Whether the widget can be reached now; a list view only when it holds an item.
  virtual bool HasNavigationTarget() const { return true; }
};

// The library part of a widget, or null for any other object.
TKXComponent* AsComponent(QObject* object);
const TKXComponent* AsComponent(const QObject* object);
std::int32_t ComponentTag(const QObject* object);
std::uint8_t ComponentMarks(const QObject* object);
