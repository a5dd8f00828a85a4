#include <QTest>

class Testcomposer : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(Testcomposer)
#include "tst_composer.moc"
