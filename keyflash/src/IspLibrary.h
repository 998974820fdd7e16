#pragma once
// Loads the chip vendor's ISP library by its file name (the system's search
// order: the program's folder first) and binds its entries.

#include <windows.h>

#include <string>

#include "IspApi.h"

// The module, or null when the library cannot be loaded. missingExport
// names the first entry the flow calls that the library lacks (empty when
// it has them all).
HMODULE LoadIspLibrary(SnxIspApi& api, std::string& missingExport);
