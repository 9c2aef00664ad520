/*
 * Defines the special members here because deleting the unique_ptr's stream needs the complete
 * type of TMemoryStream.
 */
#include "TextStackItem.h"

#include "platform/rtl/files/Stream.h"

TPolozkaZasobniku::TPolozkaZasobniku() = default;
TPolozkaZasobniku::~TPolozkaZasobniku() = default;
TPolozkaZasobniku::TPolozkaZasobniku(TPolozkaZasobniku&&) noexcept = default;
TPolozkaZasobniku& TPolozkaZasobniku::operator=(TPolozkaZasobniku&&) noexcept = default;
