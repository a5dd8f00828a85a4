#include "output/configreader.h"

#include "output/configcases.h"
#include "platform/messages.h"

#include <QTest>

class TestConfigReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheNameAsTheEngineDoes_data();
    void readsTheNameAsTheEngineDoes();
    void leftOutMessages_data();
    void leftOutMessages();
};

void TestConfigReader::readsTheNameAsTheEngineDoes_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("value");
    for (const ConfigNameCase& row : configNameCases())
        QTest::newRow(row.name) << row.config << row.value.has_value()
                                << QString::fromLatin1(row.value.value_or(QByteArray()));
}

void TestConfigReader::readsTheNameAsTheEngineDoes()
{
    QFETCH(QByteArray, config);
    QFETCH(bool, named);
    QFETCH(QString, value);
    const std::optional<QString> name = nameInConfig(config);
    QCOMPARE(name.has_value(), named);
    if (named)
        QCOMPARE(*name, value);
}

void TestConfigReader::leftOutMessages_data()
{
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("leftOut");
    QTest::addColumn<QString>("text");
    QTest::newRow("many") << 16 << 4 << "Only the first 16 characters fit in the name; 4 more were left out.";
    QTest::newRow("one of each") << 1 << 1
                                 << "Only the first character fits in the name; 1 more was left out.";
}

void TestConfigReader::leftOutMessages()
{
    QFETCH(int, kept);
    QFETCH(int, leftOut);
    QFETCH(QString, text);
    const Message message = leftOutMessage(QStringLiteral("Paste"), kept, leftOut);
    QCOMPARE(message.text, text);
    QCOMPARE(message.title, QStringLiteral("Paste"));
    QCOMPARE(message.icon, MessageIcon::Information);
}

QTEST_GUILESS_MAIN(TestConfigReader)
#include "tst_configreader.moc"
