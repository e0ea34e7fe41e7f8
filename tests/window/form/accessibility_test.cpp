// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <vector>

#include "started_window.h"
#include "window/batch/batch_driver.h"
#include "window/platform/gbk_codec.h"
#include "window/sheet_view/output_box.h"
#include "window/strings/ui_strings.h"

using namespace zorvanta;
using zorvanta::testing::StartedWindow;

namespace {

// One row of divisions in the 20 range: "÷" is two bytes but one character.
const std::string divisionRow(
    "16\xA1\xC2 2  = (    )  2\xA1\xC2 1   = (    )  8\xA1\xC2 1   = (    )  "
    "15\xA1\xC2 5  = (    )  16\xA1\xC2 2  = (    )  \r\n\r\n");
// The row is 94 bytes, five problems of 18 bytes plus CR LF twice, and each of the five division
// signs is two bytes but one character, so the row is 89 characters.
constexpr int divisionRowCharacters = 94 - 5;

// One accessibility text event: whether text was inserted or removed, the character position, and
// the text itself.
struct TextChange {
    QAccessible::Event type;
    int position;
    QString text;
};

// Kept at namespace scope because the update handler is a plain function with no object to hold
// it. The tests clear it before each step whose events they count.
std::vector<TextChange> changes;

// Keeps only insertion and removal events. The event type decides which event subclass the event
// is read as, and all other events are ignored.
void recordTextChanges(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextInserted) {
        const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        changes.push_back({event->type(), inserted->changePosition(), inserted->textInserted()});
    } else if (event->type() == QAccessible::TextRemoved) {
        const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        changes.push_back({event->type(), removed->changePosition(), removed->textRemoved()});
    }
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { started = std::make_unique<StartedWindow>(); }
    void cleanup() { started.reset(); }

    void controlsHaveNamesAndRoles_data();
    void controlsHaveNamesAndRoles();
    void countFieldKeepsItsNameWhenEmptied();
    void operationButtonsAreGroupedUnderTheirLabel();
    void mixedButtonOffersItsBatch();
    void outputBoxIsAReadOnlyMultiLineText();
    void textCountsCharactersNotBytes();
    void boundaries_data();
    void boundaries();
    void selectionAndCaretInCharacters();
    void linesFollowOneAnotherThroughTheSheet();
    void valueFollowsEveryChange();
    void appendsAndClearAreAnnounced();

  private:
    QAccessibleInterface* accessible(const char* formName) const {
        return QAccessible::queryAccessibleInterface(started->control(formName));
    }
    QAccessibleTextInterface* boxText() const {
        return accessible(controls::outputBox)->textInterface();
    }
    OutputBox* box() const { return started->control<OutputBox>(controls::outputBox); }
    void click(const char* formName) {
        QTest::mouseClick(started->control(formName), Qt::LeftButton);
    }
    // Every offset in the tests below is worked out from this exact row, so the bytes are checked
    // first.
    void generateDivisionRow() {
        click(controls::twentyRangeButton);
        click(controls::divideButton);
        click(controls::singleRowButton);
        QCOMPARE(box()->sheet().text(), divisionRow);
    }

    std::unique_ptr<StartedWindow> started;
};

// Each row gives a control's form name, its expected role and its accessible name. The operation
// and range choices are radio buttons, and the range box is a grouping.
void AccessibilityTest::controlsHaveNamesAndRoles_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    const auto row = [](const char* formName, QAccessible::Role role, const QString& name) {
        QTest::newRow(formName) << QString::fromUtf8(formName) << role << name;
    };
    row(controls::outputBox, QAccessible::EditableText, QStringLiteral("出题结果"));
    row(controls::countField, QAccessible::EditableText, QStringLiteral("输入出题数量"));
    row(controls::addButton, QAccessible::RadioButton, QStringLiteral("加"));
    row(controls::subtractButton, QAccessible::RadioButton, QStringLiteral("减"));
    row(controls::multiplyButton, QAccessible::RadioButton, QStringLiteral("乘"));
    row(controls::divideButton, QAccessible::RadioButton, QStringLiteral("除"));
    row(controls::twentyRangeButton, QAccessible::RadioButton, QStringLiteral("20以内的计算题"));
    row(controls::rangeGroup, QAccessible::Grouping, QStringLiteral("请选择计算范围:"));
    row(controls::singleRowButton, QAccessible::Button, QStringLiteral("单算出题"));
    row(controls::mixedButton, QAccessible::Button, QStringLiteral("随机混合出题"));
    row(controls::printButton, QAccessible::Button, QStringLiteral("打印"));
}

void AccessibilityTest::controlsHaveNamesAndRoles() {
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    // The control is looked up by object name, and QVERIFY stops the row if no widget of that name
    // exists.
    QAccessibleInterface* item =
        QAccessible::queryAccessibleInterface(started->window->findChild<QWidget*>(control));
    QVERIFY(item);
    QCOMPARE(item->role(), role);
    QCOMPARE(item->text(QAccessible::Name), name);
}

void AccessibilityTest::countFieldKeepsItsNameWhenEmptied() {
    auto* field = started->control<QLineEdit>(controls::countField);
    // The click focuses the field, which empties it, and the accessible name stays even though the
    // field is empty.
    QTest::mouseClick(field, Qt::LeftButton);
    QVERIFY(field->text().isEmpty());
    QCOMPARE(accessible(controls::countField)->text(QAccessible::Name),
             QStringLiteral("输入出题数量"));
}

void AccessibilityTest::operationButtonsAreGroupedUnderTheirLabel() {
    // The add button's accessible parent is the group of the four operation buttons, and its
    // single Label relation points to operationLabel.
    QAccessibleInterface* group = accessible(controls::addButton)->parent();
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), QStringLiteral("请选择计算方式:"));
    QCOMPARE(group->childCount(), 4);
    const auto labels = group->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), started->control(controls::operationLabel));
}

// Its description tells of the right press, and its second action starts the batch that
// the right press starts; greyed out, it does nothing.
void AccessibilityTest::mixedButtonOffersItsBatch() {
    QAccessibleInterface* button = accessible(controls::mixedButton);
    QCOMPARE(button->text(QAccessible::Description), QStringLiteral("右键单击批量随机混合出题"));
    QAccessibleActionInterface* actions = button->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QVERIFY(actions->actionNames().contains(QStringLiteral("批量随机混合出题")));
    // Count 2 is set, but no range is chosen yet, so the batch action leaves the timer period at 0
    // and no batch starts.
    started->control<QLineEdit>(controls::countField)->setText(QStringLiteral("2"));
    actions->doAction(QStringLiteral("批量随机混合出题"));
    QCOMPARE(started->batch().timer().period(), 0);

    click(controls::twentyRangeButton);
    actions->doAction(QStringLiteral("批量随机混合出题"));
    // With the twenty range chosen, the same action starts the timer with period 5, and the sheet
    // grows to two mixed problems of 18 bytes each, 36 bytes; the press action then adds a third,
    // making 54.
    QCOMPARE(started->batch().timer().period(), 5);
    QTRY_COMPARE(box()->sheet().text().size(), 2u * 18u);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(box()->sheet().text().size(), 3u * 18u);
}

void AccessibilityTest::outputBoxIsAReadOnlyMultiLineText() {
    QAccessibleInterface* item = accessible(controls::outputBox);
    QVERIFY(item->state().readOnly);
    QVERIFY(item->state().multiLine);
    // The output box has focus as soon as the window has started.
    QVERIFY(item->state().focused);
    QVERIFY(item->textInterface());
}

void AccessibilityTest::textCountsCharactersNotBytes() {
    generateDivisionRow();
    // 89 characters, not the row's 94 bytes.
    QCOMPARE(boxText()->characterCount(), divisionRowCharacters);
    QCOMPARE(boxText()->text(0, divisionRowCharacters), decodeGbk(divisionRow));
    // Character offset 2 is the division sign, even though it starts at byte 2 and ends at byte 4,
    // so eight characters from there give the sign and the rest of the first problem.
    QCOMPARE(boxText()->text(2, 8), QStringLiteral("÷ 2  ="));
    QCOMPARE(accessible(controls::outputBox)->text(QAccessible::Value), decodeGbk(divisionRow));
}

void AccessibilityTest::boundaries_data() {
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // Each row gives a boundary, a character offset, and the text and range expected. The CR LF at
    // 85 is one unit spanning 85 to 87, a word keeps the sign with its digits, and the second
    // problem starts at character 17 (its 18 bytes less one for the sign). The first line runs 0
    // to 87 with its CR LF (92 bytes), and the empty line runs 87 to 89.
    QTest::newRow("character ÷") << QAccessible::CharBoundary << 2 << QStringLiteral("÷") << 2 << 3;
    QTest::newRow("character after ÷")
        << QAccessible::CharBoundary << 3 << QStringLiteral(" ") << 3 << 4;
    QTest::newRow("line end") << QAccessible::CharBoundary << 85 << QStringLiteral("\r\n") << 85
                              << 87;
    QTest::newRow("word with ÷") << QAccessible::WordBoundary << 1 << QStringLiteral("16÷") << 0
                                 << 3;
    QTest::newRow("word in the second problem")
        << QAccessible::WordBoundary << 18 << QStringLiteral("2÷") << 17 << 19;
    QTest::newRow("first line") << QAccessible::LineBoundary << 40
                                << decodeGbk(divisionRow.substr(0, 92)) << 0 << 87;
    QTest::newRow("empty line") << QAccessible::LineBoundary << 87 << QStringLiteral("\r\n") << 87
                                << 89;
}

void AccessibilityTest::boundaries() {
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(int, offset);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    generateDivisionRow();
    int foundStart = -1;
    int foundEnd = -1;
    QCOMPARE(boxText()->textAtOffset(offset, boundary, &foundStart, &foundEnd), text);
    QCOMPARE(foundStart, start);
    QCOMPARE(foundEnd, end);
}

// Offsets are characters: the third character of the sheet starts at its third byte, the
// fourth at its fifth.
void AccessibilityTest::selectionAndCaretInCharacters() {
    generateDivisionRow();
    // After the row is generated, the caret sits at its end, character 89.
    QCOMPARE(boxText()->cursorPosition(), divisionRowCharacters);
    // Characters 1 to 4 map to bytes 1 to 5: the digit, the two-byte sign and a space.
    boxText()->setSelection(0, 1, 4);
    QCOMPARE(std::string(box()->sheet().selectedText()), std::string("6\xA1\xC2 "));
    QCOMPARE(boxText()->selectionCount(), 1);
    int start = -1;
    int end = -1;
    boxText()->selection(0, &start, &end);
    QCOMPARE(start, 1);
    QCOMPARE(end, 4);
    QCOMPARE(boxText()->cursorPosition(), 4);
    // Character 3 maps to byte 4. Setting the caret also ends the selection.
    boxText()->setCursorPosition(3);
    QCOMPARE(box()->sheet().caret(), 4u);
    QCOMPARE(boxText()->selectionCount(), 0);
    // Converting a character's rectangle back to an offset gives the same offset, here 2.
    QCOMPARE(boxText()->offsetAtPoint(boxText()->characterRect(2).center()), 2);
}

// Read line by line, as a screen reader reads down a sheet of three rows, each line starts
// where the one before it ends, the caret set at its start reads back the same, and the lines
// together are the whole text.
void AccessibilityTest::linesFollowOneAnotherThroughTheSheet() {
    generateDivisionRow();
    click(controls::singleRowButton);
    click(controls::singleRowButton);
    // Three rows make six lines, because each row is a line of problems followed by an empty line.
    const QString whole = decodeGbk(box()->sheet().text());
    QCOMPARE(boxText()->characterCount(), whole.size());
    QString lines;
    int lineCount = 0;
    for (int offset = 0; offset < whole.size(); ++lineCount) {
        int start = -1;
        int end = -1;
        lines += boxText()->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        QCOMPARE(start, offset);
        // The accumulated text is as long as the offset where the next line starts, so each line's
        // end must equal that length.
        QCOMPARE(end, lines.size());
        boxText()->setCursorPosition(start);
        QCOMPARE(boxText()->cursorPosition(), start);
        // lineOf counts lines from the byte-based caret, so the character offset set through the
        // interface must map to the same line number.
        QCOMPARE(box()->sheet().lineOf(box()->sheet().caret()), std::size_t(lineCount));
        offset = end;
    }
    QCOMPARE(lines, whole);
    QCOMPARE(lineCount, 6);
}

// The value is the text as it is now: after an append, a clear and an append again, however
// often it was read before.
void AccessibilityTest::valueFollowsEveryChange() {
    // The lambda asks for a new interface on each call, and the value is read twice to show that a
    // read does not change the next one.
    const auto value = [this] { return accessible(controls::outputBox)->text(QAccessible::Value); };
    generateDivisionRow();
    QCOMPARE(value(), decodeGbk(divisionRow));
    QCOMPARE(value(), decodeGbk(divisionRow));
    box()->sheet().append("6\xA1\xC2");
    // The appended bytes are a digit and the two-byte sign, which add two characters to the value.
    QCOMPARE(value(), decodeGbk(divisionRow) + QStringLiteral("6÷"));
    int start = -1;
    int end = -1;
    // NoBoundary gives the whole text from 0 to 91 (89 plus 2), whatever the offset.
    QCOMPARE(boxText()->textAtOffset(5, QAccessible::NoBoundary, &start, &end), value());
    QCOMPARE(start, 0);
    QCOMPARE(end, divisionRowCharacters + 2);
    box()->sheet().clear();
    QCOMPARE(value(), QString());
    box()->sheet().append("1 + 2");
    QCOMPARE(value(), QStringLiteral("1 + 2"));
}

// As a stock text box does: every append is an insertion at the end, clearing a removal of
// the whole text.
void AccessibilityTest::appendsAndClearAreAnnounced() {
    // The handler is installed before accessibility is switched on. If the platform will not
    // switch it on, the handler is removed before skipping, so the global handler does not outlive
    // the test.
    QAccessible::installUpdateHandler(recordTextChanges);
    QAccessible::setActive(true);
    if (!QAccessible::isActive()) {
        QAccessible::installUpdateHandler(nullptr);
        QSKIP("this platform cannot switch accessibility on");
    }
    changes.clear();
    generateDivisionRow();
    // The row arrives as seven appends. Each one is inserted at the length inserted so far, and
    // together they make the whole row.
    QCOMPARE(changes.size(), 7u);
    QString inserted;
    for (const TextChange& change : changes) {
        QCOMPARE(change.type, QAccessible::TextInserted);
        QCOMPARE(change.position, inserted.size());
        inserted += change.text;
    }
    QCOMPARE(inserted, decodeGbk(divisionRow));
    changes.clear();
    box()->sheet().clear();
    // The handler is removed right after clearing, so only the clear is recorded: one removal at 0
    // of the whole text.
    QAccessible::installUpdateHandler(nullptr);
    QCOMPARE(changes.size(), 1u);
    QCOMPARE(changes[0].type, QAccessible::TextRemoved);
    QCOMPARE(changes[0].position, 0);
    QCOMPARE(changes[0].text, decodeGbk(divisionRow));
    QCOMPARE(boxText()->characterCount(), 0);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
