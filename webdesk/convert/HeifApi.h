/*
 * Declares the libheif types and functions through which a picture goes from file bytes to pixels.
 * A context reads the bytes, gives a handle to the primary picture, and the handle is decoded into
 * an image whose plane holds the pixels. Context, handle and image each have their own release
 * function. The linker does not compare these declarations with the library, so signatures, struct
 * layout and enumerator values must match it exactly.
 */
#pragma once

// The part of libheif's C interface (libheif 1.15, Debian 12's libheif1) that WebDesk decodes
// HEIC and HEIF photos with, declared as the library defines it. The library is linked.

#include <cstddef>
#include <cstdint>

extern "C" {

// Left incomplete on purpose of use: callers hold only pointers, and the library creates and frees
// the objects.
struct heif_context;
struct heif_image_handle;
struct heif_image;
struct heif_reading_options;
struct heif_decoding_options;

// Returned by value, so a changed field or order would break each call that returns it.
struct heif_error {
  int code;  // 0: no error
  int subcode;
  const char* message;
};

enum heif_filetype_result { heif_filetype_no, heif_filetype_yes_supported, heif_filetype_yes_unsupported, heif_filetype_maybe };
enum heif_colorspace { heif_colorspace_RGB = 1 };
enum heif_chroma { heif_chroma_interleaved_RGB = 10, heif_chroma_interleaved_RGBA = 11 };
enum heif_channel { heif_channel_interleaved = 10 };

heif_filetype_result heif_check_filetype(const std::uint8_t* data, int len);
heif_context* heif_context_alloc(void);
void heif_context_free(heif_context*);
void heif_context_set_maximum_image_size_limit(heif_context* ctx, int maximum_width);
// The context keeps using mem, which must outlive it.
heif_error heif_context_read_from_memory_without_copy(heif_context*, const void* mem, std::size_t size,
                                                      const heif_reading_options*);
heif_error heif_context_get_primary_image_handle(heif_context* ctx, heif_image_handle**);
void heif_image_handle_release(const heif_image_handle*);
int heif_image_handle_get_width(const heif_image_handle* handle);
int heif_image_handle_get_height(const heif_image_handle* handle);
int heif_image_handle_has_alpha_channel(const heif_image_handle*);
heif_error heif_decode_image(const heif_image_handle* in_handle, heif_image** out_img, heif_colorspace colorspace,
                             heif_chroma chroma, const heif_decoding_options* options);
int heif_image_get_width(const heif_image*, heif_channel channel);
int heif_image_get_height(const heif_image*, heif_channel channel);
// The pointer is valid only as long as the image; out_stride receives the bytes per row, which
// padding can make larger than the pixels need.
const std::uint8_t* heif_image_get_plane_readonly(const heif_image*, heif_channel channel, int* out_stride);
void heif_image_release(const heif_image*);
}
