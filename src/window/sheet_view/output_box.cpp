// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/sheet_view/output_box.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <memory>

#include "window/controls/menu_key.h"
#include "window/platform/gbk_codec.h"
#include "window/sheet_view/char_widths.h"
#include "window/sheet_view/sheet_clipboard.h"

namespace zorvanta {

namespace {

// Pixel widths: the caret, and the space kept beside the text at the document's edges and when
// scrolling the caret into view.
constexpr int caretWidth = 1;
constexpr int sideMargin = 2;

void setScrollBar(QScrollBar* bar, int maximum, int singleStep, int pageStep) {
    if (bar->singleStep() != singleStep) {
        bar->setSingleStep(singleStep);
    }
    if (bar->pageStep() != pageStep) {
        bar->setPageStep(pageStep);
    }
    // The range is set every time, unlike the steps.
    bar->setRange(0, maximum);
}

}  // namespace

OutputBox::OutputBox(SheetText& sheet, QWidget* parent)
    : QAbstractScrollArea(parent), sheet_(sheet), screenReader_(sheet, *this) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    // The scroll bars cover their whole area; saying so spares repainting the frame and the
    // window behind them whenever a growing text moves the handle.
    verticalScrollBar()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Measuring must come before noteShownSheet, which reads the longest line width in this font,
    // and the listener is added only once the box is ready.
    sheet_.remeasure(std::make_unique<CharWidths>(fontMetrics()));
    noteShownSheet();
    sheet_.addListener(*this);
}

OutputBox::~OutputBox() {
    // Unregistered so the sheet no longer calls back into a destroyed box.
    sheet_.removeListener(*this);
}

void OutputBox::noteShownSheet() {
    // Records what the screen shows now; an append compares against this record to know what to
    // repaint.
    shownSheet_ = {sheet_.lineOf(sheet_.caret()), sheet_.selectionLength() > 0,
                   sheet_.longestLineWidth()};
}

void OutputBox::sheetAppended(std::size_t firstChangedLine, std::size_t, std::string_view) {
    // Only the first append of an event records the screen and queues the reveal, which runs once
    // control is back in the event loop; later appends keep that record.
    if (!pendingReveal_) {
        pendingReveal_ =
            PendingReveal{shownSheet_.caretLine, firstChangedLine, shownSheet_.selection,
                          documentWidth(shownSheet_.longestLineWidth)};
        QMetaObject::invokeMethod(this, &OutputBox::revealAppendedText, Qt::QueuedConnection);
    }
    // Cached layouts from the first changed line on are stale, since an append can extend that
    // line.
    forgetShownLinesFrom(firstChangedLine);
    updateScrollBars();
    noteShownSheet();
}

// Runs once after the appends of one event: scrolls the caret into view, which moves what
// is already on screen, then paints only the lines that changed and the line the caret left,
// unless the centring of every line moved.
void OutputBox::revealAppendedText() {
    // A clear after the append resets the pending reveal, leaving nothing to do.
    if (!pendingReveal_) {
        return;
    }
    const PendingReveal pending = *pendingReveal_;
    pendingReveal_.reset();
    ensureCaretVisible();
    // A selection that was shown may have changed anywhere, and a new document width shifts the
    // centring of every line, so both repaint all.
    if (pending.hadSelection || documentWidth() != pending.documentWidth) {
        viewport()->update();
        return;
    }
    // The line the caret left loses its caret mark.
    updateLines(pending.caretLine, pending.caretLine + 1);
    updateLines(pending.firstChangedLine, sheet_.lineCount());
}

void OutputBox::updateLines(std::size_t from, std::size_t to) {
    const auto first = static_cast<long long>(verticalScrollBar()->value());
    const long long lh = lineHeight();
    const long long top = std::max(0LL, (static_cast<long long>(from) - first) * lh);
    const long long bottom =
        std::min<long long>(viewport()->height(), (static_cast<long long>(to) - first) * lh);
    if (top < bottom) {
        viewport()->update(0, static_cast<int>(top), viewport()->width(),
                           static_cast<int>(bottom - top));
    }
}

void OutputBox::sheetCleared(std::string_view) {
    // Every cached layout belonged to removed text, and a pending reveal has nothing left to show.
    shownLines_.clear();
    pendingReveal_.reset();
    updateScrollBars();
    viewport()->update();
    noteShownSheet();
}

void OutputBox::sheetSelectionMoved() {
    ensureCaretVisible();
    // The old and new selection may lie on any lines, so the whole view repaints.
    viewport()->update();
    noteShownSheet();
}

int OutputBox::lineHeight() const {
    // At least one pixel, so dividing by the line height can never divide by zero.
    return std::max(1, fontMetrics().height());
}

int OutputBox::visibleLineCount() const {
    // At least one, so paging and scroll ranges move by a line even when the view is shorter than
    // one.
    return std::max(1, viewport()->height() / lineHeight());
}

int OutputBox::documentWidth(int longestLineWidth) const {
    // E.g. a view 400 wide and a longest line of 500 give 500 + 2 * 2 + 1 = 505.
    return std::max(viewport()->width(), longestLineWidth + 2 * sideMargin + caretWidth);
}

int OutputBox::documentWidth() const {
    return documentWidth(sheet_.longestLineWidth());
}

// Lines are centred in the document, which is as wide as the view or the longest line.
int OutputBox::lineLeft(std::size_t line) const {
    return sheet_.centredLeft(line, documentWidth()) - horizontalScrollBar()->value();
}

std::size_t OutputBox::positionAt(const QPoint& viewportPoint) const {
    // Points above the view go to row -1, the line above the first shown one, because integer
    // division would truncate -5 / 20 to row 0.
    const int row = viewportPoint.y() < 0 ? -1 : viewportPoint.y() / lineHeight();
    const long long line = static_cast<long long>(verticalScrollBar()->value()) + row;
    // Clamped to the existing lines, so a point below the last line hits the last line.
    const std::size_t clamped =
        static_cast<std::size_t>(std::clamp<long long>(line, 0, sheet_.lineCount() - 1));
    return sheet_.positionInLineAt(clamped, viewportPoint.x() - lineLeft(clamped));
}

QRect OutputBox::characterRect(std::size_t position) const {
    const std::size_t line = sheet_.lineOf(position);
    const long long row = static_cast<long long>(line) - verticalScrollBar()->value();
    const int x = lineLeft(line) + sheet_.prefixWidth(line, position);
    // The width is the distance to the next character boundary, so a double-byte character gets
    // its full width.
    const int width = sheet_.prefixWidth(line, sheet_.nextPosition(position)) -
                      sheet_.prefixWidth(line, position);
    return {x, static_cast<int>(row * lineHeight()), std::max(0, width), lineHeight()};
}

QRect OutputBox::caretRect() const {
    QRect caret = characterRect(sheet_.caret());
    // The caret keeps the character's left edge and height but is one pixel wide.
    caret.setWidth(caretWidth);
    return caret;
}

// The menu opened from the keyboard hangs from the caret while the caret is in view, and
// from the view's top-left corner otherwise, so that it always opens inside the window.
QPoint OutputBox::menuKeyPosition() const {
    const QPoint caretFoot = caretRect().bottomLeft();
    const QPoint at = viewport()->rect().contains(caretFoot) ? caretFoot : QPoint(0, 0);
    return viewport()->mapToGlobal(at);
}

void OutputBox::moveCaretByLines(int lines, bool keepAnchor) {
    const std::size_t line = sheet_.lineOf(sheet_.caret());
    const long long target =
        std::clamp<long long>(static_cast<long long>(line) + lines, 0, sheet_.lineCount() - 1);
    // The caret's x is taken in view coordinates, so moving between lines centred differently
    // keeps its place on screen.
    const int x = lineLeft(line) + sheet_.prefixWidth(line, sheet_.caret());
    const auto targetLine = static_cast<std::size_t>(target);
    sheet_.moveCaret(sheet_.positionInLineAt(targetLine, x - lineLeft(targetLine)), keepAnchor);
}

// A new font measures every line anew.
void OutputBox::remeasureAllLines() {
    sheet_.remeasure(std::make_unique<CharWidths>(fontMetrics()));
    // The old layouts were shaped in the old font.
    shownLines_.clear();
    updateScrollBars();
    viewport()->update();
    noteShownSheet();
}

// A scroll bar repaints on every change of its steps, even to the same values, so only
// what changed is written.
void OutputBox::updateScrollBars() {
    const int pageLines = visibleLineCount();
    // E.g. 100 lines with 25 in view give a last first line of 75; fewer lines than the view holds
    // give 0.
    const auto lastFirstLine =
        std::max<long long>(0, static_cast<long long>(sheet_.lineCount()) - pageLines);
    setScrollBar(verticalScrollBar(), static_cast<int>(lastFirstLine), 1, pageLines);
    // Counted in pixels; documentWidth is never below the view width, so the maximum is never
    // negative.
    setScrollBar(horizontalScrollBar(), documentWidth() - viewport()->width(),
                 std::max(1, fontMetrics().averageCharWidth()), viewport()->width());
}

void OutputBox::ensureCaretVisible() {
    ensureVisible(sheet_.caret());
}

void OutputBox::ensureVisible(std::size_t position) {
    const auto line = static_cast<int>(sheet_.lineOf(position));
    QScrollBar* vertical = verticalScrollBar();
    if (line < vertical->value()) {
        vertical->setValue(line);
    } else if (line >= vertical->value() + visibleLineCount()) {
        vertical->setValue(line - visibleLineCount() + 1);
    }
    QScrollBar* horizontal = horizontalScrollBar();
    // Adding the scroll value back turns the view x from lineLeft into a document x comparable
    // with the scroll bar.
    const int caretX = lineLeft(static_cast<std::size_t>(line)) + horizontal->value() +
                       sheet_.prefixWidth(static_cast<std::size_t>(line), position);
    const int viewWidth = viewport()->width();
    // sideMargin pixels stay visible on the caret's left, and on its right beside the caret's
    // width.
    if (caretX - sideMargin < horizontal->value()) {
        horizontal->setValue(caretX - sideMargin);
    } else if (caretX + sideMargin + caretWidth > horizontal->value() + viewWidth) {
        horizontal->setValue(caretX + sideMargin + caretWidth - viewWidth);
    }
}

// Where the system asks for the box's context menu from the keyboard (Windows' Shift+F10),
// the menu opens as it does for the key itself; a request from the mouse is left to the right
// press, which has opened the menu already.
bool OutputBox::event(QEvent* event) {
    if (isKeyboardMenuRequest(*event)) {
        Q_EMIT menuKeyPressed(menuKeyPosition());
        return true;
    }
    return QAbstractScrollArea::event(event);
}

void OutputBox::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const int lh = lineHeight();
    // The vertical scroll value is the index of the first shown line.
    const auto first = static_cast<std::size_t>(verticalScrollBar()->value());
    // One row more than fit fully, so a partly visible bottom line is painted too.
    const std::size_t end = std::min(sheet_.lineCount(), first + viewport()->height() / lh + 1);
    // Layouts of lines scrolled out of view are dropped, so the cache holds about one screenful.
    std::erase_if(shownLines_,
                  [&](const auto& shown) { return shown.first < first || shown.first >= end; });
    const QRect dirty = event->rect();
    const std::size_t from = first + static_cast<std::size_t>(std::max(0, dirty.top()) / lh);
    // The dirty rectangle's rows; its bottom is inclusive, hence the + 1, and its top is clamped
    // at zero.
    const std::size_t to = std::min(end, first + static_cast<std::size_t>(dirty.bottom() / lh) + 1);
    for (std::size_t line = from; line < to; ++line) {
        paintLine(painter, line, static_cast<int>(line - first) * lh);
    }
}

const QStaticText& OutputBox::shownLine(std::size_t line) {
    const auto [shown, added] = shownLines_.try_emplace(line);
    // Only a newly added entry is laid out; later paints reuse it unchanged.
    if (added) {
        shown->second.setTextFormat(Qt::PlainText);
        shown->second.setText(decodeGbk(sheet_.lineText(line)));
        shown->second.prepare(QTransform(), font());
    }
    return shown->second;
}

void OutputBox::forgetShownLinesFrom(std::size_t line) {
    std::erase_if(shownLines_, [line](const auto& shown) { return shown.first >= line; });
}

void OutputBox::paintLine(QPainter& painter, std::size_t line, int top) {
    const SheetText::Span span = sheet_.lineSpan(line);
    const int left = lineLeft(line);
    const int height = lineHeight();
    const QPalette& colours = palette();
    painter.setPen(colours.color(QPalette::Text));
    // The whole line is drawn first; the selected part is then painted over it in the highlight
    // colours.
    painter.drawStaticText(left, top, shownLine(line));

    // The selection shows only while the box has the focus.
    const std::size_t selectionEnd = sheet_.selectionStart() + sheet_.selectionLength();
    const std::size_t from = std::max(sheet_.selectionStart(), span.start);
    // The selection cut to this line's span; empty when the selection lies on other lines.
    const std::size_t to = std::min(selectionEnd, span.end);
    if (hasFocus() && from < to) {
        const int x = left + sheet_.prefixWidth(line, from);
        const std::string_view selected = std::string_view(sheet_.text()).substr(from, to - from);
        // Its width is measured from the selected bytes themselves.
        painter.fillRect(QRect(x, top, sheet_.measure().width(selected), height),
                         colours.color(QPalette::Highlight));
        painter.setPen(colours.color(QPalette::HighlightedText));
        painter.drawText(x, top + fontMetrics().ascent(), decodeGbk(selected));
    }
    // The caret is drawn last, over the text and any highlight, as a bar in the text colour.
    if (hasFocus() && sheet_.lineOf(sheet_.caret()) == line) {
        const int x = left + sheet_.prefixWidth(line, sheet_.caret());
        painter.fillRect(QRect(x, top, caretWidth, height), colours.color(QPalette::Text));
    }
}

void OutputBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The scroll bar ranges depend on the view's size and on how many lines fit in it.
    updateScrollBars();
}

// The vertical scroll bar counts lines, the horizontal one pixels.
void OutputBox::scrollContentsBy(int dx, int dy) {
    // dy comes in lines and is multiplied by the line height; dx is already in pixels.
    viewport()->scroll(dx, dy * lineHeight());
}

void OutputBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        // A right press leaves the caret and the selection where they are.
        event->accept();
        Q_EMIT rightPressed(event->globalPosition().toPoint());
        return;
    }
    if (event->button() == Qt::LeftButton) {
        // Shift keeps the anchor, extending the selection to the click.
        const bool extend = event->modifiers() & Qt::ShiftModifier;
        sheet_.moveCaret(positionAt(event->position().toPoint()), extend);
    }
}

void OutputBox::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        // Dragging always keeps the anchor, so the selection follows the pointer.
        sheet_.moveCaret(positionAt(event->position().toPoint()), true);
    }
}

void OutputBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // A double click selects the word there; other buttons are treated as a press, so a right
        // double click still asks for the menu.
        const SheetText::Span word = sheet_.wordAt(positionAt(event->position().toPoint()));
        sheet_.select(word.start, word.end);
        return;
    }
    mousePressEvent(event);
}

void OutputBox::keyPressEvent(QKeyEvent* event) {
    // The menu key, Select All and Copy are checked before movement keys, so their shortcuts never
    // move the caret.
    if (isMenuKey(*event)) {
        event->accept();
        Q_EMIT menuKeyPressed(menuKeyPosition());
        return;
    }
    if (event == QKeySequence::SelectAll) {
        sheet_.selectAll();
        return;
    }
    if (event == QKeySequence::Copy) {
        copySelection(sheet_);
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    // Control changes only Home and End, which then go to the whole text's start or end.
    const bool wholeText = event->modifiers() & Qt::ControlModifier;
    const SheetText::Span span = sheet_.lineSpan(sheet_.lineOf(sheet_.caret()));
    switch (event->key()) {
        case Qt::Key_Left:
            sheet_.moveCaret(sheet_.previousPosition(sheet_.caret()), extend);
            break;
        case Qt::Key_Right:
            sheet_.moveCaret(sheet_.nextPosition(sheet_.caret()), extend);
            break;
        case Qt::Key_Up:
            moveCaretByLines(-1, extend);
            break;
        case Qt::Key_Down:
            moveCaretByLines(1, extend);
            break;
        case Qt::Key_PageUp:
            moveCaretByLines(-visibleLineCount(), extend);
            break;
        case Qt::Key_PageDown:
            moveCaretByLines(visibleLineCount(), extend);
            break;
        case Qt::Key_Home:
            sheet_.moveCaret(wholeText ? 0 : span.start, extend);
            break;
        case Qt::Key_End:
            sheet_.moveCaret(wholeText ? sheet_.text().size() : span.end, extend);
            break;
        default:
            // Keys the box does not use are ignored so they can propagate to the parent.
            event->ignore();
            return;
    }
    event->accept();
}

void OutputBox::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // Selection and caret are painted only with the focus, so gaining or losing it repaints the
    // view.
    viewport()->update();
}

void OutputBox::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void OutputBox::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        remeasureAllLines();
    }
}

}  // namespace zorvanta
