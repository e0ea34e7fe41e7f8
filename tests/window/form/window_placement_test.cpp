// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "started_window.h"
#include "window/form/window_placement.h"

using namespace zorvanta;
using zorvanta::testing::StartedWindow;

namespace {

// Outer size of the form with its frame, which windowFramePosition centres; on the 1280 x 1024
// screen it gives (1280 - 590) / 2 = 345 and (1024 - 534) / 2 = 245.
constexpr QSize formOuterSize(590, 534);

}  // namespace

// Runs on an offscreen screen of 911 x 512, what a 1366 x 768 screen at scale 1.5 gives.
class WindowPlacementTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void frameIsCentredOnTheScreenNotPastTheAvailableArea_data();
    void frameIsCentredOnTheScreenNotPastTheAvailableArea();
    void windowOnASmallScreenKeepsItsTitleBarOnScreen();
};

// Each row gives the whole screen, its available area and the top-left expected for the frame: the
// screen-centred point, moved no further left or up than the available area. For 1024 x 600 with a
// panel above, centring gives y 33, which is raised to the area's top of 40. On 911 x 512 the
// frame is taller than the screen, so centring gives y -11, which becomes 0. On the screen right
// of another, x is 1920 + 217 = 2137.
void WindowPlacementTest::frameIsCentredOnTheScreenNotPastTheAvailableArea_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("frame");
    const QRect large(0, 0, 1280, 1024);
    QTest::newRow("large screen") << large << large << QPoint(345, 245);
    QTest::newRow("panel below") << large << QRect(0, 0, 1280, 990) << QPoint(345, 245);
    const QRect small(0, 0, 1024, 600);
    QTest::newRow("1024 x 600") << small << small << QPoint(217, 33);
    QTest::newRow("1024 x 600, panel above") << small << QRect(0, 40, 1024, 560) << QPoint(217, 40);
    const QRect scaled(0, 0, 911, 512);
    QTest::newRow("1366 x 768 at scale 1.5") << scaled << scaled << QPoint(160, 0);
    const QRect narrow(0, 0, 480, 800);
    QTest::newRow("narrow") << narrow << narrow << QPoint(0, 133);
    const QRect right(1920, 0, 1024, 500);
    QTest::newRow("screen right of another") << right << right << QPoint(2137, 0);
    const QRect above(0, -500, 1024, 500);
    QTest::newRow("screen above another") << above << above << QPoint(217, -500);
}

void WindowPlacementTest::frameIsCentredOnTheScreenNotPastTheAvailableArea() {
    QFETCH(QRect, screen);
    QFETCH(QRect, available);
    QFETCH(QPoint, frame);
    QCOMPARE(windowFramePosition(screen, available, formOuterSize), frame);
}

// Checks a really started window rather than the formula alone, on the offscreen primary screen
// this test runs on.
void WindowPlacementTest::windowOnASmallScreenKeepsItsTitleBarOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->geometry(), QRect(0, 0, 911, 512));
    const StartedWindow started;
    const QRect frame = started.window->frameGeometry();
    QVERIFY2(screen->availableGeometry().contains(frame.topLeft()),
             qPrintable(QStringLiteral("frame at %1, %2").arg(frame.x()).arg(frame.y())));
    // Integer division gives x 160; y is 0 because the 534-high frame does not fit in 512.
    QCOMPARE(frame.topLeft(), QPoint((911 - 590) / 2, 0));
}

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
