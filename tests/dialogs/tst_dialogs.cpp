#include <QTest>

class Testdialogs : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(Testdialogs)
#include "tst_dialogs.moc"
