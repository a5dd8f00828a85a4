#include "picker/CBrowseDlg.h"

#include <QDir>
#include <QFileDialog>

QString pickedFolderPath(const QString& chosen)
{
    QString path = QDir::fromNativeSeparators(chosen);
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

QString CBrowseDlg::ShowBrowseDlg()
{
    return pickedFolderPath(
        QFileDialog::getExistingDirectory(parent_, prompt_, QString(), QFileDialog::ShowDirsOnly));
}
