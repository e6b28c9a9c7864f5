#pragma once

#include "platform/Store.h"

#include <string>
#include <string_view>

// One saved text value, addressed by its full path ("Software\Tarvelon\Name1"). It is read once
// when built; the caller then uses m_text directly. Failures are silent: a value that cannot
// be read is empty text, a write that fails is dropped.
class CRegistryValue {
public:
    CRegistryValue(platform::Store& base, std::u16string_view fullPath);

    bool Read();
    bool Write();

    platform::Store& m_base;
    std::u16string m_valueName;
    std::u16string m_keyPath;
    std::u16string m_text;
};

// Splits a full path into key path and value name: leading backslashes dropped, the last
// backslash separates them, and stray backslashes at the joint are trimmed.
struct RegistryPath {
    std::u16string keyPath;
    std::u16string valueName;
};
RegistryPath splitRegistryPath(std::u16string_view fullPath);
