/*
 * Keeps one process-wide Endpoints, starting as the build-time defaults. Load rebuilds it from the
 * defaults plus the file's key=value lines and installs it even when the file cannot be opened,
 * returning false in that case. Current hands out a reference that each later Load overwrites.
 */
#include "KoCommon/Endpoints.h"

#include <fstream>

namespace {

Endpoints g_current = Endpoints::Defaults();

std::string Trim(const std::string& text)
{
    const char* space = " \t\r\n";
    size_t first = text.find_first_not_of(space);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

bool IsAbsolutePath(const std::string& path)
{
    if (!path.empty() && (path[0] == '/' || path[0] == '\\'))
        return true;
    // A leading slash or backslash, or a drive colon as in C:\ca.pem.
    return path.size() > 1 && path[1] == ':';
}

std::string FolderOf(const std::string& path)
{
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

Endpoints Endpoints::Defaults()
{
    return Endpoints{KO_GATEWAY_URL, KO_TRANSLATE_API_URL, KO_FIRMWARE_URL, KO_CA_FILE};
}

bool Endpoints::Load(const std::string& path)
{
    Endpoints loaded = Defaults();
    std::ifstream file(path, std::ios::binary);
    bool bRead = file.is_open();
    std::string line;
    while (std::getline(file, line)) {
        if (line.compare(0, 3, "\xEF\xBB\xBF") == 0)  // Notepad's UTF-8 mark
            line.erase(0, 3);
        size_t equals = line.find('=');
        // Lines without '=' and lines with unknown keys are skipped; a repeated key keeps its last
        // value.
        if (equals == std::string::npos)
            continue;
        std::string key = Trim(line.substr(0, equals));
        std::string value = Trim(line.substr(equals + 1));
        if (key == "gateway")
            loaded.strGateway = value;
        else if (key == "translate_api")
            loaded.strTranslateApi = value;
        else if (key == "firmware")
            loaded.strFirmware = value;
        else if (key == "ca_file")
            loaded.strCaFile = value.empty() || IsAbsolutePath(value) ? value : FolderOf(path) + value;
    }
    g_current = loaded;
    return bRead;
}

const Endpoints& Endpoints::Current()
{
    return g_current;
}
