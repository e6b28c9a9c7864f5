// The game's program as Windows reads it: the icon Explorer, the Start menu and the taskbar
// show at each size, what the file's properties say, and the manifest that gives the game the
// display's real pixels.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr WORD kProgramResource = 1;
constexpr WORD kArmenianLanguage = 0x042B;
constexpr WORD kUnicodeCodePage = 1200;
constexpr DWORD kIconFormatVersion = 0x00030000;

// tarvelon.exe, found from this test program's own folder.
std::filesystem::path programPath() {
    wchar_t buffer[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    return std::filesystem::path(std::wstring(buffer, length)).parent_path() /
           TARVELON_PROGRAM_BESIDE;
}

// The program loaded for its resources only, once for every test.
HMODULE program() {
    static const HMODULE module = ::LoadLibraryExW(
        programPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    return module;
}

std::string resource(LPCSTR type, WORD number) {
    HRSRC found = ::FindResourceA(program(), MAKEINTRESOURCEA(number), type);
    if (!found)
        return {};
    const auto* data = static_cast<const char*>(::LockResource(::LoadResource(program(), found)));
    return std::string(data, ::SizeofResource(program(), found));
}

// One picture of the icon group as the resource lists it.
#pragma pack(push, 2)
struct GroupEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

std::vector<GroupEntry> iconGroup() {
    const std::string group = resource(RT_GROUP_ICON, kProgramResource);
    constexpr std::size_t kGroupHeaderBytes = 6;
    if (group.size() < kGroupHeaderBytes)
        return {};
    const auto count = *reinterpret_cast<const WORD*>(group.data() + 4);
    std::vector<GroupEntry> entries(count);
    if (group.size() < kGroupHeaderBytes + count * sizeof(GroupEntry))
        return {};
    std::copy_n(group.data() + kGroupHeaderBytes, count * sizeof(GroupEntry),
                reinterpret_cast<char*>(entries.data()));
    return entries;
}

// The icon picture's pixels as Windows decodes them, top row first, ARGB.
std::vector<std::uint32_t> decodedIcon(const GroupEntry& entry, int& side) {
    std::string data = resource(RT_ICON, entry.id);
    HICON icon = ::CreateIconFromResourceEx(reinterpret_cast<PBYTE>(data.data()),
                                            static_cast<DWORD>(data.size()), TRUE,
                                            kIconFormatVersion, 0, 0, LR_DEFAULTCOLOR);
    side = 0;
    if (!icon)
        return {};
    ICONINFO info{};
    ::GetIconInfo(icon, &info);
    BITMAP bitmap{};
    ::GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
    side = bitmap.bmWidth;
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = bitmap.bmWidth;
    format.bmiHeader.biHeight = -bitmap.bmHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(bitmap.bmWidth) * bitmap.bmHeight);
    HDC screen = ::GetDC(nullptr);
    ::GetDIBits(screen, info.hbmColor, 0, static_cast<UINT>(bitmap.bmHeight), pixels.data(),
                &format, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    ::DestroyIcon(icon);
    return pixels;
}

TEST(ProgramResources, IconHasEachSizeWindowsShowsAndEachDecodes) {
    ASSERT_NE(program(), nullptr) << programPath();
    const std::vector<GroupEntry> entries = iconGroup();
    std::vector<int> sides;
    for (const GroupEntry& entry : entries) {
        const int listed = entry.width == 0 ? 256 : entry.width;
        sides.push_back(listed);
        int decodedSide = 0;
        const std::vector<std::uint32_t> pixels = decodedIcon(entry, decodedSide);
        ASSERT_EQ(decodedSide, listed) << "the " << listed << " px picture";
        EXPECT_EQ(entry.bitCount, 32) << listed << " px";
        // Drawn, not blank: the picture has opaque pixels, and clear ones around the design.
        const auto opaque = std::count_if(pixels.begin(), pixels.end(),
                                          [](std::uint32_t p) { return (p >> 24) == 0xFF; });
        EXPECT_GT(opaque, pixels.size() / 4) << listed << " px";
        EXPECT_LT(opaque, pixels.size()) << listed << " px";
    }
    const std::vector<int> expected = {16, 20, 24, 32, 40, 48, 64, 96, 256};
    EXPECT_EQ(sides, expected);
}

std::wstring versionValue(const std::vector<char>& info, const std::wstring& name) {
    wchar_t key[64];
    ::swprintf(key, 64, L"\\StringFileInfo\\%04x%04x\\%ls", kArmenianLanguage, kUnicodeCodePage,
               name.c_str());
    void* value = nullptr;
    UINT length = 0;
    if (!::VerQueryValueW(info.data(), key, &value, &length) || length == 0)
        return {};
    return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

TEST(ProgramResources, PropertiesNameTheGameInArmenianWithItsVersion) {
    const std::wstring path = programPath().wstring();
    const DWORD size = ::GetFileVersionInfoSizeW(path.c_str(), nullptr);
    ASSERT_GT(size, 0u) << "no version information";
    std::vector<char> info(size);
    ASSERT_TRUE(::GetFileVersionInfoW(path.c_str(), 0, size, info.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(TARVELON_VERSION_MINOR, TARVELON_VERSION_MAJOR));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    WORD* translation = nullptr;
    ASSERT_TRUE(::VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                                 reinterpret_cast<void**>(&translation), &length));
    EXPECT_EQ(translation[0], kArmenianLanguage);
    EXPECT_EQ(translation[1], kUnicodeCodePage);

    const std::wstring version =
        std::to_wstring(TARVELON_VERSION_MAJOR) + L"." + std::to_wstring(TARVELON_VERSION_MINOR);
    const std::pair<const wchar_t*, std::wstring> values[] = {
        {L"ProductName", L"Տարվելոն"},          {L"FileDescription", L"Տարվելոն"},
        {L"OriginalFilename", L"tarvelon.exe"}, {L"FileVersion", version},
        {L"ProductVersion", version},
    };
    for (const auto& [name, expected] : values)
        EXPECT_EQ(versionValue(info, name), expected) << name;
    EXPECT_FALSE(versionValue(info, L"LegalCopyright").empty());
}

// Windows' own reading of the manifest: an activation context made from the program's.
class ProgramManifest : public ::testing::Test {
protected:
    void SetUp() override {
        m_path = programPath().wstring();
        ACTCTXW request{};
        request.cbSize = sizeof request;
        request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        request.lpSource = m_path.c_str();
        request.lpResourceName = MAKEINTRESOURCEW(kProgramResource);
        m_context = ::CreateActCtxW(&request);
        ASSERT_NE(m_context, INVALID_HANDLE_VALUE) << "the manifest does not parse";
    }
    void TearDown() override {
        if (m_context != INVALID_HANDLE_VALUE)
            ::ReleaseActCtx(m_context);
    }

    // A setting of the windowsSettings namespace of the given year.
    std::wstring setting(const wchar_t* year, const wchar_t* name) const {
        const std::wstring space =
            std::wstring(L"http://schemas.microsoft.com/SMI/") + year + L"/WindowsSettings";
        wchar_t value[128] = {};
        SIZE_T written = 0;
        if (!::QueryActCtxSettingsW(0, m_context, space.c_str(), name, value, std::size(value),
                                    &written))
            return {};
        return value;
    }

    std::wstring m_path;
    HANDLE m_context = INVALID_HANDLE_VALUE;
};

TEST_F(ProgramManifest, DeclaresPerMonitorDpiAwareness) {
    // Windows 10 1607 and later read dpiAwareness, older ones dpiAware.
    EXPECT_EQ(setting(L"2016", L"dpiAwareness"), L"PerMonitorV2, PerMonitor");
    EXPECT_EQ(setting(L"2005", L"dpiAware"), L"true/pm");
}

TEST_F(ProgramManifest, BringsVersionSixOfTheCommonControls) {
    ULONG_PTR cookie = 0;
    ASSERT_TRUE(::ActivateActCtx(m_context, &cookie));
    HMODULE controls = ::LoadLibraryW(L"comctl32.dll");
    ::DeactivateActCtx(0, cookie);
    ASSERT_NE(controls, nullptr);
    wchar_t path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(controls, path, MAX_PATH);
    ::FreeLibrary(controls);
    std::wstring loaded(path, length);
    std::transform(loaded.begin(), loaded.end(), loaded.begin(), ::towlower);
    EXPECT_NE(loaded.find(L"\\winsxs\\"), std::wstring::npos) << "not side by side: " << path;
    EXPECT_NE(loaded.find(L"common-controls_6595b64144ccf1df_6.0."), std::wstring::npos) << path;
}

} // namespace
