// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <cstddef>
#include <string>
#include <string_view>

namespace zorvanta {

class OutputBox;
class SheetText;

// The output box as a screen reader meets it: a read-only multi-line text, read through
// Qt's text interface over the sheet the box views. The sheet counts GBK bytes; the interface
// counts the characters of the decoded text, line ends as "\r\n".
class OutputBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit OutputBoxAccessible(OutputBox* box);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(QAccessible::Text kind) const override;
    QString text(int startOffset, int endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    OutputBox* box() const;
    SheetText& sheet() const;
    std::size_t toBytes(int offset) const;
    int toOffset(std::size_t bytes) const;
    // The text from start to end, and its character offsets.
    QString spanText(std::size_t start, std::size_t end, int* startOffset, int* endOffset) const;
};

}  // namespace zorvanta
