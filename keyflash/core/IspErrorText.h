#pragma once
// The texts shown for the vendor library's error codes 0 to 40 (0: none).

#include <string>

// The code's text; a code outside the table shows its number.
std::u16string IspErrorText(int code);
