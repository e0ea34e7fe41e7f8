// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "first_row.h"
#include "sheet/sheet_text.h"
#include "window/sheet_view/char_widths.h"
#include "window/sheet_view/output_box.h"

using namespace zorvanta;

namespace {

// The tests rely on this being one line with no line end: wider than a 200-pixel box, so
// longLinesScrollSideways can scroll it, yet fully selected by a drag across the 580-pixel box in
// mouseDragSelects.
const std::string& row = zorvanta::testing::firstTwentyAdditionProblems;
// Eighteen bytes: the two-byte sign sits at offsets 2 and 3. The trailing spaces are part of the
// text, so Shift+End in keyboardSelects selects them too.
const std::string division = "64\xA1\xC2 8  = (    )  ";

}  // namespace

// Edits and selections go through the SheetText, and the OutputBox is driven with keys, mouse and
// focus; each check then reads the result back from the sheet or from the box's scroll bars and
// pixels.
class OutputBoxTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init();
    // Frees the objects in the reverse order of init: the box goes before the sheet it was
    // constructed over.
    void cleanup() {
        box.reset();
        sheet.reset();
    }

    void keepsTheAppendedBytes();
    void appendDropsTheSelectionAndGoesToTheEnd();
    void selectAllSelectsEverything();
    void selectionSnapsToWholeCharacters();
    void keyboardSelects_data();
    void keyboardSelects();
    void typingChangesNothing();
    void mouseDragSelects();
    void clearEmptiesTheBox();
    void appendScrollsTheEndIntoView();
    void longLinesScrollSideways();
    void selectionShowsOnlyWithFocus();
    void rightPressIsReported();

  private:
    // Holds the bytes, selection and caret that every test checks.
    std::unique_ptr<SheetText> sheet;
    std::unique_ptr<OutputBox> box;
};

void OutputBoxTest::init() {
    // A fresh sheet and box for each test, so no text or selection carries over between tests.
    sheet = std::make_unique<SheetText>(std::make_unique<CharWidths>(QFontMetrics(QFont())));
    box = std::make_unique<OutputBox>(*sheet);
    QFont font;
    // A fixed 12-pixel font keeps the line height and glyph widths that the mouse, scroll and
    // pixel tests depend on the same from run to run.
    font.setFamilies({QStringLiteral("Noto Sans Mono CJK SC")});
    font.setPixelSize(12);
    box->setFont(font);
    box->resize(580, 414);
    box->show();
    box->activateWindow();
    // Key clicks only reach the box once its window is active; setFocus then gives the box the
    // keyboard focus.
    QVERIFY(QTest::qWaitForWindowActive(box.get()));
    box->setFocus();
}

void OutputBoxTest::keepsTheAppendedBytes() {
    sheet->append(row);
    sheet->append("\r\n");
    sheet->append("\r\n");
    sheet->append(division);
    // Line ends are stored exactly as appended, two bytes each, with no conversion.
    QCOMPARE(sheet->text(), row + "\r\n\r\n" + division);
}

void OutputBoxTest::appendDropsTheSelectionAndGoesToTheEnd() {
    sheet->append(row);
    sheet->select(2, 9);
    QCOMPARE(sheet->selectionLength(), 7u);
    sheet->append(division);
    QCOMPARE(sheet->text(), row + division);
    QCOMPARE(sheet->selectionLength(), 0u);
    // The caret is a byte offset, so after the append it equals the length of row plus division.
    QCOMPARE(sheet->caret(), sheet->text().size());
}

void OutputBoxTest::selectAllSelectsEverything() {
    sheet->append(division);
    sheet->append("\r\n");
    sheet->selectAll();
    QCOMPARE(sheet->selectionStart(), 0u);
    QCOMPARE(std::string(sheet->selectedText()), division + "\r\n");
    // After selectAll the caret sits at the end: 18 bytes of division plus 2 for the line end
    // gives 20.
    QCOMPARE(sheet->caret(), sheet->text().size());
}

// "÷" is two bytes: a selection never ends between them, and alone it is two bytes long.
void OutputBoxTest::selectionSnapsToWholeCharacters() {
    sheet->append(division);
    sheet->select(2, 3);
    // An end of 3 would fall between the sign's two bytes, and the selection collapses to nothing
    // rather than holding half a character.
    QCOMPARE(sheet->selectionLength(), 0u);
    sheet->select(2, 4);
    QCOMPARE(std::string(sheet->selectedText()), std::string("\xA1\xC2"));
}

void OutputBoxTest::keyboardSelects_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QByteArray>("selected");
    // Starting from offset 0, the three presses pass over 6, then 4, then the whole sign in one
    // step, ending at byte 4.
    QTest::newRow("shift right over the sign")
        << int(Qt::Key_Right) << int(Qt::ShiftModifier) << 3 << QByteArray("64\xA1\xC2");
    // One press selects to the end of the first line and stops before its line end.
    QTest::newRow("shift end") << int(Qt::Key_End) << int(Qt::ShiftModifier) << 1
                               << QByteArray::fromStdString(division);
    // The text has three lines, the last one empty, so two presses reach the end of the text and
    // take both line ends.
    QTest::newRow("shift down across the line end")
        << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 2
        << QByteArray::fromStdString(division + "\r\n\r\n");
    // Moving without Shift only moves the caret, so nothing is selected.
    QTest::newRow("right without shift") << int(Qt::Key_Right) << 0 << 2 << QByteArray();
}

void OutputBoxTest::keyboardSelects() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, presses);
    QFETCH(QByteArray, selected);
    sheet->append(division);
    sheet->append("\r\n");
    sheet->append("\r\n");
    // Append leaves the caret at the end, so Ctrl+Home sets it to 0 before each row's keys are
    // sent.
    QTest::keyClick(box.get(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(sheet->caret(), 0u);
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(box.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }
    QCOMPARE(QByteArray::fromStdString(std::string(sheet->selectedText())), selected);
}

void OutputBoxTest::typingChangesNothing() {
    sheet->append(division);
    QTest::keyClicks(box.get(), QStringLiteral("abc 1"));
    QTest::keyClick(box.get(), Qt::Key_Backspace);
    QTest::keyClick(box.get(), Qt::Key_Return);
    // The box is read-only: typed letters, Backspace and Return leave the bytes unchanged.
    QCOMPARE(sheet->text(), division);
}

void OutputBoxTest::mouseDragSelects() {
    sheet->append(row);
    QWidget* view = box->viewport();
    // Half the line height is the middle of the first line.
    const int y = box->fontMetrics().height() / 2;
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(2, y));
    // The move is built by hand so that its buttons state carries the held left button, which
    // makes it a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(view->width() - 2, y),
                     view->mapToGlobal(QPointF(view->width() - 2, y)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(view->width() - 2, y));
    QCOMPARE(std::string(sheet->selectedText()), row);
}

void OutputBoxTest::clearEmptiesTheBox() {
    sheet->append(row);
    sheet->append("\r\n");
    sheet->clear();
    QVERIFY(sheet->text().empty());
    sheet->selectAll();
    QCOMPARE(sheet->selectionLength(), 0u);
    sheet->append(division);
    QCOMPARE(sheet->text(), division);
}

void OutputBoxTest::appendScrollsTheEndIntoView() {
    // Each pass adds one row and two line ends, so the text runs to hundreds of lines, far more
    // than 414 pixels can show.
    for (int i = 0; i < 200; ++i) {
        sheet->append(row);
        sheet->append("\r\n");
        sheet->append("\r\n");
    }
    QScrollBar* bar = box->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    // QTRY_COMPARE polls until the bar reaches its maximum or a timeout passes, because scrolling
    // to the end may happen only after later events.
    QTRY_COMPARE(bar->value(), bar->maximum());
    QTest::keyClick(box.get(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(bar->value(), 0);
}

void OutputBoxTest::longLinesScrollSideways() {
    // Narrowing the box makes row wider than the viewport, so a horizontal range appears.
    box->resize(200, 200);
    sheet->append(row);
    QScrollBar* bar = box->horizontalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QTRY_COMPARE(bar->value(), bar->maximum());
    // Plain Home goes to the start of the line, which brings the view back to the left edge.
    QTest::keyClick(box.get(), Qt::Key_Home);
    QCOMPARE(bar->value(), 0);
}

void OutputBoxTest::selectionShowsOnlyWithFocus() {
    sheet->append(std::string(40, '8'));
    sheet->selectAll();
    const QColor highlight = box->palette().color(QPalette::Highlight);
    // Grabs the viewport as an image and checks whether any pixel in its top row has the palette's
    // highlight colour.
    auto highlighted = [&] {
        const QImage image = box->viewport()->grab().toImage();
        // The top row of the line, above the glyphs.
        const int y = 0;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == highlight) {
                return true;
            }
        }
        return false;
    };
    QVERIFY(highlighted());
    box->clearFocus();
    QVERIFY(!highlighted());
    QCOMPARE(sheet->selectionLength(), 40u);
}

void OutputBoxTest::rightPressIsReported() {
    QSignalSpy spy(box.get(), &OutputBox::rightPressed);
    sheet->append(row);
    sheet->select(0, 5);
    QTest::mousePress(box->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(40, 20));
    QCOMPARE(spy.count(), 1);
    // The signal carries the press point mapped to global coordinates, and the right press leaves
    // the 5-byte selection as it was.
    QCOMPARE(spy.at(0).at(0).toPoint(), box->viewport()->mapToGlobal(QPoint(40, 20)));
    QCOMPARE(sheet->selectionLength(), 5u);
}

// QTEST_MAIN creates the QApplication that the widgets need and runs each slot in order.
QTEST_MAIN(OutputBoxTest)
#include "output_box_test.moc"
