#include <QTest>

class Testconfigwriter : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(Testconfigwriter)
#include "tst_configwriter.moc"
