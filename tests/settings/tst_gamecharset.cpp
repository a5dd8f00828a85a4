/*
 * Tests finding the charset the game draws names with among .pk3 archives, and then using it.
 * Archives are written into temporary folders with writeArchive and tgaFile, and gameFolders and
 * gameArchives turn the folders into an ordered archive list. findGameCharset searches that list
 * and reports Found, NotFound, TooLarge, Unreadable or Stopped, together with the winning archive
 * and the loaded GameCharset. The loaded charset supplies tinted glyphs and names drawn over a
 * shadow, sized by glyphSizeFor and shadowOffset, while charsetByte maps a character to the byte a
 * server sends. Further checks confirm the archives are only read and that a CharsetArchiveCache
 * skips an archive whose name, size and time are unchanged.
 */
#include "settings/gamecharset.h"
#include "settings/gameinstall.h"
#include "support/gamefiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace
{

// A 32 x 32 charset (cells of 2 x 2): the glyph of byte b is white at its top left pixel with an alpha of
// its own (255 - b / 2), opaque grey at its bottom right, clear elsewhere.
QImage testCharset()
{
    // A 16 x 16 grid of 2-pixel cells: byte b sits at column b % 16 and row b / 16, e.g. 'A' (65)
    // at x 2, y 8.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int byte = 0; byte < 256; ++byte) {
        const int x = byte % 16 * 2, y = byte / 16 * 2;
        // The alpha runs from 255 for bytes 0 and 1 down to 128 for byte 255, so a glyph's alpha
        // shows which pair of cells it came from.
        image.setPixel(x, y, qRgba(255, 255, 255, 255 - byte / 2));
        // An opaque grey pixel, so tests can see that the tint multiplies each colour channel.
        image.setPixel(x + 1, y + 1, qRgba(128, 128, 128, 255));
    }
    return image;
}

// The game's own size, a dot in each cell.
QByteArray gameSizeCharset()
{
    // The game's 256 x 256 size with 16-pixel cells. Its TGA has no footer, and it is only used
    // cut short, so its ink matters only in length.
    QImage image(256, 256, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int byte = 0; byte < 256; ++byte)
        image.setPixel(byte % 16 * 16, byte / 16 * 16, qRgba(255, 255, 255, 255));
    return tgaFile(image, false);
}

QImage blankCharset()
{
    // A charset with no ink at all, which the search must report as Unreadable.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Allows 2 per channel.
bool near(const QColor& a, const QColor& b)
{
    // Premultiplied alpha rounds each channel.
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 &&
           qAbs(a.blue() - b.blue()) <= 2 && qAbs(a.alpha() - b.alpha()) <= 2;
}

// SHA-256 of the contents plus the modification time as text, so a change to either shows; an
// unreadable file gives an empty result.
QByteArray digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256) +
           file.fileTime(QFileDevice::FileModificationTime).toString().toUtf8();
}

} // namespace

class TestGameCharset : public QObject
{
    Q_OBJECT

private slots:
    void shouldFindTheCharsetTheEngineUses_data();
    void shouldFindTheCharsetTheEngineUses();
    void shouldSearchSystemFoldersBeforeTheRoot();
    void shouldBoundAndStopTheSearch();
    void shouldReadAnUnchangedArchiveOnce();
    void shouldGiveTheGlyphOfAByteTinted_data();
    void shouldGiveTheGlyphOfAByteTinted();
    void shouldDrawANameOverItsShadow_data();
    void shouldDrawANameOverItsShadow();
    void shouldSizeGlyphsToTheRow_data();
    void shouldSizeGlyphsToTheRow();
    void shouldDrawTheByteAServerSends_data();
    void shouldDrawTheByteAServerSends();
};

void TestGameCharset::shouldFindTheCharsetTheEngineUses_data()
{
    // Each archive as "folder/name=content": charset, footerless (a charset without the TGA 2.0
    // footer), other (an archive without it), upper (the member's name in capitals), junk (not a zip),
    // large (a member past the limit), broken (not a TGA), header (a 256 x 256 charset's header alone),
    // cut (the same cut at 1,000 bytes), blank (a charset without ink), fifo (a link to a FIFO), device
    // (a link to a device), file:NAME (the broken archive NAME of archives/). Folders are searched in
    // the order given.
    QTest::addColumn<QStringList>("archives");
    // The expected archive, relative to the temporary folder; empty when none is found.
    QTest::addColumn<QString>("winner");
    QTest::addColumn<CharsetResult>("result");
    QTest::newRow("one archive") << QStringList{"base/pak0.pk3=charset"} << "base/pak0.pk3"
                                 << CharsetResult::Found;
    QTest::newRow("the later archive wins")
        << QStringList{"base/pak0.pk3=charset", "base/pak6-patch088.pk3=charset"} << "base/pak6-patch088.pk3"
        << CharsetResult::Found;
    // Archives are ordered by name, so pak6.pk3 comes after pak0.pk3 whatever order they were
    // written in.
    QTest::newRow("by name, not as listed") << QStringList{"base/pak6.pk3=charset", "base/pak0.pk3=charset"}
                                            << "base/pak6.pk3" << CharsetResult::Found;
    // Compared by byte value, 'B' (66) comes before 'a' (97), so ordering by byte would let a.pk3
    // win; ignoring case puts B.pk3 last.
    QTest::newRow("name order ignores case")
        << QStringList{"base/a.pk3=charset", "base/B.pk3=charset"} << "base/B.pk3" << CharsetResult::Found;
    QTest::newRow("a later archive without it hides nothing")
        << QStringList{"base/pak0.pk3=charset", "base/pak9.pk3=other"} << "base/pak0.pk3"
        << CharsetResult::Found;
    // A later folder wins whatever the names, so home/aa.pk3 beats base/zz.pk3.
    QTest::newRow("the later folder wins")
        << QStringList{"base/zz.pk3=charset", "home/aa.pk3=charset"} << "home/aa.pk3" << CharsetResult::Found;
    QTest::newRow("member names ignore case") << QStringList{"base/pak0.pk3=charset", "base/pak1.pk3=upper"}
                                              << "base/pak1.pk3" << CharsetResult::Found;
    QTest::newRow("archive names ignore case")
        << QStringList{"base/pak0.pk3=charset", "base/PAK1.PK3=charset"} << "base/PAK1.PK3"
        << CharsetResult::Found;
    QTest::newRow("only .pk3 archives") << QStringList{"base/pak0.pk3=charset", "base/pak1.zip=charset"}
                                        << "base/pak0.pk3" << CharsetResult::Found;
    QTest::newRow("without the TGA footer")
        << QStringList{"base/pak0.pk3=footerless"} << "base/pak0.pk3" << CharsetResult::Found;
    QTest::newRow("an archive that is no zip is passed over")
        << QStringList{"base/pak0.pk3=charset", "base/pak9.pk3=junk"} << "base/pak0.pk3"
        << CharsetResult::Found;
    // The engine compares names in upper case: "_", "[", "`" come after the letters, a backslash before.
    QTest::newRow("engine order: underscore")
        << QStringList{"base/ab.pk3=charset", "base/a_.pk3=charset"} << "base/a_.pk3" << CharsetResult::Found;
    // In upper case, "AB" against "A[": '[' (0x5B) sorts after 'B' (0x42), so a[.pk3 is last and
    // wins.
    QTest::newRow("engine order: bracket")
        << QStringList{"base/a[.pk3=charset", "base/ab.pk3=charset"} << "base/a[.pk3" << CharsetResult::Found;
    // The backquote (0x60) has no upper case of its own and sorts after 'B', so a`.pk3 wins.
    QTest::newRow("engine order: backquote")
        << QStringList{"base/a`.pk3=charset", "base/AB.pk3=charset"} << "base/a`.pk3" << CharsetResult::Found;
    QTest::newRow("engine order: backslash") << QStringList{"base/ab.pk3=charset", "base/a\\.pk3=charset"}
                                             << "base/ab.pk3" << CharsetResult::Found;
    // What a cut download, a copy or a fuzzer leaves is passed over like an archive without the member.
    const QStringList broken{"bzip2-cut.pk3",   "bzip2-whole.pk3", "deflate-cut.pk3",
                             "deflate-crc.pk3", "stored-cut.pk3",  "lzma.pk3"};
    // Each broken archive is copied in as pak9.pk3 after a good pak0.pk3, which must still win.
    for (const QString& name : broken)
        QTest::addRow("passed over: %s", qPrintable(name))
            << QStringList{"base/pak0.pk3=charset", "base/pak9.pk3=file:" + name} << "base/pak0.pk3"
            << CharsetResult::Found;
    // Opening a FIFO for reading waits for a writer, so the search has to pass over this link
    // rather than wait on it.
    QTest::newRow("passed over: a link to a FIFO")
        << QStringList{"base/pak0.pk3=charset", "base/pak9.pk3=fifo"} << "base/pak0.pk3"
        << CharsetResult::Found;
    // /dev/zero never ends, so this link must be passed over as well.
    QTest::newRow("passed over: a link to a device")
        << QStringList{"base/pak0.pk3=charset", "base/pak9.pk3=device"} << "base/pak0.pk3"
        << CharsetResult::Found;
    // With no usable member anywhere, the result is NotFound and no archive is named.
    QTest::newRow("none") << QStringList{"base/pak0.pk3=other", "home/pak0.pk3=junk"} << QString()
                          << CharsetResult::NotFound;
    QTest::newRow("no folder") << QStringList{} << QString() << CharsetResult::NotFound;
    // The engine takes the last one even when it cannot use it; the view then draws as without one.
    QTest::newRow("the last is too large") << QStringList{"base/pak0.pk3=charset", "base/pak9.pk3=large"}
                                           << "base/pak9.pk3" << CharsetResult::TooLarge;
    QTest::newRow("the last is no TGA") << QStringList{"base/pak0.pk3=charset", "base/pak9.pk3=broken"}
                                        << "base/pak9.pk3" << CharsetResult::Unreadable;
    // A TGA header is 18 bytes, so this member has the header and no pixels.
    QTest::newRow("the last is a header alone")
        << QStringList{"base/pak0.pk3=charset", "base/pak9.pk3=header"} << "base/pak9.pk3"
        << CharsetResult::Unreadable;
    // Cut at 1,000 bytes, far short of the 256 x 256 pixels its header states.
    QTest::newRow("the last is cut short") << QStringList{"base/pak0.pk3=charset", "base/pak9.pk3=cut"}
                                           << "base/pak9.pk3" << CharsetResult::Unreadable;
    QTest::newRow("the last has no ink") << QStringList{"base/pak0.pk3=charset", "base/pak9.pk3=blank"}
                                         << "base/pak9.pk3" << CharsetResult::Unreadable;
}

void TestGameCharset::shouldFindTheCharsetTheEngineUses()
{
    QFETCH(QStringList, archives);
    QFETCH(QString, winner);
    QFETCH(CharsetResult, result);
    QTemporaryDir dir;
    // The member's path inside each archive.
    const QString member = QString::fromLatin1(CharsetMember);
    QStringList folders;
    for (const QString& archive : archives) {
        // The name is what comes before the first '='; the content is everything after it, so
        // "file:NAME" comes through whole.
        const QString name = archive.section(u'=', 0, 0);
        const QString content = archive.section(u'=', 1);
        const QString path = dir.filePath(name);
        const QString folder = QFileInfo(path).path();
        // Folders keep the order they first appear in, which is the search order.
        if (!folders.contains(folder))
            folders.append(folder);
        if (content == "charset")
            QVERIFY(writeArchive(path, member, tgaFile(testCharset(), true)));
        else if (content == "footerless")
            QVERIFY(writeArchive(path, member, tgaFile(testCharset(), false)));
        else if (content == "other")
            QVERIFY(writeArchive(path, "gfx/2d/other.tga", tgaFile(testCharset(), true)));
        else if (content == "upper")
            QVERIFY(writeArchive(path, member.toUpper(), tgaFile(testCharset(), true)));
        else if (content == "large")
            QVERIFY(writeArchive(path, member, QByteArray(MaxCharsetBytes + 1, '\0')));
        else if (content == "broken")
            QVERIFY(writeArchive(path, member, QByteArrayLiteral("not a picture")));
        else if (content == "header")
            QVERIFY(writeArchive(path, member, gameSizeCharset().left(18)));
        else if (content == "cut")
            QVERIFY(writeArchive(path, member, gameSizeCharset().left(1000)));
        else if (content == "blank")
            QVERIFY(writeArchive(path, member, tgaFile(blankCharset(), true)));
        else if (content == "fifo") {
            // The FIFO is made beside the archive's path, and the archive name becomes a link to
            // it.
            QVERIFY(mkfifo(QFile::encodeName(path + ".fifo").constData(), 0600) == 0);
            QVERIFY(QFile::link(path + ".fifo", path));
        } else if (content == "device")
            QVERIFY(QFile::link("/dev/zero", path));
        else if (content.startsWith("file:"))
            QVERIFY(QFile::copy(QStringLiteral(TEST_ARCHIVES "/") + content.mid(5), path));
        else {
            // The bytes start with a zip local-file signature, so the archive can only be rejected
            // by reading past them.
            QVERIFY(QDir().mkpath(folder));
            QFile junk(path);
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write("PK\x03\x04 but no zip at all");
        }
    }
    // Only regular files are hashed; NoSymLinks leaves out the FIFO and device links, so the
    // digest never opens them.
    QHash<QString, QByteArray> before;
    for (const QString& folder : folders)
        for (const QString& file : QDir(folder).entryList(QDir::Files | QDir::NoSymLinks))
            before.insert(folder + '/' + file, digest(folder + '/' + file));

    // gameArchives gives the archives of each folder in search order, and findGameCharset takes
    // the last usable one.
    const FoundCharset found = findGameCharset(gameArchives(folders));
    QCOMPARE(found.result, result);
    QCOMPARE(found.archive, winner.isEmpty() ? QString() : dir.filePath(winner));
    // The charset is loaded only on Found, even when TooLarge or Unreadable names a winning
    // archive.
    QCOMPARE(found.charset.isNull(), result != CharsetResult::Found);
    if (result == CharsetResult::Found) {
        QCOMPARE(found.charset.cellSize(), QSize(2, 2));
        // 'A' is byte 65, so its top-left alpha is 255 - 32 = 223, which shows the right cell was
        // taken from the loaded image.
        QCOMPARE(found.charset.glyph('A', Qt::white).pixelColor(0, 0).alpha(), 255 - 'A' / 2);
    }
    // Read, never written.
    for (auto file = before.cbegin(); file != before.cend(); ++file)
        QCOMPARE(digest(file.key()), file.value());
}

void TestGameCharset::shouldSearchSystemFoldersBeforeTheRoot()
{
    QTemporaryDir dir;
    // The root ends in a slash, so paths are built by appending folder names directly.
    const QString root = dir.filePath("home/.openarena/");
    QVERIFY(QDir().mkpath(root + "baseoa"));
    const GameInstall install = gameInstall(root);
    const QStringList system{dir.filePath("usr/lib/openarena/baseoa"),
                             dir.filePath("usr/share/games/openarena/baseoa")};
    // The system folders come first, in the order given, and the root's baseoa comes last.
    QCOMPARE(gameFolders(install, system), system + QStringList{root + "baseoa"});

    // The engine's base folder links each archive from the data folder: each counts once, and the
    // player's own archive comes after them.
    QVERIFY(writeArchive(system[1] + "/pak0.pk3", QString::fromLatin1(CharsetMember),
                         tgaFile(testCharset(), true)));
    QVERIFY(writeArchive(system[1] + "/pak6.pk3", QString::fromLatin1(CharsetMember),
                         tgaFile(testCharset(), true)));
    QVERIFY(QDir().mkpath(system[0]));
    // Links in the first system folder point at the archives in the second, as the comment above
    // describes.
    QVERIFY(QFile::link(system[1] + "/pak0.pk3", system[0] + "/pak0.pk3"));
    QVERIFY(QFile::link(system[1] + "/pak6.pk3", system[0] + "/pak6.pk3"));
    QVERIFY(writeArchive(root + "baseoa/mine.pk3", QString::fromLatin1(CharsetMember),
                         tgaFile(testCharset(), true)));
    const QStringList archives = gameArchives(gameFolders(install, system));
    // Each archive appears once: the second folder's pak0.pk3 and pak6.pk3 are left out as the
    // same files as the links, and mine.pk3 comes last.
    QCOMPARE(archives,
             (QStringList{system[0] + "/pak0.pk3", system[0] + "/pak6.pk3", root + "baseoa/mine.pk3"}));
    // The player's own archive is searched last, so it wins.
    QCOMPARE(findGameCharset(archives).archive, root + "baseoa/mine.pk3");

    // Debian's folders for each game.
    QVERIFY(systemGameFolders(Game::OpenArena).contains("/usr/share/games/openarena/baseoa"));
    QVERIFY(systemGameFolders(Game::OpenArena).contains("/usr/lib/openarena/baseoa"));
    QVERIFY(systemGameFolders(Game::Quake3).contains("/usr/lib/ioquake3/baseq3"));
}

void TestGameCharset::shouldBoundAndStopTheSearch()
{
    QTemporaryDir dir;
    const QString member = QString::fromLatin1(CharsetMember);
    QVERIFY(writeArchive(dir.filePath("pak0.pk3"), member, tgaFile(testCharset(), true)));
    QVERIFY(writeArchive(dir.filePath("pak9.pk3"), member, tgaFile(testCharset(), true)));
    const QStringList archives = gameArchives({dir.path()});
    // Both archives hold the charset; pak9.pk3 wins by name order.
    QCOMPARE(findGameCharset(archives).archive, dir.filePath("pak9.pk3"));

    // A member that takes longer than allowed is passed over like a missing one, and so is every one.
    QCOMPARE(findGameCharset(archives, {}, nullptr, {MaxCharsetBytes, 0}).result, CharsetResult::NotFound);
    // A member stated larger than allowed is the charset the engine takes, which the view cannot draw.
    const FoundCharset large = findGameCharset(archives, {}, nullptr, {100, 1000});
    // The last archive is reported even though its member is too large, as in the TooLarge data
    // row.
    QCOMPARE(large.result, CharsetResult::TooLarge);
    QCOMPARE(large.archive, dir.filePath("pak9.pk3"));

    // The stop is requested before the call, so the search must report Stopped.
    std::stop_source stop;
    stop.request_stop();
    QCOMPARE(findGameCharset(archives, stop.get_token()).result, CharsetResult::Stopped);
}

void TestGameCharset::shouldReadAnUnchangedArchiveOnce()
{
    QTemporaryDir dir;
    const QString member = QString::fromLatin1(CharsetMember);
    const QString path = dir.filePath("pak0.pk3");
    QVERIFY(writeArchive(path, member, tgaFile(testCharset(), true)));
    QVERIFY(writeArchive(dir.filePath("pak9.pk3"), "gfx/2d/other.tga", tgaFile(testCharset(), true)));
    // A time the file system keeps exactly.
    const QDateTime written = QDateTime::fromSecsSinceEpoch(1'700'000'000);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // A whole second that the file system keeps, so setting the same time again leaves the time
    // exactly as it was.
    QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();
    const QStringList archives = gameArchives({dir.path()});
    CharsetArchiveCache cache;
    // This first search reads pak0.pk3 and fills the cache.
    QCOMPARE(findGameCharset(archives, {}, &cache).result, CharsetResult::Found);

    // The same name, size and time: not read again, so what its bytes now say is not seen.
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Overwrites every byte with 'x' at the same size, then restores the time, so name, size and
    // time still match the cache.
    const QByteArray junk(int(file.size()), 'x');
    QCOMPARE(file.write(junk), junk.size());
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();
    const FoundCharset remembered = findGameCharset(archives, {}, &cache);
    QCOMPARE(remembered.result, CharsetResult::Found);
    QCOMPARE(remembered.archive, path);
    // The cached charset is still served, proof that the junk was not read.
    QCOMPARE(remembered.charset.cellSize(), QSize(2, 2));

    // Written since: read again.
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Only the time moves, by one second; the archive is read again, the junk holds no charset,
    // and pak9.pk3 never did, so nothing is found.
    QVERIFY(file.setFileTime(written.addSecs(1), QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(findGameCharset(archives, {}, &cache).result, CharsetResult::NotFound);
}

void TestGameCharset::shouldGiveTheGlyphOfAByteTinted_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("first cell, white") << 0 << QColor(Qt::white);
    QTest::newRow("A in red") << int('A') << QColor(255, 0, 0);
    QTest::newRow("o in the game's cyan") << int('o') << QColor(0, 255, 255);
    // Byte 255 is the last cell, at x 30, y 30, with alpha 255 - 127 = 128.
    QTest::newRow("last cell in grey") << 255 << QColor(100, 150, 200);
    QTest::newRow("a shadow") << int('G') << QColor(Qt::black);
}

void TestGameCharset::shouldGiveTheGlyphOfAByteTinted()
{
    QFETCH(int, byte);
    QFETCH(QColor, colour);
    const GameCharset charset(testCharset());
    const QImage glyph = charset.glyph(uchar(byte), colour);
    QCOMPARE(glyph.size(), QSize(2, 2));
    // Each channel times the colour's; the alpha stays the glyph's.
    QVERIFY(
        near(glyph.pixelColor(0, 0), QColor(colour.red(), colour.green(), colour.blue(), 255 - byte / 2)));
    // The grey 128 scales each channel, e.g. red (255, 0, 0) gives (128, 0, 0).
    QVERIFY(near(glyph.pixelColor(1, 1),
                 QColor(colour.red() * 128 / 255, colour.green() * 128 / 255, colour.blue() * 128 / 255)));
    // Tinting leaves clear pixels clear.
    QCOMPARE(glyph.pixelColor(1, 0).alpha(), 0);
    QCOMPARE(glyph.pixelColor(0, 1).alpha(), 0);
}

void TestGameCharset::shouldDrawANameOverItsShadow_data()
{
    QTest::addColumn<int>("glyphSize");
    QTest::addColumn<bool>("sharp");
    // 16 is 8 times the 2-pixel cell, 32 is 16 times, and 21 is no whole multiple.
    QTest::newRow("eight times the cell") << 16 << true;
    QTest::newRow("sixteen times the cell") << 32 << true;
    QTest::newRow("between") << 21 << false;
}

void TestGameCharset::shouldDrawANameOverItsShadow()
{
    QFETCH(int, glyphSize);
    QFETCH(bool, sharp);
    // Byte 0: opaque white at the top left of its cell, opaque grey at the bottom right.
    const GameCharset charset(testCharset());
    // Two glyphs of byte 0; the numbers pick the game's colours, red then yellow, as the checks
    // below expect.
    const QList<DrawnCharacter> name{{QString(QChar(0)), 1}, {QString(QChar(0)), 3}};
    const QImage drawn = charset.drawName(name, glyphSize);
    // Following the rule checked next: 16 gives 2, 32 gives 4, and 21 gives round(2.625) = 3.
    const int shadow = shadowOffset(glyphSize);
    // OpenArena's scoreboard draws its 16-pixel letters over a black copy 2 pixels right and down.
    QCOMPARE(shadow, std::max(1, qRound(glyphSize / 8.0)));
    // Two glyphs side by side plus the shadow's offset, e.g. 34 x 18 at a glyph size of 16.
    QCOMPARE(drawn.size(), QSize(2 * glyphSize + shadow, glyphSize + shadow));
    // Lies in the bottom-right quarter, where the grey pixel is scaled.
    const int inner = glyphSize - 2;
    // The grey quarter tinted with the game's red, then its yellow; the second glyph over the first's
    // shadow.
    QVERIFY(near(drawn.pixelColor(inner, inner), QColor(128, 0, 0)));
    QVERIFY(near(drawn.pixelColor(glyphSize + inner, inner), QColor(128, 128, 0)));
    // Inside the second glyph's top-left quarter, drawn over the first glyph's shadow.
    QVERIFY(near(drawn.pixelColor(glyphSize + 1, 1), QColor(255, 255, 0)));
    // Below and right of the last glyph, only its black shadow.
    QVERIFY(near(drawn.pixelColor(2 * glyphSize + shadow - 1, glyphSize + shadow - 1), QColor(Qt::black)));
    if (sharp) {
        // A whole multiple repeats each pixel: the quarters meet exactly in the middle.
        const int half = glyphSize / 2;
        // At half, the grey quarter begins; the pixel just before it is still the full red of the
        // top-left quarter.
        QCOMPARE(drawn.pixelColor(half, half), QColor(128, 0, 0));
        QCOMPARE(drawn.pixelColor(half - 1, half - 1), QColor(255, 0, 0));
        // The shadow starts `shadow` pixels down, so the top-right corner stays clear.
        QCOMPARE(drawn.pixelColor(2 * glyphSize - 1, 0).alpha(), 0);
        // The shadow starts `shadow` pixels right, so the bottom-left corner stays clear.
        QCOMPARE(drawn.pixelColor(0, glyphSize + shadow - 1).alpha(), 0);
    }
    // Both an empty name and a default-built charset with no image draw nothing.
    QVERIFY(charset.drawName({}, glyphSize).isNull());
    QVERIFY(GameCharset().drawName(name, glyphSize).isNull());
}

void TestGameCharset::shouldSizeGlyphsToTheRow_data()
{
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("glyphSize");
    // 16 plus a shadow of 2 fills the 18-pixel row exactly.
    QTest::newRow("the game's cell at scale 1") << QSize(16, 16) << 18 << 16;
    // 32 would need 36 pixels, so the size stays at 16.
    QTest::newRow("a little more room") << QSize(16, 16) << 22 << 16;
    // 24 plus a shadow of 3 is 27, and 24 is no whole multiple of 16.
    QTest::newRow("scale 1.5: smooth") << QSize(16, 16) << 27 << 24;
    QTest::newRow("scale 2: twice the cell") << QSize(16, 16) << 36 << 32;
    QTest::newRow("less than a cell: smooth") << QSize(16, 16) << 10 << 8;
    // 32 plus 4 is 36, half of the 64-pixel cell.
    QTest::newRow("a finer charset: smooth") << QSize(64, 64) << 36 << 32;
    // 64 plus 8 fills the 72-pixel row at the cell's own size.
    QTest::newRow("a finer charset at a large scale") << QSize(64, 64) << 72 << 64;
    QTest::newRow("no room") << QSize(16, 16) << 0 << 0;
}

void TestGameCharset::shouldSizeGlyphsToTheRow()
{
    QFETCH(QSize, cell);
    QFETCH(int, row);
    QFETCH(int, glyphSize);
    QCOMPARE(glyphSizeFor(cell, row), glyphSize);
    // Each non-zero size must leave room for its shadow within the row.
    if (glyphSize > 0)
        QVERIFY(glyphSize + shadowOffset(glyphSize) <= row);
}

void TestGameCharset::shouldDrawTheByteAServerSends_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("byte");
    QTest::newRow("letter") << "G" << int('G');
    QTest::newRow("space") << " " << int(' ');
    // é is U+00E9, so its byte is 0xE9.
    QTest::newRow("Latin-1") << QString::fromUtf8("é") << 0xE9;
    QTest::newRow("beyond Latin-1") << QString::fromUtf8("€") << int('.');
    // The emoji is two UTF-16 units in a QString, yet it still becomes a single '.'.
    QTest::newRow("beyond 16 bits") << QString::fromUtf8("😀") << int('.');
}

void TestGameCharset::shouldDrawTheByteAServerSends()
{
    QFETCH(QString, character);
    QFETCH(int, byte);
    QCOMPARE(int(charsetByte(character)), byte);
}

QTEST_GUILESS_MAIN(TestGameCharset)
#include "tst_gamecharset.moc"
