#pragma once

// What the host asks of the operating system. The one file of the host that knows which system it runs on.

#include <string>

namespace host {

// The folder of the running program.
std::string ProgramFolder();

// A new, empty folder of that prefix in the system's temporary folder. Throws when there is none.
std::string MakeTemporaryFolder(const std::string& prefix);

// Makes `to` show the file `from` without copying it where the system allows; a module replaces its files by
// renaming, so it never writes through.
void ShareFile(const std::string& from, const std::string& to);

// ".so" or ".dll".
const char* LibrarySuffix();

// Null on failure, with the reason in `error`.
void* OpenLibrary(const std::string& path, std::string& error);
void* FindSymbol(void* library, const char* name);
void CloseLibrary(void* library);
bool IsLibraryLoaded(const std::string& path);

} // namespace host
