#include <QTest>

class Testfavourites : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(Testfavourites)
#include "tst_favourites.moc"
