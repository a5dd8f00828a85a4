#include <QTest>

class Testgameroot : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(Testgameroot)
#include "tst_gameroot.moc"
