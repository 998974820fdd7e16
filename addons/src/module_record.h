// Registers an add-on through a module record that a load-time constructor
// hands to napi_module_register, the way the hosts of these add-ons load them
// (node-addon-api's NODE_API_MODULE exports an initialiser symbol instead).
#ifndef KO_ADDONS_MODULE_RECORD_H
#define KO_ADDONS_MODULE_RECORD_H

#include <napi.h>

#define KO_REGISTER_MODULE(fileName, moduleName, init)                      \
  static napi_value RegisterModuleInit(napi_env env, napi_value exports) { \
    return Napi::RegisterModule(env, exports, init);                        \
  }                                                                         \
  static napi_module moduleRecord = {                                       \
      1, 0, fileName, RegisterModuleInit, moduleName, nullptr, {}};         \
  __attribute__((constructor)) static void RegisterModuleAtLoad() {         \
    napi_module_register(&moduleRecord);                                    \
  }

#endif
