// A file with no name until it is complete: where the filesystem offers one, a process killed
// while writing it (even by SIGKILL) leaves nothing behind, since the kernel frees a file that
// no folder names once its last descriptor closes.
#pragma once

#include <sys/types.h>

#include <string>

// A descriptor open for writing on a new file in folder that no name points to, or -1 when the
// filesystem (or the system) offers no such file or it could not later be named.
int OpenUnnamedFile(const std::string& folder, mode_t mode);

// Gives the unnamed file behind fd a fresh name beside target (".NAME.XXXXXX", as a named
// temporary file would have), to be renamed over target. False, with the reason in error,
// when it cannot be named.
bool NameUnnamedFile(int fd, const std::string& target, std::string& name, std::string& error);

// The folder part of path: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path);
// ".NAME." beside path's NAME: the start of every temporary name the outputs use.
std::string TemporaryPrefixFor(const std::string& path);
