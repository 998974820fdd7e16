#pragma once
// Files named by byte strings: code page 936 on Windows, passed through as
// they are elsewhere. Contents are read and written as raw bytes.

#include <cstdio>
#include <string>

// Platform part.
std::FILE* OpenByteNamedFile(const char* name, const char* mode);
bool RemoveByteNamedFile(const char* name);
// Moves from over to in one step, replacing to when it exists.
bool RenameByteNamedFile(const char* from, const char* to);
// Pushes the written bytes through to the disk.
bool FlushToDisk(std::FILE* file);
unsigned long CurrentProcessId();

// Portable part.
bool ReadWholeStream(std::FILE* stream, std::string& bytes);
bool ReadWholeFile(const char* name, std::string& bytes);
// Writes a temporary file beside name and renames it over name, so that a
// crash mid-write leaves either the old file or the new one, never a part.
bool ReplaceWholeFile(const char* name, const std::string& bytes);
