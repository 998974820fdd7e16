#pragma once
// Decisions taken when a capture ends: whether a region may go to
// recognition, and the file name a save uses.

#include <string>

#include "CaptureGeometry.h"

namespace capture {

// The toast that refuses recognition of this region, or null when it may be
// sent. online: the network probe's answer. The text is a constant, so it
// may be handed to a toast that shows it later.
const char16_t* RecognitionRefusal(bool online, const Region& selection);

// The save dialog's default name: the prefix followed by the 14-digit local time.
std::u16string DefaultSaveName(const std::string& time14);

// The chosen path, with ".png" appended unless it already ends in ".png" or ".PNG".
std::u16string PngPath(const std::u16string& chosen);

// The folder part of a path with its trailing separator ("C:\\" stays a root), empty when there is none.
std::u16string FolderOf(const std::u16string& path);

}  // namespace capture
