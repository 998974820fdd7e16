#pragma once
// Where the outside services live. Compiled-in defaults, optionally replaced
// by "config\Endpoints.ini" beside the program: key=value lines with the keys
// gateway, translate_api, firmware (base URLs without a trailing slash) and
// ca_file (a PEM bundle the gateway's certificate is verified against instead
// of the system store). Unknown keys are ignored.
//
// The programs load the file once at start-up, before any request thread
// starts; requests read the current settings without locking.

#include <string>

#include "KoCommon/KoExport.h"

struct KO_API Endpoints {
    std::string strGateway;
    std::string strTranslateApi;
    std::string strFirmware;
    std::string strCaFile;  // empty: verify against the system store

    static Endpoints Defaults();

    // Makes the defaults, overridden by the file's keys, the current
    // settings. A relative ca_file is taken relative to the file's folder.
    // False when the file could not be read (the defaults then apply).
    static bool Load(const std::string& path);

    static const Endpoints& Current();
};
