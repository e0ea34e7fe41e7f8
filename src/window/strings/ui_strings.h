// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Every text the window shows, spelled exactly as the program shows it.
namespace zorvanta::uiStrings {

inline const QString windowCaption = QStringLiteral("Zorvanta");

// Heading texts for groups of choices end in an ASCII colon, unlike messageCaption below.
inline const QString operationLabel = QStringLiteral("请选择计算方式:");
inline const QString addOperation = QStringLiteral("+");
inline const QString subtractOperation = QStringLiteral("-");
// The multiply button shows a plain lowercase x, while divide shows ÷. The spoken names below say
// what each sign means.
inline const QString multiplyOperation = QStringLiteral("x");
inline const QString divideOperation = QStringLiteral("÷");

inline const QString rangeGroup = QStringLiteral("请选择计算范围:");
inline const QString twentyRange = QStringLiteral("20以内的计算题");
inline const QString hundredRange = QStringLiteral("100以内的计算题");

inline const QString singleRow = QStringLiteral("单算出题");
inline const QString randomRow = QStringLiteral("随机出题");
inline const QString batchSingleRows = QStringLiteral("批量单算出题");
inline const QString batchRandomRows = QStringLiteral("批量混算出题");
inline const QString mixedProblem = QStringLiteral("随机混合出题");
// This is the hint for the mixed-problem button. mixedBatchAction names the batch version that the
// hint says is reached by right-clicking.
inline const QString mixedProblemHint = QStringLiteral("右键单击批量随机混合出题");
inline const QString print = QStringLiteral("打印");
inline const QString countPrompt = QStringLiteral("输入出题数量");

// What a screen reader says for the controls whose caption is a sign or whose text is
// their content.
inline const QString outputBoxName = QStringLiteral("出题结果");
// These are the spoken names of the four sign-captioned operation buttons, in the same order as
// the signs above.
inline const QString addOperationName = QStringLiteral("加");
inline const QString subtractOperationName = QStringLiteral("减");
inline const QString multiplyOperationName = QStringLiteral("乘");
inline const QString divideOperationName = QStringLiteral("除");
inline const QString mixedBatchAction = QStringLiteral("批量随机混合出题");

// The context menu's title is spelled the same as its form name in controls::contextMenu.
inline const QString contextMenuTitle = QStringLiteral("tc");
inline const QString menuSave = QStringLiteral("保存");
inline const QString menuCopy = QStringLiteral("复制");
inline const QString menuSelectAll = QStringLiteral("全选");
inline const QString menuPrint = QStringLiteral("打印");
inline const QString menuClear = QStringLiteral("清空");
inline const QString menuExit = QStringLiteral("退出");

// The caption of the message boxes ends in a full-width colon.
inline const QString messageCaption = QStringLiteral("信息：");
inline const QString enterCount = QStringLiteral("请输入出题数量");
inline const QString selectTextToCopy = QStringLiteral("请选择需要复制的文本");
inline const QString nothingToPrint = QStringLiteral("你还没有出题,请先出题再打印");
inline const QString saveFailed = QStringLiteral("文件保存失败");
inline const QString printFailed = QStringLiteral("打印失败");
// confirmGbkConversion shows this when the codec is missing. It is a QString literal, so it still
// displays without any GBK conversion.
inline const QString noGbkConversion =
    QStringLiteral("程序无法启动：系统缺少 GBK 文字转换，题目无法显示和保存。");

// QString::arg fills %1 with the folder path, and the line break puts the path on a line of its
// own.
inline const QString folderMissing = QStringLiteral("文件夹不存在：\n%1");
// The save dialog's filter uses Qt's "label (pattern)" form. saveSuffix is the same extension
// without the dot.
inline const QString saveFilter = QStringLiteral("txt (*.txt)");
inline const QString saveSuffix = QStringLiteral("txt");
inline const QString documentName = QStringLiteral("小学数学计算题");

}  // namespace zorvanta::uiStrings
