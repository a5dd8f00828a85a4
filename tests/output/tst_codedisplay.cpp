#include <QTest>

class Testcodedisplay : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(Testcodedisplay)
#include "tst_codedisplay.moc"
