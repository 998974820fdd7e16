/*
 * Each instance creates a new folder under the system temp directory, named from a steady_clock
 * stamp and a counter. The destructor deletes the folder recursively. Copying is deleted so
 * exactly one object owns and removes each folder.
 */
#pragma once
// A fresh empty folder for one test, removed with its contents afterwards,
// and raw byte access to the files in it.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class ScratchDir {
public:
    ScratchDir() : m_path(MakeUnique()) {}
    ~ScratchDir() {
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const std::string& name) const { return (m_path / name).string(); }

    // The names in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string Read(const std::string& name) const {
        std::ifstream in(m_path / name, std::ios::binary);
        // A missing file leaves the stream failed, so the result is an empty string.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void Write(const std::string& name, const std::string& bytes) const {
        // The temporary stream is closed at the end of the statement, so the bytes are on disk
        // when Write returns.
        std::ofstream(m_path / name, std::ios::binary) << bytes;
    }

private:
    static std::filesystem::path MakeUnique() {
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        // create_directory returns false when the name already exists, so the counter keeps trying
        // suffixes until a new folder is made. Other failures throw.
        for (unsigned n = 0;; ++n) {
            std::filesystem::path candidate = base / ("ko-test-" + std::to_string(stamp) + "-" + std::to_string(n));
            if (std::filesystem::create_directory(candidate)) {
                return candidate;
            }
        }
    }

    std::filesystem::path m_path;
};
