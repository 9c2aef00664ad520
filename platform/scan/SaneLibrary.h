#pragma once

#include <sane/sane.h>

// The functions of SANE's library that the scanner calls. libsane with the USB and udev
// libraries it brings is opened when a scan is first asked for, not with the program.
struct TSaneFunctions {
  SANE_Status (*init)(SANE_Int* version, SANE_Auth_Callback authorize) = nullptr;
  void (*exit)() = nullptr;
  SANE_Status (*getDevices)(const SANE_Device*** devices, SANE_Bool localOnly) = nullptr;
  SANE_Status (*open)(SANE_String_Const name, SANE_Handle* handle) = nullptr;
  void (*close)(SANE_Handle handle) = nullptr;
  const SANE_Option_Descriptor* (*getOptionDescriptor)(SANE_Handle handle, SANE_Int option) = nullptr;
  SANE_Status (*controlOption)(SANE_Handle handle, SANE_Int option, SANE_Action action, void* value,
                               SANE_Int* info) = nullptr;
  SANE_Status (*getParameters)(SANE_Handle handle, SANE_Parameters* parameters) = nullptr;
  SANE_Status (*start)(SANE_Handle handle) = nullptr;
  SANE_Status (*read)(SANE_Handle handle, SANE_Byte* data, SANE_Int maxLength, SANE_Int* length) = nullptr;
  void (*cancel)(SANE_Handle handle) = nullptr;
  SANE_String_Const (*strstatus)(SANE_Status status) = nullptr;
};

// The library of that soname (found where the loader finds the libraries the program is linked
// with) opened and its functions resolved; false, and the functions unset, when it cannot be
// opened or lacks one of them. An opened library stays open for the program's life.
bool OpenSaneLibrary(const char* soname, TSaneFunctions& functions);

// SANE's library, opened at the first call; null while it cannot be opened, which the scanner
// tells as no scanner configured.
const TSaneFunctions* SaneLibrary();

// The library that SaneLibrary() has opened: for the calls on a started scanner's devices.
inline const TSaneFunctions& Sane() { return *SaneLibrary(); }
