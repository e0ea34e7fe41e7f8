// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Escape on Windows: what WM_KEYDOWN says of the key's previous state decides whether a press
// closes the main window, whatever Qt's auto-repeat flag says. The messages are handed to the
// program's native event filters as Windows would hand them, followed by the key events Qt
// makes of them.

#include <windows.h>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <memory>

#include "started_window.h"

using zorvanta::testing::StartedWindow;

namespace {

void sendEscapeDown(bool wasDown) {
    MSG msg{};
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_ESCAPE;
    msg.lParam = 1 | (wasDown ? LPARAM(1) << 30 : 0);
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG", &msg, &result);
}

// A key event of Escape, made of a message (it carries Escape's virtual key) or not.
void sendEscape(QEvent::Type type, bool autoRepeat, bool fromMessage) {
    QKeyEvent event(type, Qt::Key_Escape, Qt::NoModifier, 0, fromMessage ? VK_ESCAPE : 0, 0,
                    QString(), autoRepeat);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
}

// The events Qt makes of a WM_KEYDOWN: for a key it believes held, a release and a press,
// both flagged as auto-repeats; otherwise a plain press.
void sendQtPress(bool qtBelievesHeld, bool fromMessage = true) {
    if (qtBelievesHeld) {
        sendEscape(QEvent::KeyRelease, true, fromMessage);
    }
    sendEscape(QEvent::KeyPress, qtBelievesHeld, fromMessage);
    QCoreApplication::processEvents();
}

}  // namespace

class EscapeKeyMessagesWindowsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { started = std::make_unique<StartedWindow>(); }
    void cleanup() { started.reset(); }

    void pressClosesAsTheMessageSays_data();
    void pressClosesAsTheMessageSays();
    void pressWithoutAMessageFollowsQt();

  private:
    std::unique_ptr<StartedWindow> started;
};

void EscapeKeyMessagesWindowsTest::pressClosesAsTheMessageSays_data() {
    QTest::addColumn<bool>("wasDown");
    QTest::addColumn<bool>("qtBelievesHeld");
    QTest::addColumn<bool>("closes");
    QTest::newRow("fresh press") << false << false << true;
    QTest::newRow("fresh press after a Qt dialog closed with Escape") << false << true << true;
    QTest::newRow("held key") << true << true << false;
    QTest::newRow("held key Qt saw go up") << true << false << false;
}

void EscapeKeyMessagesWindowsTest::pressClosesAsTheMessageSays() {
    QFETCH(bool, wasDown);
    QFETCH(bool, qtBelievesHeld);
    QFETCH(bool, closes);
    sendEscapeDown(wasDown);
    sendQtPress(qtBelievesHeld);
    QCOMPARE(!started->window->isVisible(), closes);
}

// A press made of no message (an input bridge's) is judged as everywhere else: by Qt's flag.
void EscapeKeyMessagesWindowsTest::pressWithoutAMessageFollowsQt() {
    sendEscapeDown(false);
    sendQtPress(true, false);
    QVERIFY(started->window->isVisible());
    sendQtPress(false, false);
    QVERIFY(!started->window->isVisible());
}

QTEST_MAIN(EscapeKeyMessagesWindowsTest)
#include "escape_key_messages_windows_test.moc"
