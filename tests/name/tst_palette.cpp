#include <QTest>

class Testpalette : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(Testpalette)
#include "tst_palette.moc"
