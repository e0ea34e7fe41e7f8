// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// The form names of the window and its controls. Every control carries its form name as its
// objectName, so the tests and the benchmarks find a control by the name below.
namespace zorvanta::controls {

inline constexpr const char* window = "窗口";

inline constexpr const char* operationLabel = "标签1";
inline constexpr const char* addButton = "单选框1";
inline constexpr const char* subtractButton = "单选框2";
inline constexpr const char* multiplyButton = "单选框3";
inline constexpr const char* divideButton = "单选框4";
// The operation buttons in the order of Operation: +, -, x, ÷.
inline constexpr std::array<const char*, 4> operationButtons{addButton, subtractButton,
                                                             multiplyButton, divideButton};

inline constexpr const char* rangeGroup = "分组框1";
inline constexpr const char* twentyRangeButton = "单选框5";
inline constexpr const char* hundredRangeButton = "单选框6";

inline constexpr const char* singleRowButton = "按钮1";
inline constexpr const char* randomRowButton = "按钮2";
inline constexpr const char* batchSingleRowsButton = "按钮3";
inline constexpr const char* batchRandomRowsButton = "按钮4";
inline constexpr const char* mixedButton = "按钮5";
inline constexpr const char* printButton = "按钮6";
inline constexpr const char* countField = "编辑框2";

inline constexpr const char* outputBox = "编辑框1";
inline constexpr const char* contextMenu = "tc";

inline constexpr const char* batchTimer = "时钟1";
inline constexpr const char* saveDialog = "通用对话框1";

}  // namespace zorvanta::controls
