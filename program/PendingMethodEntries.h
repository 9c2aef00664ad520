#pragma once

class TKXMMethod;

// The land, comparison and agricultural-land methods that the general methodology places in its
// sections. Their modules install their own entry functions; until one has, the methodology
// gets a stand-in entry with the module's variant codes and data classes, so that an appraisal
// holds, reads and saves these methods with their data, though it cannot check, show or
// compute them.
enum class PendingMethod {
  PozemkyPM,
  PorovnavaciTrh,
  ZSPorov,
  ZSHrre,
  ZSTravaHrre,
  ZSViniceVynos,
  ZSChmelnice,
  ZSSad,
  ZSLes,
  ZSOstatni,
};

using TKXMethodEntryFunction = TKXMMethod* (*)();

// Installs the module's entry function (null: the stand-in again) and returns the one it
// replaces.
TKXMethodEntryFunction SetMethodEntryFunction(PendingMethod method, TKXMethodEntryFunction function);

// The module's entry when installed, otherwise the stand-in, built on the first call.
TKXMMethod* GetPendingMethodEntry(PendingMethod method);
