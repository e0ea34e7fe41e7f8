// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "first_row.h"
#include "keyboard_menu.h"
#include "started_window.h"
#include "window/sheet_view/output_box.h"

using namespace zorvanta;
using zorvanta::testing::KeyboardMenu;
using zorvanta::testing::StartedWindow;

namespace {

const std::string& firstTwentyRow = zorvanta::testing::firstTwentyAdditionRow;

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The printed PDFs are read with poppler's tools, where the system has them: not on Windows.
#define SKIP_WITHOUT_POPPLER()                                                   \
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() || \
        QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {   \
        QSKIP("poppler's pdftotext and pdfinfo are not installed here");         \
    }

QString pdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    process.waitForFinished();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
            .match(QString::fromUtf8(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Each page of a PDF as its lines of text, white space simplified, empty lines left out; no
// pages when there is no file.
QList<QStringList> pdfPageLines(const QString& pdf) {
    QStringList pageTexts = pdfText(pdf).split(QLatin1Char('\f'));
    // pdftotext ends every page with a form feed, the last one too.
    pageTexts.removeLast();
    QList<QStringList> pages;
    for (const QString& text : pageTexts) {
        QStringList lines;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty()) {
                lines << line.simplified();
            }
        }
        pages << lines;
    }
    return pages;
}

// The rows an A4 portrait page holds, as counted on the paper: a 12-point line and two printer
// pixels apart, from 10 mm below the top of the printable area to 5 mm above its bottom, make
// 44 lines, a row of problems and the empty line after it taking two.
constexpr int a4Rows = 22;

}  // namespace

class SheetCommandsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init();
    void cleanup() {
        started.reset();
        folder.reset();
    }

    void menuOpensBesideThePointerOnThePress();
    void menuItemRunsWithEitherButton_data();
    void menuItemRunsWithEitherButton();
    void escapeDismissesOnlyTheMenu();
    void menuKeyOpensTheMenuAndSaves_data();
    void menuKeyOpensTheMenuAndSaves();
    void saveWritesTheBoxBytes_data();
    void saveWritesTheBoxBytes();
    void saveTakesRowsAppendedWhileTheDialogWasOpen();
    void copyNeedsTwoBytes_data();
    void copyNeedsTwoBytes();
    void copyAllKeepsLineEnds();
    void clearKeepsTheMixedRowCount();
    void exitItemClosesTheWindow();
    void menuItemAndButtonOpenThePrintDialog_data();
    void menuItemAndButtonOpenThePrintDialog();
    void printedLinesAreTheBoxLines();

  private:
    OutputBox* box() const { return started->control<OutputBox>(controls::outputBox); }
    QMenu* menu() const { return started->control<QMenu>(controls::contextMenu); }
    QAction* item(const QString& text) const {
        for (QAction* action : menu()->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }
    void click(const char* name) { QTest::mouseClick(started->control(name), Qt::LeftButton); }
    void run(const QString& text) { item(text)->trigger(); }
    void generateFirstRow() {
        click(controls::twentyRangeButton);
        click(controls::singleRowButton);
    }
    // The rows of problems in the box, white space simplified.
    QStringList sheetRows() const {
        QStringList rows;
        for (const QString& line :
             QString::fromStdString(box()->sheet().text()).split(QStringLiteral("\r\n"))) {
            if (!line.isEmpty()) {
                rows << line.simplified();
            }
        }
        return rows;
    }

    std::unique_ptr<StartedWindow> started;
    std::unique_ptr<QTemporaryDir> folder;
};

void SheetCommandsTest::init() {
    started = std::make_unique<StartedWindow>();
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

void SheetCommandsTest::menuOpensBesideThePointerOnThePress() {
    const QPoint at(200, 150);
    QTest::mousePress(box()->viewport(), Qt::RightButton, Qt::NoModifier, at);
    QTRY_VERIFY(menu()->isVisible());
    QCOMPARE(menu()->pos(), box()->viewport()->mapToGlobal(at) + QPoint(3, 3));
    QTest::mouseRelease(box()->viewport(), Qt::RightButton, Qt::NoModifier, at);
    QVERIFY(menu()->isVisible());
    menu()->close();
}

void SheetCommandsTest::menuItemRunsWithEitherButton_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
}

void SheetCommandsTest::menuItemRunsWithEitherButton() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QSKIP(
        "from Qt 6.8 on, the offscreen platform closes the menu on a press made by QTest "
        "inside it; tests/e2e/menu_mouse_test.sh clicks the items in a real X server");
#endif
    QFETCH(Qt::MouseButton, button);
    generateFirstRow();
    box()->setFocus();
    QTest::mousePress(box()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    QTRY_VERIFY(menu()->isVisible());
    const QRect selectAll = menu()->actionGeometry(item(QStringLiteral("全选")));
    QTest::mouseClick(menu(), button, Qt::NoModifier, selectAll.center());
    QTRY_VERIFY(!menu()->isVisible());
    QCOMPARE(std::string(box()->sheet().selectedText()), firstTwentyRow);
}

void SheetCommandsTest::escapeDismissesOnlyTheMenu() {
    generateFirstRow();
    QTest::mousePress(box()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    QTRY_VERIFY(menu()->isVisible());
    QTest::keyClick(menu(), Qt::Key_Escape);
    QTRY_VERIFY(!menu()->isVisible());
    QVERIFY(started->window->isVisible());
    QCOMPARE(box()->sheet().text(), firstTwentyRow);
    QCOMPARE(box()->sheet().selectionLength(), 0u);
}

void SheetCommandsTest::menuKeyOpensTheMenuAndSaves_data() {
    QTest::addColumn<KeyboardMenu>("how");
    QTest::newRow("Menu") << KeyboardMenu::MenuKey;
    QTest::newRow("Shift+F10") << KeyboardMenu::ShiftF10;
    QTest::newRow("Shift+F10 as Windows asks for a menu") << KeyboardMenu::SystemRequest;
}

// The keyboard alone opens "tc" inside the window and chooses "保存" from it.
void SheetCommandsTest::menuKeyOpensTheMenuAndSaves() {
    QFETCH(KeyboardMenu, how);
    generateFirstRow();
    box()->setFocus();
    requestMenu(box(), how);
    QTRY_VERIFY(menu()->isVisible());
    const QRect view(box()->viewport()->mapToGlobal(QPoint(0, 0)), box()->viewport()->size());
    QVERIFY2(view.contains(menu()->pos()), "the menu opens inside the output box");
    const QString path = folder->filePath(QStringLiteral("keyboard.txt"));
    started->dialogs.saveAnswers.push_back(path);
    QTest::keyClick(menu(), Qt::Key_Down);
    QCOMPARE(menu()->activeAction(), item(QStringLiteral("保存")));
    QTest::keyClick(menu(), Qt::Key_Return);
    QTRY_VERIFY(!menu()->isVisible());
    QTRY_COMPARE(fileBytes(path), QByteArray::fromStdString(firstTwentyRow));
}

// The file holds exactly the box's bytes, GBK and every CR LF as they are, in place of what a
// longer file of that name held before.
void SheetCommandsTest::saveWritesTheBoxBytes_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray divisionRow(
        "16\xA1\xC2 2  = (    )  2\xA1\xC2 1   = (    )  8\xA1\xC2 1   = (    )  "
        "15\xA1\xC2 5  = (    )  16\xA1\xC2 2  = (    )  \r\n\r\n");
    QTest::newRow("empty box") << QString::fromUtf8(controls::addButton) << 0 << QByteArray();
    QTest::newRow("one row") << QString::fromUtf8(controls::addButton) << 1
                             << QByteArray::fromStdString(firstTwentyRow);
    QTest::newRow("division row") << QString::fromUtf8(controls::divideButton) << 1 << divisionRow;
    const QByteArray secondRow(
        "6 + 6   = (    )  2 + 8   = (    )  2 + 12  = (    )  "
        "16 + 3  = (    )  8 + 17  = (    )  \r\n\r\n");
    QTest::newRow("two rows") << QString::fromUtf8(controls::addButton) << 2
                              << QByteArray::fromStdString(firstTwentyRow) + secondRow;
}

void SheetCommandsTest::saveWritesTheBoxBytes() {
    QFETCH(QString, operation);
    QFETCH(int, rows);
    QFETCH(QByteArray, expected);
    click(controls::twentyRangeButton);
    QTest::mouseClick(started->window->findChild<QWidget*>(operation), Qt::LeftButton);
    for (int i = 0; i < rows; ++i) {
        click(controls::singleRowButton);
    }
    const QString path = folder->filePath(QStringLiteral("sheet.txt"));
    writeFile(path, QByteArray(500, 'x'));
    started->dialogs.saveAnswers.push_back(path);
    run(QStringLiteral("保存"));
    QCOMPARE(fileBytes(path), expected);
    QVERIFY(started->dialogs.messages.isEmpty());
}

// The text is read once the save dialog has closed: rows a batch appended while it was open
// are saved too.
void SheetCommandsTest::saveTakesRowsAppendedWhileTheDialogWasOpen() {
    generateFirstRow();
    const QString path = folder->filePath(QStringLiteral("grown.txt"));
    started->dialogs.saveAnswers.push_back(path);
    started->dialogs.whileSaveDialogShown = [this] { click(controls::singleRowButton); };
    run(QStringLiteral("保存"));
    QCOMPARE(box()->sheet().text().size(), 2 * firstTwentyRow.size());
    QCOMPARE(fileBytes(path), QByteArray::fromStdString(box()->sheet().text()));
}

// "复制" refuses a selection of less than two bytes; Ctrl+C in the box copies any selection,
// as a text box does, and with nothing selected leaves the clipboard alone.
void SheetCommandsTest::copyNeedsTwoBytes_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("selected");
    // The box holds the first hundred-range division row, which begins "64÷ 8  = (    )  ";
    // positions count bytes, the division sign taking two.
    QTest::newRow("nothing") << 0 << 0 << QString();
    QTest::newRow("one digit") << 0 << 1 << QStringLiteral("6");
    QTest::newRow("one space") << 4 << 5 << QStringLiteral(" ");
    QTest::newRow("two digits") << 0 << 2 << QStringLiteral("64");
    QTest::newRow("the division sign") << 2 << 4 << QStringLiteral("÷");
}

void SheetCommandsTest::copyNeedsTwoBytes() {
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, selected);
    click(controls::hundredRangeButton);
    click(controls::divideButton);
    click(controls::singleRowButton);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    box()->sheet().select(static_cast<std::size_t>(start), static_cast<std::size_t>(end));
    run(QStringLiteral("复制"));
    if (end - start < 2) {
        QCOMPARE(started->dialogs.messages, QStringList{QStringLiteral("请选择需要复制的文本")});
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    } else {
        QVERIFY(started->dialogs.messages.isEmpty());
        QCOMPARE(QApplication::clipboard()->text(), selected);
    }

    QApplication::clipboard()->setText(QStringLiteral("before"));
    box()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             selected.isEmpty() ? QStringLiteral("before") : selected);
    QCOMPARE(started->dialogs.messages.size(), end - start < 2 ? 1 : 0);
}

void SheetCommandsTest::copyAllKeepsLineEnds() {
    run(QStringLiteral("全选"));
    run(QStringLiteral("复制"));
    QCOMPARE(started->dialogs.messages, QStringList{QStringLiteral("请选择需要复制的文本")});
    generateFirstRow();
    run(QStringLiteral("全选"));
    run(QStringLiteral("复制"));
    QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(firstTwentyRow));
}

void SheetCommandsTest::clearKeepsTheMixedRowCount() {
    click(controls::twentyRangeButton);
    click(controls::mixedButton);
    click(controls::mixedButton);
    run(QStringLiteral("清空"));
    QVERIFY(box()->sheet().text().empty());
    for (int i = 0; i < 3; ++i) {
        click(controls::mixedButton);
    }
    QCOMPARE(box()->sheet().text().size(), 3u * 18 + 4);
    QVERIFY(box()->sheet().text().ends_with("\r\n\r\n"));
}

void SheetCommandsTest::exitItemClosesTheWindow() {
    run(QStringLiteral("退出"));
    QTRY_VERIFY(!started->window->isVisible());
}

void SheetCommandsTest::menuItemAndButtonOpenThePrintDialog_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("menu") << true;
    QTest::newRow("button") << false;
}

// "打印" in the menu and the button of that name both print the sheet.
void SheetCommandsTest::menuItemAndButtonOpenThePrintDialog() {
    QFETCH(bool, fromMenu);
    generateFirstRow();
    if (fromMenu) {
        run(QStringLiteral("打印"));
    } else {
        click(controls::printButton);
    }
    QCOMPARE(started->dialogs.printDialogs, 1);
}

// The whole way from the box to the paper: a long sheet goes on over further pages, every row
// once and in order, each A4 page holding the rows a person counts on it. The text is read once
// the dialog has closed: the row appended while it was open is printed too, at the end.
void SheetCommandsTest::printedLinesAreTheBoxLines() {
    SKIP_WITHOUT_POPPLER();
    click(controls::hundredRangeButton);
    for (int i = 0; i < 2 * a4Rows + 1; ++i) {
        click(controls::singleRowButton);
    }
    const QString pdf = folder->filePath(QStringLiteral("sheet.pdf"));
    started->dialogs.printAnswer = true;
    started->dialogs.beforePrintConfirmed = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        click(controls::singleRowButton);
    };
    run(QStringLiteral("打印"));
    QVERIFY(started->dialogs.messages.isEmpty());
    const QStringList rows = sheetRows();
    QCOMPARE(rows.size(), 2 * a4Rows + 2);
    QCOMPARE(pdfPageLines(pdf), QList<QStringList>({rows.mid(0, a4Rows), rows.mid(a4Rows, a4Rows),
                                                    rows.mid(2 * a4Rows)}));
    QCOMPARE(pdfPages(pdf), 3);
}

QTEST_MAIN(SheetCommandsTest)
#include "sheet_commands_test.moc"
