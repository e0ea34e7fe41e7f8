// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheet commands over a sheet that no view shows, with the dialogs answered by the test:
// saving, with the path the next dialog offers, copying, selecting all, printing, clearing, and
// exit.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "file_size_limit.h"
#include "first_row.h"
#include "scripted_dialogs.h"
#include "sheet/sheet_text.h"
#include "window/commands/sheet_commands.h"
#include "window/printing/sheet_printer.h"
#include "window/sheet_view/char_widths.h"

using namespace zorvanta;
using zorvanta::testing::FileSizeLimit;
using zorvanta::testing::ScriptedDialogs;

namespace {

// init() appends this row once, so every test starts with a sheet that holds exactly one row.
const std::string& firstTwentyRow = zorvanta::testing::firstTwentyAdditionRow;
// Only the start of the failure message is fixed; the tests expect more text after it.
const QString saveFailed = QStringLiteral("文件保存失败\n");

// A file that cannot be opened reads as "<missing>", so comparing it with the expected bytes fails
// instead of matching an empty file.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Counts the close requests the window receives.
class CloseCounter : public QObject {
  public:
    // Reset in init(), so each test counts only its own closes.
    int closes = 0;

  protected:
    // Counts only Close events and returns false, so each close still reaches the window.
    bool eventFilter(QObject*, QEvent* event) override {
        closes += event->type() == QEvent::Close ? 1 : 0;
        return false;
    }
};

}  // namespace

class SheetCommandsAloneTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init();
    void cleanup();

    void cancelledSaveWritesNothing();
    void saveOffersTheLastConfirmedPath();
    void failedSaveKeepsTheOldFile();
    void saveIntoAMissingFolderFails();
    void copyTakesTheSelectionDecoded();
    void selectAllThenClearEmptiesTheSheet();
    void printSaysOnlyWhatStoppedIt_data();
    void printSaysOnlyWhatStoppedIt();
    void exitClosesAfterTheCaller();

  private:
    QString pathInFolder(const char* name) const {
        return folder->filePath(QString::fromUtf8(name));
    }

    // A new temporary folder for each test; resetting it in cleanup() removes the folder and
    // whatever was saved into it.
    std::unique_ptr<QTemporaryDir> folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<SheetText> sheet;
    SheetCommands* commands = nullptr;
    CloseCounter closeCounter;
};

void SheetCommandsAloneTest::init() {
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    dialogs = ScriptedDialogs();
    window = std::make_unique<QWidget>();
    // Installed before any command runs, so every close request is counted.
    window->installEventFilter(&closeCounter);
    closeCounter.closes = 0;
    sheet = std::make_unique<SheetText>(std::make_unique<CharWidths>(QFontMetrics(QFont())));
    commands = new SheetCommands(*sheet, dialogs, *window, std::make_unique<SheetPrinter>());
    sheet->append(firstTwentyRow);
}

void SheetCommandsAloneTest::cleanup() {
    window.reset();
    sheet.reset();
    folder.reset();
}

void SheetCommandsAloneTest::cancelledSaveWritesNothing() {
    const QString path = pathInFolder("sheet.txt");
    // The first save is given the path; the second save's dialog is cancelled, so the row appended
    // after the first save never reaches the file.
    dialogs.saveAnswers = {path, std::nullopt};
    commands->save();
    sheet->append(firstTwentyRow);
    commands->save();
    QCOMPARE(fileBytes(path), QByteArray::fromStdString(firstTwentyRow));
    QVERIFY(dialogs.messages.isEmpty());
}

void SheetCommandsAloneTest::saveOffersTheLastConfirmedPath() {
    const QString path = pathInFolder("sheet.txt");
    // After a cancel, nothing has been confirmed, so an empty path is offered again; only the path
    // confirmed by the second save is offered on the third.
    dialogs.saveAnswers = {std::nullopt, path, std::nullopt};
    for (int i = 0; i < 3; ++i) {
        commands->save();
    }
    QCOMPARE(dialogs.savePathsOffered, QStringList({QString(), QString(), path}));
}

void SheetCommandsAloneTest::failedSaveKeepsTheOldFile() {
    if (!FileSizeLimit::available()) {
        QSKIP("this system cannot limit the size of the files a process writes");
    }
    const QString path = pathInFolder("sheet.txt");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old\r\n") == 5);
    old.close();
    // A single answer: the one save below gets this path.
    dialogs.saveAnswers.push_back(path);
    {
        // Writing the old five bytes is done before the limit starts; under a limit of 10 the row
        // cannot be written, and the limit ends with the block, before the file is read back.
        const FileSizeLimit diskAlmostFull(10);
        commands->save();
    }
    QCOMPARE(fileBytes(path), QByteArray("old\r\n"));
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(dialogs.messages[0].startsWith(saveFailed));
    QVERIFY(dialogs.messages[0].size() > saveFailed.size());
    // No second file is left in the folder beside the old one.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{QStringLiteral("sheet.txt")});
}

void SheetCommandsAloneTest::saveIntoAMissingFolderFails() {
    dialogs.saveAnswers.push_back(pathInFolder("gone/sheet.txt"));
    commands->save();
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(dialogs.messages[0].startsWith(saveFailed));
    // The failed save does not create the missing folder, and the window is not closed.
    QVERIFY(!QFileInfo::exists(pathInFolder("gone")));
    QCOMPARE(closeCounter.closes, 0);
}

// A selection of one byte asks for more; "÷" and the line end come out as the box shows them.
void SheetCommandsAloneTest::copyTakesTheSelectionDecoded() {
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // A one-byte selection brings the message, and the clipboard keeps its earlier text.
    sheet->select(0, 1);
    commands->copy();
    QCOMPARE(dialogs.messages, QStringList{QStringLiteral("请选择需要复制的文本")});
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    sheet->clear();
    sheet->append("64\xA1\xC2 8\r\n");
    // These eight bytes select the whole line; the clipboard gets it as decoded text, and no
    // second message is added.
    sheet->select(0, 8);
    commands->copy();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("64÷ 8\r\n"));
    QCOMPARE(dialogs.messages.size(), 1);
}

void SheetCommandsAloneTest::selectAllThenClearEmptiesTheSheet() {
    commands->selectAll();
    // Select all covers every byte of the sheet; clearing then empties the text and sets the
    // selection back to 0.
    QCOMPARE(sheet->selectionLength(), firstTwentyRow.size());
    commands->clear();
    QVERIFY(sheet->text().empty());
    QCOMPARE(sheet->selectionLength(), std::size_t(0));
    commands->print();
    QCOMPARE(dialogs.messages, QStringList{QStringLiteral("你还没有出题,请先出题再打印")});
}

// An empty sheet is not printed: the user is asked to make problems first, and no print dialog
// opens. A print the user cancels, or that succeeds, says nothing; one the printer cannot carry
// out says so, and the window stays.
void SheetCommandsAloneTest::printSaysOnlyWhatStoppedIt_data() {
    QTest::addColumn<bool>("emptySheet");
    QTest::addColumn<bool>("confirmed");
    // The file the print dialog sends the job to.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("printDialogs");
    QTest::addColumn<QStringList>("messages");
    const QString pdf = QStringLiteral("sheet.pdf");
    QTest::newRow("empty sheet") << true << true << pdf << 0
                                 << QStringList{QStringLiteral("你还没有出题,请先出题再打印")};
    QTest::newRow("cancelled") << false << false << pdf << 1 << QStringList();
    QTest::newRow("printed") << false << true << pdf << 1 << QStringList();
    // A folder that does not exist, so the printer cannot begin the job.
    QTest::newRow("printer cannot begin") << false << true << QStringLiteral("gone/sheet.pdf") << 1
                                          << QStringList{QStringLiteral("打印失败")};
}

void SheetCommandsAloneTest::printSaysOnlyWhatStoppedIt() {
    QFETCH(bool, emptySheet);
    QFETCH(bool, confirmed);
    QFETCH(QString, file);
    QFETCH(int, printDialogs);
    QFETCH(QStringList, messages);
    if (emptySheet) {
        sheet->clear();
    }
    dialogs.printAnswer = confirmed;
    // Sends the job to a PDF in the temporary folder instead of to a printer; file is captured by
    // reference, which is safe only because print() calls this before the test returns.
    dialogs.beforePrintConfirmed = [this, &file](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder->filePath(file));
    };
    commands->print();
    QCOMPARE(dialogs.printDialogs, printDialogs);
    QCOMPARE(dialogs.messages, messages);
    QCOMPARE(closeCounter.closes, 0);
}

// The menu's handler runs inside the menu's own event handling; the window closes after.
void SheetCommandsAloneTest::exitClosesAfterTheCaller() {
    // The close is not done during exit() itself; QTRY_COMPARE runs the event loop until the
    // single close arrives.
    commands->exit();
    QCOMPARE(closeCounter.closes, 0);
    QTRY_COMPARE(closeCounter.closes, 1);
}

QTEST_MAIN(SheetCommandsAloneTest)
#include "sheet_commands_alone_test.moc"
