/*
 * Holds two process-wide functions that create editor windows, so that a document can open one
 * through an interface alone. Each sits in a function-local static, built on first use; until one
 * is installed the getter yields an empty std::function, which must be tested before it is called.
 */
#include "DocumentWindows.h"

#include <utility>

namespace {

TTextEditorWindowFactory& TextFactory() {
  static TTextEditorWindowFactory factory;
  return factory;
}

TPhotoEditorWindowFactory& PhotoFactory() {
  static TPhotoEditorWindowFactory factory;
  return factory;
}

}  // namespace

TTextEditorWindowFactory SetTextEditorWindowFactory(TTextEditorWindowFactory factory) {
  return std::exchange(TextFactory(), std::move(factory));
}

TPhotoEditorWindowFactory SetPhotoEditorWindowFactory(TPhotoEditorWindowFactory factory) {
  return std::exchange(PhotoFactory(), std::move(factory));
}

const TTextEditorWindowFactory& GetTextEditorWindowFactory() { return TextFactory(); }
const TPhotoEditorWindowFactory& GetPhotoEditorWindowFactory() { return PhotoFactory(); }
