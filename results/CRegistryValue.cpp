#include "results/CRegistryValue.h"

RegistryPath splitRegistryPath(std::u16string_view fullPath) {
    const std::size_t start = fullPath.find_first_not_of(u'\\');
    if (start == std::u16string_view::npos)
        return {};
    fullPath.remove_prefix(start);
    RegistryPath path;
    const std::size_t last = fullPath.rfind(u'\\');
    if (last == std::u16string_view::npos) {
        path.valueName = fullPath;
    } else {
        path.keyPath = fullPath.substr(0, last);
        path.valueName = fullPath.substr(last + 1);
    }
    while (!path.keyPath.empty() && path.keyPath.back() == u'\\')
        path.keyPath.pop_back();
    const std::size_t nameStart = path.valueName.find_first_not_of(u'\\');
    const std::size_t nameEnd = path.valueName.find_last_not_of(u'\\');
    path.valueName = nameStart == std::u16string::npos
                         ? std::u16string()
                         : path.valueName.substr(nameStart, nameEnd - nameStart + 1);
    return path;
}

CRegistryValue::CRegistryValue(platform::Store& base, std::u16string_view fullPath) : m_base(base) {
    RegistryPath path = splitRegistryPath(fullPath);
    m_keyPath = std::move(path.keyPath);
    m_valueName = std::move(path.valueName);
    Read();
}

bool CRegistryValue::Read() {
    auto text = m_base.read(m_keyPath, m_valueName);
    if (!text)
        return false;
    // Text ends at its first NUL, as a stored string does.
    m_text = text->substr(0, text->find(u'\0'));
    return true;
}

bool CRegistryValue::Write() {
    const platform::StoreValue value{m_keyPath, m_valueName, m_text};
    return m_base.write(std::span<const platform::StoreValue>(&value, 1));
}
