// The util add-on: loads and offers nothing.
#include <napi.h>

#include "module_record.h"

static Napi::Object Init(Napi::Env, Napi::Object exports) {
  return exports;
}

KO_REGISTER_MODULE("../src/util_linux", "UTIL", Init)
