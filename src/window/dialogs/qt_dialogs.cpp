// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "window/dialogs/dialogs.h"
#include "window/platform/save_dialog_kind.h"
#include "window/strings/control_names.h"
#include "window/strings/ui_strings.h"

namespace zorvanta {

namespace {

// The save dialog: the system's where the platform says so, Qt's own elsewhere. Either asks
// before replacing a file and adds ".txt" to a bare name. A path whose folder does not exist
// is not accepted: Qt's dialog says so here and stays open; the system's refuses it itself.
class SaveDialog : public QFileDialog {
  public:
    explicit SaveDialog(QWidget* owner) : QFileDialog(owner) {
        setObjectName(QString::fromUtf8(controls::saveDialog));
        setOption(QFileDialog::DontUseNativeDialog, !systemSaveDialog());
        setOption(QFileDialog::HideNameFilterDetails);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setNameFilter(uiStrings::saveFilter);
        setDefaultSuffix(uiStrings::saveSuffix);
    }

    void accept() override {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            const QDir folder = QFileInfo(files.first()).absoluteDir();
            if (!folder.exists()) {
                QMessageBox::warning(
                    this, windowTitle(),
                    uiStrings::folderMissing.arg(QDir::toNativeSeparators(folder.path())));
                return;
            }
        }
        QFileDialog::accept();
    }
};

// Where the first save dialog of a run opens: the user's documents folder, or the home folder
// where there is none, never the folder the program happened to be started from (on Windows
// the shortcut starts it among its own files).
QString firstSaveFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

}  // namespace

void QtDialogs::showMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, uiStrings::messageCaption, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

std::optional<QString> QtDialogs::chooseSavePath(QWidget* owner, const QString& lastPath) {
    SaveDialog dialog(owner);
    if (lastPath.isEmpty()) {
        dialog.setDirectory(firstSaveFolder());
    } else {
        // The system's dialog takes only the name from the path: it opens in its folder when
        // told the folder as well.
        dialog.setDirectory(QFileInfo(lastPath).absolutePath());
        dialog.selectFile(lastPath);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first();
}

bool QtDialogs::confirmPrint(QWidget* owner, QPrinter& printer) {
    QPrintDialog dialog(&printer, owner);
    // The program prints the whole sheet or a range of its pages; it has no selection and no
    // current page to offer.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace zorvanta
