#pragma once
// The objectNames that windows of one kind share, for helpers that work on any of them.

// The row of tabs of a tabbed calculator (area, volume, fish weight, expansion).
namespace TabbedWindow {
inline constexpr const char* tabs = "SSTab1";
} // namespace TabbedWindow
