// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "started_window.h"

using namespace zorvanta;
using zorvanta::testing::StartedWindow;

// Tests the window's count field: which typed keys it keeps, how it rewrites its text when it
// loses focus, that a paste skips the key filter while an input-method commit does not, and that
// gaining focus empties it and sets black text, except when the focus change comes from a popup.
// Each test gets a fresh StartedWindow in init and drops it in cleanup, so no field text carries
// over from one data row to the next. Focus leaves the field by a click on the print button, and
// the tests read the rewritten text right after that click.
class CountFieldTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { started = std::make_unique<StartedWindow>(); }
    void cleanup() { started.reset(); }

    void typingKeepsDigitsAndMinus_data();
    void typingKeepsDigitsAndMinus();
    void pasteIsNotFiltered();
    void inputMethodCommitIsFiltered();
    void focusGainEmptiesAndTurnsBlack_data();
    void focusGainEmptiesAndTurnsBlack();
    void popupFocusChangesNothing();

  private:
    QLineEdit* field() const { return started->control<QLineEdit>(controls::countField); }
    // A click on the print button takes focus from the field, and the field rewrites its text at
    // that moment.
    void leaveField() {
        QTest::mouseClick(started->control(controls::printButton), Qt::LeftButton);
    }

    std::unique_ptr<StartedWindow> started;
};

// Each row gives the keys typed, the text while the field has focus (only digits and minus get
// through), and the text once focus has left. For example, "007" becomes "7", "0" and a lone "-"
// become empty, "1-2" keeps its leading "1", and "99999999999" is clamped to 2147483647, the
// largest 32-bit int.
void CountFieldTest::typingKeepsDigitsAndMinus_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("whileFocused");
    QTest::addColumn<QString>("afterLeaving");
    QTest::newRow("letter dropped") << "12a"
                                    << "12"
                                    << "12";
    QTest::newRow("lone minus") << "-"
                                << "-"
                                << "";
    QTest::newRow("leading zeros") << "007"
                                   << "007"
                                   << "7";
    QTest::newRow("zero") << "0"
                          << "0"
                          << "";
    QTest::newRow("minus inside") << "1-2"
                                  << "1-2"
                                  << "1";
    QTest::newRow("point and space dropped") << "3. 5"
                                             << "35"
                                             << "35";
    QTest::newRow("negative") << "-8"
                              << "-8"
                              << "-8";
    QTest::newRow("too large") << "99999999999"
                               << "99999999999"
                               << "2147483647";
}

void CountFieldTest::typingKeepsDigitsAndMinus() {
    QFETCH(QString, typed);
    QFETCH(QString, whileFocused);
    QFETCH(QString, afterLeaving);
    QTest::mouseClick(field(), Qt::LeftButton);
    // keyClicks sends real key events, so each character passes the field's key filter.
    QTest::keyClicks(field(), typed);
    QCOMPARE(field()->text(), whileFocused);
    leaveField();
    QCOMPARE(field()->text(), afterLeaving);
}

void CountFieldTest::pasteIsNotFiltered() {
    QTest::mouseClick(field(), Qt::LeftButton);
    // The pasted "3.5" stays whole, point included, because a paste is not filtered.
    QApplication::clipboard()->setText(QStringLiteral("3.5"));
    QTest::keyClick(field(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field()->text(), QStringLiteral("3.5"));
    // Backspace edits the pasted text as usual, and on leaving, only the leading integer "3" of
    // "3." is kept.
    QTest::keyClick(field(), Qt::Key_Backspace);
    QCOMPARE(field()->text(), QStringLiteral("3."));
    leaveField();
    QCOMPARE(field()->text(), QStringLiteral("3"));
}

void CountFieldTest::inputMethodCommitIsFiltered() {
    QTest::mouseClick(field(), Qt::LeftButton);
    QInputMethodEvent commit;
    // The commit string keeps only its ASCII digits and minus; the other character and the letter
    // are dropped, leaving "4-".
    commit.setCommitString(QStringLiteral("4五a-"));
    QApplication::sendEvent(field(), &commit);
    QCOMPARE(field()->text(), QStringLiteral("4-"));
}

// how: 0 clicks back into the field after leaving it, 1 reaches it by Tab, and 2 deactivates the
// window and activates it again.
void CountFieldTest::focusGainEmptiesAndTurnsBlack_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("click") << 0;
    QTest::newRow("tab") << 1;
    QTest::newRow("window activated again") << 2;
}

void CountFieldTest::focusGainEmptiesAndTurnsBlack() {
    QFETCH(int, how);
    QTest::mouseClick(field(), Qt::LeftButton);
    QTest::keyClicks(field(), QStringLiteral("12"));
    // In each case the field still shows "12" after losing focus, which shows that the emptying
    // happens when focus comes back, not when it leaves.
    switch (how) {
        case 0:
            leaveField();
            QCOMPARE(field()->text(), QStringLiteral("12"));
            QTest::mouseClick(field(), Qt::LeftButton);
            break;
        case 1:
            QTest::mouseClick(started->control(controls::twentyRangeButton), Qt::LeftButton);
            QCOMPARE(field()->text(), QStringLiteral("12"));
            // Tab from randomRowButton has to land on the field, so the field comes right after
            // that button in the tab order.
            started->control(controls::randomRowButton)->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            break;
        case 2: {
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            QCOMPARE(field()->text(), QStringLiteral("12"));
            // Activating the window again returns focus to the field, and that focus gain empties
            // it.
            started->window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(started->window.get()));
            break;
        }
    }
    QCOMPARE(QApplication::focusWidget(), field());
    QCOMPARE(field()->text(), QString());
    QCOMPARE(field()->palette().color(QPalette::Text), QColor(Qt::black));
}

void CountFieldTest::popupFocusChangesNothing() {
    QTest::mouseClick(field(), Qt::LeftButton);
    QTest::keyClicks(field(), QStringLiteral("0012"));
    // These focus events are sent by hand with PopupFocusReason: leaving does not rewrite "0012"
    // to "12", and coming back does not empty it.
    QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(field(), &out);
    QCOMPARE(field()->text(), QStringLiteral("0012"));
    QFocusEvent in(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(field(), &in);
    QCOMPARE(field()->text(), QStringLiteral("0012"));
}

QTEST_MAIN(CountFieldTest)
#include "count_field_test.moc"
