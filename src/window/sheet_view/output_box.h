// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRect>
#include <QStaticText>
#include <optional>
#include <unordered_map>

#include "sheet/sheet_text.h"
#include "window/sheet_view/sheet_screen_reader.h"

class QPainter;

namespace zorvanta {

// The read-only output box: the view of the sheet, which it does not own. It paints only the
// lines in view, so that appending costs the same however long the sheet grows; lines are
// centred and never wrapped. The user can select with the mouse and the keyboard and scroll,
// but not type; the caret and the selection are the sheet's. Positions are counted in bytes of
// the sheet. A screen reader reads the sheet through the box's accessible interface and its
// screen reader's side.
class OutputBox : public QAbstractScrollArea, private SheetListener {
    Q_OBJECT

  public:
    // The box measures the sheet's lines in its own font, and views the sheet until it goes.
    explicit OutputBox(SheetText& sheet, QWidget* parent = nullptr);
    ~OutputBox() override;

    SheetText& sheet() const { return sheet_; }
    const SheetScreenReader& screenReader() const { return screenReader_; }

    // The character at a position, and the caret, in the view's coordinates; they may lie
    // outside the view.
    QRect characterRect(std::size_t position) const;
    QRect caretRect() const;
    // The character boundary nearest to a point of the view.
    std::size_t positionAt(const QPoint& viewportPoint) const;
    // Scrolls a position into view.
    void ensureVisible(std::size_t position);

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
    // The appended text shows once the appends of the current event are done, with the caret
    // scrolled into view; a cleared sheet at once; a moved caret is scrolled into view.
    void sheetAppended(std::size_t firstChangedLine, std::size_t characterOffset,
                       std::string_view gbk) override;
    void sheetCleared(std::string_view removed) override;
    void sheetSelectionMoved() override;

    int lineHeight() const;
    int visibleLineCount() const;
    int documentWidth(int longestLineWidth) const;
    int documentWidth() const;
    int lineLeft(std::size_t line) const;
    QPoint menuKeyPosition() const;

    void moveCaretByLines(int lines, bool keepAnchor);
    void remeasureAllLines();
    void updateScrollBars();
    void updateLines(std::size_t from, std::size_t to);
    void revealAppendedText();
    void ensureCaretVisible();
    void paintLine(QPainter& painter, std::size_t line, int top);
    const QStaticText& shownLine(std::size_t line);
    void forgetShownLinesFrom(std::size_t line);
    void noteShownSheet();

    SheetText& sheet_;
    SheetScreenReader screenReader_;

    // What the view last showed of the sheet: where the caret was, whether a selection was,
    // and how wide the longest line.
    struct ShownSheet {
        std::size_t caretLine = 0;
        bool selection = false;
        int longestLineWidth = 0;
    };
    ShownSheet shownSheet_;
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
