#pragma once

namespace platform {

// The general style of a window, combined with |.
enum class WindowStyle : unsigned {
    None = 0,
    Child = 1u << 0,      // lives inside its parent's client area
    Popup = 1u << 1,      // a top-level window over the desktop window
    Visible = 1u << 2,    // shown when created
    Disabled = 1u << 3,   // takes no mouse or keyboard input
    Caption = 1u << 4,    // a title bar (popups only; the desktop draws the desktop window's)
    CloseBox = 1u << 5,   // a close box in the title bar, which sends cancel
    ThinBorder = 1u << 6, // a one-pixel frame
    ModalFrame = 1u << 7, // a raised three-pixel frame
    Topmost = 1u << 8,    // stays above the other top-level windows
    TabStop = 1u << 9,    // takes the focus first when its dialog opens
    Group = 1u << 10,     // starts a group of controls
    Border = 1u << 11,    // a control with a sunken frame (edit fields)
};
constexpr WindowStyle operator|(WindowStyle a, WindowStyle b) {
    return static_cast<WindowStyle>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr WindowStyle operator&(WindowStyle a, WindowStyle b) {
    return static_cast<WindowStyle>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr WindowStyle operator~(WindowStyle a) {
    return static_cast<WindowStyle>(~static_cast<unsigned>(a));
}
constexpr bool hasStyle(WindowStyle set, WindowStyle flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

// A control's own style: the low 16 bits, with the classic meanings the game's code tests.
inline constexpr unsigned kButtonPush = 0x0;
inline constexpr unsigned kButtonDefault = 0x1;
inline constexpr unsigned kButtonAutoCheckBox = 0x3;
inline constexpr unsigned kButtonAutoRadio = 0x9;
inline constexpr unsigned kButtonOwnerDraw = 0xB;
inline constexpr unsigned kButtonTypeMask = 0xF;

inline constexpr unsigned kStaticText = 0x0;
inline constexpr unsigned kStaticGrayRect = 0x5;
inline constexpr unsigned kStaticBlackFrame = 0x7;
inline constexpr unsigned kStaticTypeMask = 0x1F;
inline constexpr unsigned kStaticNotify = 0x100;

inline constexpr unsigned kEditCenter = 0x1;
inline constexpr unsigned kEditAutoHScroll = 0x80;

} // namespace platform
