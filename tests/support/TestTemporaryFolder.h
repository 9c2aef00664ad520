#pragma once

// The temporary folder of a test program: a folder of its own inside the one it was given,
// which TMPDIR names while it runs; Qt's run-time folder (XDG_RUNTIME_DIR), the user's state
// folder (XDG_STATE_HOME, where the program's recovery copies lie) and Qt's own settings lie in
// it too. A test writes only into folders of its own, removed after it. As the program ends,
// once its own folders that live as long as it (the shared test servers' certificates, the
// copies handed to other programs) have gone, whatever a test added to the folder or to the
// state folder is reported under the test's name and fails the program; the folder is then
// removed.

// Makes the folder; called first thing in the test main. Where it cannot, the program ends with
// code 1, naming the folder it was given and the cause. A death test's child, run anew, gets
// a folder of its own in its parent's, removed without a check as the child or its parent
// ends.
void UseTestTemporaryFolder(bool deathTestChild);

// Notes what the test program's start-up left in the folder, which stays until the end, and
// after each test what the test added.
void WatchTestTemporaryFolder();
