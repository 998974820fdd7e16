#pragma once
// The "sign" field of every request: Base64 of the token scrambled with the
// salt. The scrambling can be undone because a token (JSON text) never holds
// the bytes 0x00, 0x1A or 0xFF that it leaves in place.

#include <ctime>
#include <string>

#include "RetCodes.h"

struct SignPolicy {
    int nMaxSkewMinutes = 10;  // 0: the time stamp is not checked
};

// Ok, BadSign or StaleSign. The token's time stamp is local time, as is now.
RetCode CheckSign(const std::string& sign, std::time_t now, const SignPolicy& policy);
