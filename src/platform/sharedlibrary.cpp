#include "platform/sharedlibrary.h"

#include <dlfcn.h>

SharedLibrary::~SharedLibrary() {
    Unload();
}

bool SharedLibrary::Load(const QString& strPath) {
    Unload();
    m_strError.clear();
    // Symbols are bound at once, so that a library with an unresolved reference fails here and not
    // in the middle of a game.
    m_pHandle = dlopen(strPath.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (m_pHandle == nullptr) {
        const char* pszReason = dlerror();
        m_strError = pszReason != nullptr ? QString::fromLocal8Bit(pszReason) : QStringLiteral("unknown error");
        return false;
    }
    return true;
}

void SharedLibrary::Unload() {
    if (m_pHandle != nullptr) {
        dlclose(m_pHandle);
        m_pHandle = nullptr;
    }
}

void* SharedLibrary::Symbol(std::string_view name) const {
    if (m_pHandle == nullptr) {
        return nullptr;
    }
    dlerror();
    void* pAddress = dlsym(m_pHandle, PlainName(name).c_str());
    if (pAddress == nullptr) {
        const char* pszReason = dlerror();
        m_strError = pszReason != nullptr ? QString::fromLocal8Bit(pszReason) : QString();
    }
    return pAddress;
}

std::string SharedLibrary::PlainName(std::string_view name) {
    // The decoration is a leading underscore and a trailing "@" with the size of the arguments.
    const auto at = name.rfind('@');
    if (!name.empty() && name.front() == '_' && at != std::string_view::npos && at + 1 < name.size() &&
        name.find_first_not_of("0123456789", at + 1) == std::string_view::npos) {
        return std::string(name.substr(1, at - 1));
    }
    return std::string(name);
}
