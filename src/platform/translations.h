#pragma once

class QCoreApplication;
class QLocale;
class QString;

// Installs the program's catalogue for the desktop's language, found in the first of folders that holds
// one, together with Qt's own (qtbase) catalogue. A C or English desktop, or a language without a
// catalogue, keeps the program's English texts. Returns whether a language's catalogue was installed.
// The English plural forms ("1 more was", "2 more were") are installed in every case, beneath it.
bool installTranslations(QCoreApplication& app, const QLocale& locale, const QString& folders);

// The folders where the program's catalogues lie: installed beside the program's share folder, or in the
// build tree beside the program.
[[nodiscard]] QString programCatalogueFolders();
