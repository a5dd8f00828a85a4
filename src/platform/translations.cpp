#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

namespace
{

const QString CatalogueName = QStringLiteral("glintwork");

} // namespace

bool installTranslations(QCoreApplication& app, const QLocale& locale, const QString& folders)
{
    // glibc's rule: a C locale means untranslated, whatever LANGUAGE asks for.
    if (locale.language() == QLocale::C)
        return false;
    auto* program = new QTranslator(&app);
    const QStringList candidates = folders.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    const bool found = std::any_of(candidates.begin(), candidates.end(), [&](const QString& folder) {
        return program->load(locale, CatalogueName, QStringLiteral("_"), folder);
    });
    if (!found) {
        delete program;
        return false;
    }
    QCoreApplication::installTranslator(program);
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

QString programCatalogueFolders()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return programFolder.absoluteFilePath(QStringLiteral("../share/glintwork/translations")) +
           QDir::listSeparator() + programFolder.absoluteFilePath(QStringLiteral("translations"));
}
