#include <QTest>

class Testsettingsstore : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(Testsettingsstore)
#include "tst_settingsstore.moc"
