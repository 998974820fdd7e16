#pragma once
// The texts Keyflash shows. Those naming a stage of the update are shown
// with the model in front (HidTypeSelection::ModelMessage).

namespace KeyflashTexts {

inline constexpr const char16_t* kTitle = u"键盘固件升级";
inline constexpr const char16_t* kNoModel = u"驱动打开参数错误，无法固件更新";
inline constexpr const char16_t* kNoThread = u"线程开辟失败！";
inline constexpr const char16_t* kNoLibrary = u"没找到 SnxHidLib.dll";
// Followed by the name of the export the library lacks.
inline constexpr const char16_t* kMissingExport = u"SnxHidLib.dll 缺少函数 ";
inline constexpr const char16_t* kInProgress = u"正在固件更新中......";

// With the model in front.
inline constexpr const char16_t* kQuerying = u"固件查询中......";
inline constexpr const char16_t* kQueryFailed = u"固件查询失败";
inline constexpr const char16_t* kDownloading = u"固件下载中......";
inline constexpr const char16_t* kDownloadFailed = u"固件下载失败";
// Without it.
inline constexpr const char16_t* kNoNewerFirmware = u"服务器上没有最新的固件";
inline constexpr const char16_t* kFlashing = u"正在固件升级中，键盘可能暂时无法使用，请耐心等待";

}  // namespace KeyflashTexts
