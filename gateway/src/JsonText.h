#pragma once
// Text inside JSON strings, both ways.

#include <string>

// The inside of a JSON string as the client can read it back: quotes,
// backslashes and line breaks escaped; other control characters, which its
// escape resolver could not restore, become spaces; everything else as is.
std::string EscapeJsonText(const std::string& utf8);

// A string value as it stands in a standard JSON text (what CJsonDoc
// returns), with every escape resolved, backslash-u ones included, as UTF-8.
std::string DecodeJsonString(const std::string& source);
