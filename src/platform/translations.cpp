/*
 * Installs translators onto the application in a fixed order: the English plural forms first, then
 * the program's catalogue for the locale, then Qt's qtbase catalogue. Each translator is parented
 * to the application and deleted at once when it does not load. Qt asks the translator installed
 * last first, so the language's catalogue is consulted before the English plurals.
 */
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

bool isEnglish(const QString& language)
{
    return QLocale(language).language() == QLocale::English;
}

} // namespace

bool installTranslations(QCoreApplication& app, const QLocale& locale, const QString& folders)
{
    // Folders are split by the platform's path-list separator, and empty entries are skipped.
    const QStringList candidates = folders.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    // The English texts' own plural forms, under the language's catalogue, which Qt asks first.
    auto* english = new QTranslator(&app);
    // any_of stops at the first folder whose catalogue loads, so earlier folders win.
    if (std::any_of(candidates.begin(), candidates.end(), [&](const QString& folder) {
            return english->load(CatalogueName + QStringLiteral("_en"), folder);
        }))
        QCoreApplication::installTranslator(english);
    else
        delete english;

    // glibc's rule: a C locale means untranslated, whatever LANGUAGE asks for.
    if (locale.language() == QLocale::C)
        return false;
    auto* program = new QTranslator(&app);
    const bool found = std::any_of(candidates.begin(), candidates.end(), [&](const QString& folder) {
        return program->load(locale, CatalogueName, QStringLiteral("_"), folder);
    });
    // A catalogue that turns out to be English counts as untranslated; the English plural forms
    // stay installed.
    if (!found || isEnglish(program->language())) {
        delete program;
        return false;
    }
    QCoreApplication::installTranslator(program);
    // qtbase comes from Qt's own translations folder; when it is missing, the program's catalogue
    // still counts as installed.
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
