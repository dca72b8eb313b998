#pragma once

// What the fuzz targets share: a scratch folder for the readers that take a file, set as the data
// home so that nothing the program writes lands in the user's, and the check that ends a run when a
// property of a reader does not hold. Plain C++, since the engine's target links no Qt.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace fuzz {

// A property of the reader that does not hold: the fuzzer keeps the input that showed it.
inline void Check(bool bHolds, const char* pszWhat) {
    if (!bHolds) {
        std::fprintf(stderr, "property broken: %s\n", pszWhat);
        std::abort();
    }
}

// Made on first use, kept for the whole run and removed at its end.
inline const std::string& ScratchFolder() {
    // Never destroyed, so that it is still there for the removal at exit.
    static const std::string* folder = [] {
        const char* pszBase = std::getenv("TMPDIR");
        auto* made = new std::string(std::string(pszBase != nullptr ? pszBase : "/tmp") + "/moravel-fuzz-XXXXXX");
        Check(mkdtemp(made->data()) != nullptr, "a scratch folder is made");
        setenv("XDG_DATA_HOME", made->c_str(), 1);
        std::atexit([] { std::filesystem::remove_all(ScratchFolder()); });
        return made;
    }();
    return *folder;
}

inline std::string ScratchFile(const char* pszName) {
    return ScratchFolder() + "/" + pszName;
}

inline void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Check(file.good(), "a scratch file is written");
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
