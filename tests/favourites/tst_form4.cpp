#include <QTest>

class Testform4 : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(Testform4)
#include "tst_form4.moc"
