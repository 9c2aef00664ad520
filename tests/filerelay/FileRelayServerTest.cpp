/*
 * Checks the parts of the FileRelay server that need no network: its identifiers, its class
 * factory, the count that decides whether it may unload, and its error information. The tests call
 * the C-style functions directly, going from class object to factory to control. The unload state
 * and the error information outlast a single call, so each test first expects them clear and
 * leaves them so.
 */
#include "FileRelayTesting.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(FileRelayServerTest, GuidsKeepTheTypeLibrarysIdentitiesInMemoryLayout) {
  static_assert(sizeof(GUID) == 16);
  // The first three GUID fields are integers in the machine's byte order, so these bytes match
  // only on a little-endian machine.
  const unsigned char clsid[16] = {0x20, 0x83, 0xDE, 0xC7, 0xE9, 0x94, 0xE2, 0x4D,
                                   0x9E, 0xD5, 0x22, 0x49, 0x5E, 0x42, 0xD3, 0x04};
  EXPECT_EQ(std::memcmp(&CLSID_FileRelay, clsid, 16), 0);
  EXPECT_EQ(IID_IFileRelay.Data1, 0xCC5C931Bu);
  EXPECT_EQ(DIID_IFileRelayEvents.Data3, 0x4A69);
  EXPECT_EQ(LIBID_SFTPLibrary.Data4[7], 0x10);
}

TEST(FileRelayServerTest, OnlyTheControlsClassHasAFactory) {
  // A non-null start value, never dereferenced, proves that the refused call itself clears the
  // pointer.
  FileRelayClassFactory* factory = reinterpret_cast<FileRelayClassFactory*>(1);
  EXPECT_EQ(FileRelayGetClassObject(&IID_IFileRelay, &factory), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(factory, nullptr);
  factory = reinterpret_cast<FileRelayClassFactory*>(1);
  EXPECT_EQ(FileRelayGetClassObject(nullptr, &factory), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(factory, nullptr);
  ASSERT_EQ(FileRelayGetClassObject(&CLSID_FileRelay, &factory), S_OK);
  ASSERT_NE(factory, nullptr);
  FileRelay* control = nullptr;
  ASSERT_EQ(FileRelayCreateInstance(factory, &control), S_OK);
  FileRelay* second = nullptr;
  ASSERT_EQ(FileRelayCreateInstance(factory, &second), S_OK);
  EXPECT_NE(control, second) << "every creation makes a new control";
  // Both controls live until they are compared; releasing the first earlier could let the second
  // reuse its address.
  FileRelayRelease(second);
  FileRelayRelease(control);
}

TEST(FileRelayServerTest, ServerStaysWhileAControlOrALockLives) {
  ASSERT_EQ(FileRelayCanUnloadNow(), S_OK);
  FileRelayClassFactory* factory = nullptr;
  ASSERT_EQ(FileRelayGetClassObject(&CLSID_FileRelay, &factory), S_OK);

  FileRelay* control = nullptr;
  ASSERT_EQ(FileRelayCreateInstance(factory, &control), S_OK);
  EXPECT_EQ(FileRelayCanUnloadNow(), S_FALSE);
  // Creation leaves one reference, so this makes two, and the control goes only at the second
  // release.
  EXPECT_EQ(FileRelayAddRef(control), 2u);
  EXPECT_EQ(FileRelayRelease(control), 1u);
  EXPECT_EQ(FileRelayCanUnloadNow(), S_FALSE);
  EXPECT_EQ(FileRelayRelease(control), 0u);
  EXPECT_EQ(FileRelayCanUnloadNow(), S_OK);

  // A lock with no control alive.
  ASSERT_EQ(FileRelayLockServer(factory, 1), S_OK);
  EXPECT_EQ(FileRelayCanUnloadNow(), S_FALSE);
  ASSERT_EQ(FileRelayLockServer(factory, 0), S_OK);
  EXPECT_EQ(FileRelayCanUnloadNow(), S_OK);
  // An unlock without a lock leaves no debt behind for the next lock.
  ASSERT_EQ(FileRelayLockServer(factory, 0), S_OK);
  ASSERT_EQ(FileRelayLockServer(factory, 1), S_OK);
  // Had the stray unlock counted down to -1, the lock would only have reached 0 and this would be
  // S_OK.
  EXPECT_EQ(FileRelayCanUnloadNow(), S_FALSE);
  ASSERT_EQ(FileRelayLockServer(factory, 0), S_OK);
  EXPECT_EQ(FileRelayCanUnloadNow(), S_OK);
}

TEST(FileRelayServerTest, ErrorInformationIsTheCallingThreadsAndTakenOnce) {
  EXPECT_FALSE(TakeFileRelayError().present);
  FileRelayHandle control = MakeFileRelay();
  ASSERT_EQ(FileRelayPutMin(control.get(), 200), DISP_E_EXCEPTION) << "a minimum above the maximum";
  const FileRelayErrorSeen error = TakeFileRelayError();
  ASSERT_TRUE(error.present);
  EXPECT_EQ(std::memcmp(&error.guid, &IID_IFileRelay, sizeof(GUID)), 0);
  EXPECT_EQ(error.source, "SFTPLibrary.FileRelay");
  EXPECT_EQ(error.description, "Progress bar property out of range");
  // No call has failed since the first take, so this shows that taking the error cleared it.
  EXPECT_FALSE(TakeFileRelayError().present);
}
