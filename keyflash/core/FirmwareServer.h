#pragma once
// The firmware server: which file is the newest for a model, and that file,
// downloaded into memory. Both are plain HTTP GETs; the HTTP status is not
// looked at and nothing is retried.

#include <string>
#include <vector>

#include "HidTypeSelection.h"
#include "UpdateDisplay.h"

namespace FirmwareServer {

// The version query; the device type goes in as it is, unencoded.
std::string VersionQueryUrl(const std::string& server, const std::string& deviceType);
// The download of the install name, percent-encoded.
std::string DownloadUrl(const std::string& server, const std::string& installName);

struct VersionReply {
    std::string code;         // "0000" a file is named, "2222" none for the model
    std::string installName;  // empty when missing
};
// Reads the reply body; a body that is not JSON gives an empty code.
VersionReply ReadVersionReply(const std::string& body);

// Queries the server (base URL) for the model's newest firmware and
// downloads it into firmware, showing each stage and the download's
// progress. A file that is not well-formed Intel HEX is refused. False
// after a failure message has been shown.
bool QueryAndDownloadFirmware(const std::string& server, const HidTypeSelection& selection, UpdateDisplay& display,
                              std::vector<unsigned char>& firmware);

}  // namespace FirmwareServer
