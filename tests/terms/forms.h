#pragma once
// The objectNames of the License program's two windows and their controls, one namespace per
// window, so that tests reach a control by what it is.

namespace Terms {
inline constexpr const char* form = "Form1";
inline constexpr const char* icon = "Image1";
inline constexpr const char* welcome = "Label4";
inline constexpr const char* heading = "Label3";
inline constexpr const char* text = "Label1";
inline constexpr const char* copyright = "Label6";
inline constexpr const char* web = "Label2";
inline constexpr const char* agree = "Command2";
inline constexpr const char* deny = "Command3";
} // namespace Terms

namespace UninstallNotice {
inline constexpr const char* form = "Form2";
inline constexpr const char* first = "Label1";
inline constexpr const char* second = "Label2";
inline constexpr const char* picture = "Image1";
inline constexpr const char* ok = "Command2";
} // namespace UninstallNotice
