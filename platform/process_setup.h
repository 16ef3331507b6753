// What the program settles about its process before the game starts.
#pragma once

#include <filesystem>

namespace fumac {

// A file-size limit makes a write fail with an error the game reports,
// instead of a signal that kills the game mid-write.
void ignoreFileSizeSignal();

// SIGTERM, SIGINT and SIGHUP ask for the game's orderly end instead of
// killing it mid-save: each is noted by a byte on a pipe whose read end is
// returned (-1 if there can be none), for the program to watch. A save in
// progress finishes first, since the game takes the request between its
// events. Signals within a second of the first are that same request (it is
// often sent to the game and to its process group at once); one that comes
// later, before the game has ended, ends it at once, as if none were caught.
int endRequestsOnSignals();

// The working folder; empty when it no longer exists (the game then runs
// on, and only what it writes there, the launch log, cannot be written).
std::filesystem::path workingFolder();

}  // namespace fumac
