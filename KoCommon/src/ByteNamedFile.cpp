/*
 * Reads whole files into byte strings and replaces whole files through a temporary written beside
 * the target, then renamed over it. Opening, flushing, renaming, removal and the process id come
 * from the header's platform calls.
 */
#include "ByteNamedFile.h"

#include <atomic>

namespace {

// Unique per process and call: two writers never share a temporary file.
std::string TemporaryNameBeside(const char* name) {
    // The process id plus a per-call counter, e.g. data.bin.4120.0.tmp then data.bin.4120.1.tmp.
    static std::atomic<unsigned> counter{0};
    return std::string(name) + "." + std::to_string(CurrentProcessId()) + "." + std::to_string(counter++) +
           ".tmp";
}

}  // namespace

bool ReadWholeStream(std::FILE* stream, std::string& bytes) {
    bytes.clear();
    char chunk[4096];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, stream)) > 0) {
        bytes.append(chunk, got);
    }
    // fread gives 0 both at the end and on an error; ferror tells the two apart.
    return !std::ferror(stream);
}

bool ReadWholeFile(const char* name, std::string& bytes) {
    std::FILE* file = OpenByteNamedFile(name, "rb");
    if (!file) {
        return false;
    }
    const bool ok = ReadWholeStream(file, bytes);
    std::fclose(file);
    return ok;
}

bool ReplaceWholeFile(const char* name, const std::string& bytes) {
    const std::string temporary = TemporaryNameBeside(name);
    std::FILE* file = OpenByteNamedFile(temporary.c_str(), "wb");
    if (!file) {
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The call comes before && ok so that a failed write still flushes and closes the file.
    ok = FlushToDisk(file) && ok;
    ok = std::fclose(file) == 0 && ok;
    ok = ok && RenameByteNamedFile(temporary.c_str(), name);
    if (!ok) {
        RemoveByteNamedFile(temporary.c_str());
    }
    return ok;
}
