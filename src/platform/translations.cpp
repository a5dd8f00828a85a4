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
    return language == u"en" || language.startsWith(u"en-") || language.startsWith(u"en_");
}

} // namespace

bool installTranslations(QCoreApplication& app, const QLocale& locale, const QString& folders)
{
    // glibc's rule: a C locale means untranslated, whatever LANGUAGE asks for. English is the program's own
    // language: a desktop that puts it first has nothing to look for, and keeps English even where it lists
    // another language after it.
    if (locale.language() == QLocale::C || isEnglish(locale.uiLanguages().value(0)))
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
