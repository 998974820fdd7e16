#pragma once

// Both programs export the foundation functions by name.
#if defined(_WIN32)
#define KO_API __declspec(dllexport)
#else
#define KO_API
#endif
