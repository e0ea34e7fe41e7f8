// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Escape under X: the X server's own key events decide whether a press closes the main window,
// also when an input method hands the key to Qt later, without its time and without the
// auto-repeat flag. The server's events are handed to the program's native event filters as
// the X platform hands them, followed by the key events that reach the window.

#include <xcb/xcb.h>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <memory>

#include "started_window.h"

using zorvanta::testing::StartedWindow;

namespace {

constexpr quint32 escapeCode = 9;
constexpr quint32 otherCode = 38;

// One key event as the X server sent it.
struct ServerKey {
    bool press;
    quint32 code;
    xcb_timestamp_t time;
};
using ServerKeys = QList<ServerKey>;

ServerKey pressed(quint32 code, xcb_timestamp_t time) {
    return {true, code, time};
}
ServerKey released(quint32 code, xcb_timestamp_t time) {
    return {false, code, time};
}

void sendFromServer(const ServerKeys& keys) {
    for (const ServerKey& key : keys) {
        xcb_key_press_event_t event{};
        event.response_type = key.press ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
        event.detail = static_cast<xcb_keycode_t>(key.code);
        event.time = key.time;
        qintptr result = 0;
        QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event,
                                                                &result);
    }
}

// A press of Escape as an input method hands it back: with the key code, no time and no
// auto-repeat flag; or, without a key code, one that no event of the server's stands behind.
void sendPress(quint32 code, bool autoRepeat = false) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, code, 0, 0, QString(),
                    autoRepeat);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
    QCoreApplication::processEvents();
}

}  // namespace

Q_DECLARE_METATYPE(ServerKeys)

class EscapeKeyMessagesXcbTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { started = std::make_unique<StartedWindow>(); }
    void cleanup() { started.reset(); }

    void pressClosesAsTheServerSays_data();
    void pressClosesAsTheServerSays();
    void inputMethodTakesTheFirstPressOfAHold();
    void pressWithoutAKeyCodeFollowsQt();

  private:
    std::unique_ptr<StartedWindow> started;
};

void EscapeKeyMessagesXcbTest::pressClosesAsTheServerSays_data() {
    QTest::addColumn<ServerKeys>("server");
    QTest::addColumn<bool>("closes");
    QTest::newRow("fresh press") << ServerKeys{pressed(escapeCode, 1000)} << true;
    QTest::newRow("fresh press after a release")
        << ServerKeys{pressed(escapeCode, 1000), released(escapeCode, 1200),
                      pressed(escapeCode, 1500)}
        << true;
    QTest::newRow("repeat of a held key")
        << ServerKeys{pressed(escapeCode, 1000), released(escapeCode, 1660),
                      pressed(escapeCode, 1660)}
        << false;
    QTest::newRow("repeat, and the next repeat already in")
        << ServerKeys{released(escapeCode, 1660), pressed(escapeCode, 1660),
                      released(escapeCode, 1700), pressed(escapeCode, 1700)}
        << false;
    QTest::newRow("another key released at the moment of the press")
        << ServerKeys{released(otherCode, 2000), pressed(escapeCode, 2000)} << true;
}

void EscapeKeyMessagesXcbTest::pressClosesAsTheServerSays() {
    QFETCH(ServerKeys, server);
    QFETCH(bool, closes);
    sendFromServer(server);
    sendPress(escapeCode);
    QCOMPARE(!started->window->isVisible(), closes);
}

// Holding Escape to cancel a composition: the input method takes the first press, the window
// gets the repeats; the next fresh press closes.
void EscapeKeyMessagesXcbTest::inputMethodTakesTheFirstPressOfAHold() {
    sendFromServer({pressed(escapeCode, 1000)});
    for (xcb_timestamp_t time = 1660; time < 2000; time += 40) {
        sendFromServer({released(escapeCode, time), pressed(escapeCode, time)});
        sendPress(escapeCode);
        QVERIFY(started->window->isVisible());
    }
    sendFromServer({released(escapeCode, 2010), pressed(escapeCode, 2500)});
    sendPress(escapeCode);
    QVERIFY(!started->window->isVisible());
}

// A press that no event of the server's stands behind (a test tool's) is judged by Qt's flag.
void EscapeKeyMessagesXcbTest::pressWithoutAKeyCodeFollowsQt() {
    sendFromServer({released(escapeCode, 1660), pressed(escapeCode, 1660)});
    sendPress(0, true);
    QVERIFY(started->window->isVisible());
    sendPress(0, false);
    QVERIFY(!started->window->isVisible());
}

QTEST_MAIN(EscapeKeyMessagesXcbTest)
#include "escape_key_messages_xcb_test.moc"
