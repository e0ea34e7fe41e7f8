// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "problems/output_sink.h"
#include "sheet/sheet_text.h"
#include "window/sheet_view/char_widths.h"

class QPainter;

namespace zorvanta {

// The read-only output box: the view of the sheet. The sheet's text model keeps the program's
// own GBK bytes, CR LF line ends included, so that saving and copying give back exactly what
// was appended; the box paints only the lines in view, so appending costs the same however
// long the sheet grows. Lines are centred and never wrapped; the user can select with the
// mouse and the keyboard and scroll, but not type. Positions and lengths are counted in bytes.
// The generator writes its problems here.
class OutputBox : public QAbstractScrollArea, public OutputSink {
    Q_OBJECT

  public:
    explicit OutputBox(QWidget* parent = nullptr);

    // Appends at the end of the text: the caret goes to the end and a selection is dropped.
    // The caret is scrolled into view once the appends of the current event are done.
    void appendOutput(std::string_view gbk) override;
    void clear();
    // Selects the whole text, with the caret at its end, in view.
    void selectAll();
    // Selects from the anchor to the caret, both moved onto character boundaries.
    void setSelection(std::size_t anchor, std::size_t caret);

    const std::string& text() const { return sheet_.text(); }
    const SheetText& sheet() const { return sheet_; }
    // The whole text decoded, as a screen reader asks for it; decoded once after a change.
    QString decodedText() const;
    // The number of characters of the decoded text, a line end counting two.
    std::size_t characterCount() const { return sheet_.characterCount(); }
    std::size_t selectionStart() const { return sheet_.selectionStart(); }
    std::size_t selectionLength() const { return sheet_.selectionLength(); }
    std::string selectedText() const { return std::string(sheet_.selectedText()); }
    std::size_t caretPosition() const { return sheet_.caret(); }
    // The character at a position, and the caret, in the view's coordinates; they may lie
    // outside the view.
    QRect characterRect(std::size_t position) const;
    QRect caretRect() const;
    // The character boundary nearest to a point of the view.
    std::size_t positionAt(const QPoint& viewportPoint) const;
    // Scrolls a position into view.
    void ensureVisible(std::size_t position);
    // Puts the selected text, if any, on the clipboard as plain text.
    void copySelection() const;

  Q_SIGNALS:
    // The right mouse button went down over the box, at this global position.
    void rightPressed(const QPoint& globalPosition);
    // The Menu key or Shift+F10 was pressed in the box; the menu belongs at this global
    // position, the caret's foot or the view's top-left corner.
    void menuKeyPressed(const QPoint& globalPosition);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    int lineHeight() const;
    int visibleLineCount() const;
    int documentWidth() const;
    int lineLeft(std::size_t line) const;
    QPoint menuKeyPosition() const;

    void moveCaret(std::size_t position, bool keepAnchor);
    void moveCaretByLines(int lines, bool keepAnchor);
    void selectWordAt(std::size_t position);
    void remeasureAllLines();
    void updateScrollBars();
    void updateLines(std::size_t from, std::size_t to);
    void revealAppendedText();
    void ensureCaretVisible();
    void paintLine(QPainter& painter, std::size_t line, int top);
    const QStaticText& shownLine(std::size_t line);
    void forgetShownLinesFrom(std::size_t line);

    SheetText sheet_;
    // The decoded text once asked for, until the text changes.
    mutable std::optional<QString> decodedText_;

    // What the screen showed before the appends that have not been revealed yet.
    struct PendingReveal {
        std::size_t caretLine;
        std::size_t firstChangedLine;
        bool hadSelection;
        int documentWidth;
    };
    std::optional<PendingReveal> pendingReveal_;
    // The lines in view, laid out once and drawn from then on without shaping their text.
    std::unordered_map<std::size_t, QStaticText> shownLines_;
};

}  // namespace zorvanta
