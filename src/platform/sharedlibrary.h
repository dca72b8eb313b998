#pragma once

// A shared library loaded at run time by its path, and the look-up of its plain C exports.
//
// Exports are looked up by their plain names: a name given in the decorated form of a calling
// convention ("_PipeOpen@8") is reduced to the plain one ("PipeOpen") first, so callers may keep
// the names under which the library's entry points are documented.

#include <QString>

#include <string>
#include <string_view>

class SharedLibrary {
public:
    SharedLibrary() = default;
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Loads the library at strPath; any library loaded before is unloaded first. On failure the
    // reason is kept for ErrorText().
    bool Load(const QString& strPath);
    void Unload();
    bool IsLoaded() const { return m_pHandle != nullptr; }

    // The address of an export, or null when the library has none of that name (or none is loaded).
    void* Symbol(std::string_view name) const;

    // Why the last Load or Symbol failed, as the system words it.
    const QString& ErrorText() const { return m_strError; }

    // "_Name@12" -> "Name"; a plain name is returned as it is.
    static std::string PlainName(std::string_view name);

private:
    void* m_pHandle = nullptr;
    mutable QString m_strError;
};
