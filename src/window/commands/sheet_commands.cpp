// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/commands/sheet_commands.h"

#include <QSaveFile>
#include <QTimer>
#include <QWidget>

#include "sheet/sheet_text.h"
#include "window/dialogs/dialogs.h"
#include "window/platform/gbk_codec.h"
#include "window/printing/sheet_printer.h"
#include "window/sheet_view/sheet_clipboard.h"
#include "window/strings/ui_strings.h"

namespace zorvanta {

namespace {

// A selection of a single byte is not copied.
constexpr std::size_t shortestCopy = 2;

// Writes until every byte is written or the system refuses with a reason; a short write
// alone gives none.
bool writeAll(QSaveFile& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

SheetCommands::SheetCommands(SheetText& sheet, Dialogs& dialogs, QWidget& window,
                             std::unique_ptr<SheetPrinter> printer)
    : QObject(&window),
      sheet_(sheet),
      dialogs_(dialogs),
      window_(window),
      printer_(std::move(printer)) {}

SheetCommands::~SheetCommands() = default;

void SheetCommands::save() {
    const std::optional<QString> path = dialogs_.chooseSavePath(&window_, lastSavePath_);
    if (!path) {
        return;
    }
    lastSavePath_ = *path;
    // Written to a new file that replaces the old one only once every byte is on disk, and
    // unbuffered, so that a short write is seen here and not lost in a later flush.
    QSaveFile file(*path);
    const bool saved = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                       writeAll(file, sheet_.text()) && file.commit();
    if (!saved) {
        dialogs_.showMessage(uiStrings::saveFailed + QLatin1Char('\n') + file.errorString());
    }
}

void SheetCommands::copy() {
    if (sheet_.selectionLength() < shortestCopy) {
        dialogs_.showMessage(uiStrings::selectTextToCopy);
        return;
    }
    copySelection(sheet_);
}

void SheetCommands::selectAll() {
    sheet_.selectAll();
}

void SheetCommands::print() {
    if (sheet_.text().empty()) {
        dialogs_.showMessage(uiStrings::nothingToPrint);
        return;
    }
    if (!printer_->print(&window_, dialogs_, [this] { return decodeGbk(sheet_.text()); })) {
        dialogs_.showMessage(uiStrings::printFailed);
    }
}

void SheetCommands::clear() {
    sheet_.clear();
}

void SheetCommands::exit() {
    QTimer::singleShot(0, &window_, &QWidget::close);
}

}  // namespace zorvanta
