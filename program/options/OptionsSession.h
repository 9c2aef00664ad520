#pragma once

#include <cstdint>
#include <memory>

class TKXDataClassObject;
class TKXDataObject;

// The dialog's working copy of the program options. The pages edit the copy; only Apply
// changes the options in force, so that closing the dialog any other way leaves every option
// as it was.
class TOptionsSession {
 public:
  // Takes over a copy made by CreateOptionsWorkingCopy, or makes one when given none.
  explicit TOptionsSession(TKXDataObject* workingCopy = nullptr);
  ~TOptionsSession();
  TOptionsSession(const TOptionsSession&) = delete;
  TOptionsSession& operator=(const TOptionsSession&) = delete;

  TKXDataObject* Copy() const;
  // Assigns the copy into the options in force, then makes the program follow them.
  void Apply();
  // Whether the copy holds anything else than the options in force.
  bool Changed() const;
  // Restores the defaults of the page's reset group in the copy.
  void ResetPage(int pageIndex);
  // Restores the defaults of every group in the copy.
  void ResetAll();

 private:
  std::unique_ptr<TKXDataObject> copy_;
};
