#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <functional>

class TMemoryStream;

// Pictures of the cadastral map as the viewing application hands them over, made into JPEG
// pictures for the appraisal's attachments.

// Receives one picture: its caption, a second caption (always empty) and the picture (a JPEG in
// a memory stream that stays the sender's) with a second picture (always none).
using TMapPictureCallback = std::function<void(const AnsiString& caption, const AnsiString& secondCaption,
                                               TMemoryStream* picture, TMemoryStream* secondPicture)>;

// The picture as JPEG bytes: decoded by its content (whatever its file was called) within the
// picture reader's limits; black-and-white and grey pictures become 256-level grey, palette
// pictures true colour. False for bytes that are no readable picture.
bool ConvertMapPicture(const AnsiString& bytes, AnsiString& jpeg);

// Replaces the stream's picture by its JPEG form and hands it to the callback with the caption.
// A picture that cannot be read shows "Stažení mapy se nezdařilo" and gives false; the callback
// is then not called. Nothing is written to disk.
bool StoreMapPicture(TMemoryStream& stream, const AnsiString& caption, const TMapPictureCallback& callback);
