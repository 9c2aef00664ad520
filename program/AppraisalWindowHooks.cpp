/*
 * Keeps the installed frame routines and window builder in file-level variables and offers fixed
 * functions that look them up at each call, so later installations reach pages already built.
 */
#include "program/AppraisalWindowHooks.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

// Protocols must stay the last enumerator: its value 23 plus one gives 24 slots.
constexpr std::size_t kFrameKinds = std::size_t(AppraisalPageFrame::Protocols) + 1;

std::array<TKXPageFrameRoutine, kFrameKinds> frames{};
TKXReviewWindowBuilder windowBuilder = nullptr;

// A plain function pointer carries no data, so each kind gets its own instance with the slot
// number compiled in.
template <std::size_t Kind>
TWinControl* PassToInstalledFrame(TForm* window, TWinControl* parent) {
  return frames[Kind] ? frames[Kind](window, parent) : nullptr;
}

template <std::size_t... Kinds>
constexpr std::array<TKXPageFrameRoutine, kFrameKinds> MakeRoutines(std::index_sequence<Kinds...>) {
  return {&PassToInstalledFrame<Kinds>...};
}

constexpr std::array<TKXPageFrameRoutine, kFrameKinds> kRoutines = MakeRoutines(std::make_index_sequence<kFrameKinds>());

}  // namespace

TKXPageFrameRoutine SetAppraisalPageFrame(AppraisalPageFrame kind, TKXPageFrameRoutine frame) {
  return std::exchange(frames[std::size_t(kind)], frame);
}

TKXPageFrameRoutine AppraisalPageFrameRoutine(AppraisalPageFrame kind) { return kRoutines[std::size_t(kind)]; }

TKXReviewWindowBuilder SetAppraisalWindowBuilder(TKXReviewWindowBuilder builder) {
  return std::exchange(windowBuilder, builder);
}

TKXForm* CreateAppraisalWindow(TKXReview* document) { return windowBuilder ? windowBuilder(document) : nullptr; }
