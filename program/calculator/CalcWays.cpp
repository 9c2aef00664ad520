/*
 * Splits a way's list of inputs into labels and maps ways to buttons. CalcWayButtons and
 * CalcWayOfButton are inverses for the buttons shown, so a change to one layout must be made in
 * both.
 */
#include "program/calculator/CalcWays.h"

std::vector<AnsiString> CalcInputNames(const char* inputList) {
  std::vector<AnsiString> names;
  if (!inputList) return names;
  const char* p = inputList;
  while (*p && int(names.size()) < kCalcInputCount) {
    while (*p == ' ') ++p;
    const char* start = p;
    while (*p && *p != ',') ++p;
    // An empty place between two commas still yields a name, so the later names keep their
    // positions.
    names.emplace_back(start, p);
    if (*p == ',') ++p;
  }
  return names;
}

std::array<int, kCalcWayButtonCount> CalcWayButtons(int wayCount) {
  switch (wayCount) {
    case 2:
      return {1, 0, 2, 0, 0, 0};
    case 3:
      return {1, 2, 3, 0, 0, 0};
    case 4:
      return {1, 0, 2, 3, 0, 4};
    case 5:
      return {1, 2, 3, 4, 0, 5};
    case 6:
      return {1, 2, 3, 4, 5, 6};
    default:
      return {};
  }
}

int CalcWayOfButton(int button, int wayCount) {
  switch (button) {
    case 3:
      return wayCount == 2 || wayCount == 4 ? 2 : 3;
    case 4:
      return wayCount == 4 ? 3 : 4;
    case 6:
      // The sixth button is shown only from four ways up and then holds the last one.
      return wayCount;
    default:
      return button;
  }
}
