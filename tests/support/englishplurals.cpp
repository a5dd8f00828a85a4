// Linked into every test program: the English texts' plural forms come from a catalogue, as in the
// program, so the tests read "1 more was left out" where the program shows it.
#include "platform/translations.h"

#include <QCoreApplication>
#include <QLocale>

namespace
{

void installEnglishPlurals()
{
    installTranslations(*QCoreApplication::instance(), QLocale(QLocale::C), QStringLiteral(TEST_CATALOGUES));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installEnglishPlurals)
