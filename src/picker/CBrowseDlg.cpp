/*
 * Shows the desktop's directory dialog, starting at the nearest folder that still exists, and
 * hands the chosen folder on in one form.
 */
#include "picker/CBrowseDlg.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString pickedFolderPath(const QString& chosen)
{
    QString path = QDir::fromNativeSeparators(chosen);
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

namespace
{

QString nearestExistingFolder(QString folder)
{
    // Climbs to parent folders until one exists; it stops with nothing when a folder is its own
    // parent.
    while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(pickedFolderPath(folder)).path();
        if (parent == folder)
            return QString();
        folder = parent;
    }
    return folder;
}

} // namespace

QString CBrowseDlg::ShowBrowseDlg()
{
    QFileDialog dialog(parent_, prompt_, nearestExistingFolder(startFolder_));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFilter(dialog.filter() | QDir::Hidden);
    // Cancel, or no selection, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return pickedFolderPath(dialog.selectedFiles().constFirst());
}

FolderPickerFactory desktopFolderPicker()
{
    return [] { return std::make_unique<CBrowseDlg>(); };
}
