#include "settings/gamestart.h"

#include "settings/gameinstall.h"

#include <QHash>
#include <QList>

namespace
{

// The engine compares signed chars with the space, so every byte above 127 separates words as a space
// does outside quotes.
bool separatesWords(char c)
{
    return c <= ' ';
}

bool startsAt(const QByteArray& text, qsizetype i, const char (&pair)[3])
{
    return i + 1 < text.size() && text[i] == pair[0] && text[i + 1] == pair[1];
}

bool is(const QByteArray& word, const char* command)
{
    return word.compare(command, Qt::CaseInsensitive) == 0;
}

// The engine loops for ever on a config that executes itself; the model stops well after any real
// config would have ended.
constexpr int MaxInsertions = 1000;
constexpr int MaxCommands = 1000000;

const QByteArray NameCvar("name");

// Where a stretch of the command buffer came from: a file (its lines counted in its text) or the value
// of a cvar run by vstr (its place is the vstr's).
struct Source {
    QString path;
    QByteArray text;
    int fixedLine = 0;
};

struct Segment {
    int source;
    qsizetype start;  // in the buffer
    qsizetype offset; // in the source's text
    qsizetype length;
};

struct Cvar {
    QByteArray value;
    QByteArray resetValue;
};

class StartRun
{
public:
    StartRun(QStringList folders, const ConfigFileReader& read) : folders_(std::move(folders)), read_(read) {}

    // Runs "exec file" on an empty buffer, as the engine runs each of its start configs.
    void execute(const QByteArray& file)
    {
        if (result_.endless)
            return;
        exec(file, -1);
        runBuffer();
    }

    void runText(const QByteArray& text, const QString& path)
    {
        insert(Source{path, cString(text), 0});
        runBuffer();
    }

    GameStart finish()
    {
        if (const auto name = cvars_.constFind(NameCvar); name != cvars_.cend())
            result_.name = name->value;
        return result_;
    }

private:
    static QByteArray cString(const QByteArray& bytes)
    {
        return bytes.left(qsizetype(qstrnlen(bytes.constData(), size_t(bytes.size()))));
    }

    ConfigPlace placeOf(qsizetype position) const
    {
        for (const Segment& segment : segments_) {
            if (position >= segment.start && position < segment.start + segment.length) {
                const Source& source = sources_[segment.source];
                if (source.fixedLine > 0)
                    return {source.path, source.fixedLine};
                const qsizetype offset = segment.offset + position - segment.start;
                return {source.path, int(QByteArrayView(source.text).first(offset).count('\n')) + 1};
            }
        }
        return {};
    }

    // The text goes in front of what waits in the buffer, with a line break after it; a text that does
    // not fit beside it is dropped whole.
    bool insert(Source source)
    {
        const qsizetype waiting = buffer_.size() - position_;
        if (source.text.size() + 1 + waiting > CommandBufferSize)
            return false;
        QList<Segment> segments;
        segments.append({int(sources_.size()), 0, 0, source.text.size() + 1});
        const qsizetype shift = source.text.size() + 1 - position_;
        for (const Segment& segment : segments_) {
            const qsizetype end = segment.start + segment.length;
            if (end <= position_)
                continue;
            const qsizetype cut = std::max<qsizetype>(0, position_ - segment.start);
            segments.append(
                {segment.source, segment.start + cut + shift, segment.offset + cut, segment.length - cut});
        }
        buffer_ = source.text + '\n' + buffer_.mid(position_);
        position_ = 0;
        segments_ = segments;
        sources_.append(std::move(source));
        return true;
    }

    std::optional<FileRead> find(const QByteArray& file, QString& path) const
    {
        // The engine refuses a path that climbs out of its folders.
        if (file.contains("..") || file.contains("::"))
            return std::nullopt;
        QByteArray relative = file;
        if (relative.startsWith('/') || relative.startsWith('\\'))
            relative.remove(0, 1);
        for (const QString& folder : folders_) {
            path = folder + QString::fromLatin1(relative);
            FileRead read = read_(path);
            if (read.status == FileRead::Read)
                return read;
        }
        return std::nullopt;
    }

    // `at` is the exec command's place in the buffer; -1 for the engine's own start.
    void exec(QByteArray file, qsizetype at)
    {
        // Without an extension the engine adds ".cfg".
        const qsizetype dot = file.lastIndexOf('.');
        if (dot < 0 || file.lastIndexOf('/') > dot)
            file += ".cfg";
        QString path;
        const auto found = find(file, path);
        if (!found)
            return;
        if (!countInsertion(at))
            return;
        result_.executed.append(path);
        if (!insert(Source{path, cString(found->bytes), 0}))
            result_.tooLarge.append(path);
    }

    bool countInsertion(qsizetype at)
    {
        if (++insertions_ <= MaxInsertions)
            return true;
        result_.endless = placeOf(at);
        return false;
    }

    void changeName(qsizetype at) { result_.lastChange = placeOf(at); }

    void set(const QByteArray& name, const QByteArray& value, qsizetype at)
    {
        const QByteArray key = name.toLower();
        auto cvar = cvars_.find(key);
        if (cvar == cvars_.end())
            cvars_.insert(key, {value, value});
        else
            cvar->value = value;
        if (key == NameCvar)
            changeName(at);
    }

    // `at` is where the command starts in the buffer; its place is looked up only where it counts.
    void run(const QByteArrayList& words, qsizetype at)
    {
        if (words.isEmpty())
            return;
        const QByteArray& command = words[0];
        if (is(command, "exec") || is(command, "execq")) {
            if (words.size() == 2)
                exec(words[1], at);
        } else if (is(command, "vstr")) {
            if (words.size() == 2 && countInsertion(at)) {
                const ConfigPlace place = placeOf(at);
                insert(Source{place.path, cvars_.value(words[1].toLower()).value, place.line});
            }
        } else if (is(command, "set") || is(command, "seta") || is(command, "sets") || is(command, "setu")) {
            // With only the cvar's name the command shows the value and sets nothing.
            if (words.size() >= 3)
                set(words[1], words.mid(2).join(' '), at);
        } else if (is(command, "unset")) {
            if (words.size() == 2 && cvars_.remove(words[1].toLower()) && is(words[1], NameCvar))
                changeName(at);
        } else if (is(command, "reset")) {
            const auto cvar = cvars_.constFind(words.value(1).toLower());
            if (words.size() == 2 && cvar != cvars_.cend())
                set(words[1], cvar->resetValue, at);
        } else if (is(command, "cvar_restart")) {
            // At start every cvar that a config made is the player's own, and a restart throws it out.
            const bool hadName = cvars_.contains(NameCvar);
            cvars_.clear();
            if (hadName)
                changeName(at);
        } else if (words.size() >= 2 && cvars_.contains(command.toLower())) {
            // A cvar's name used as a command sets it to the rest of the line.
            set(command, words.mid(1).join(' '), at);
        }
    }

    void runBuffer()
    {
        while (position_ < buffer_.size()) {
            if (++commands_ > MaxCommands) {
                result_.endless = placeOf(position_);
                break;
            }
            const qsizetype start = position_;
            const qsizetype end = std::min(commandEnd(buffer_, start), start + CommandLineLimit);
            const QByteArray line = buffer_.mid(start, end - start);
            position_ = std::min(end + 1, buffer_.size());
            run(commandWords(line), start);
            if (result_.endless)
                break;
        }
        buffer_.clear();
        position_ = 0;
        segments_.clear();
    }

    QStringList folders_;
    const ConfigFileReader& read_;
    QByteArray buffer_;
    qsizetype position_ = 0;
    QList<Segment> segments_;
    QList<Source> sources_;
    QHash<QByteArray, Cvar> cvars_;
    int insertions_ = 0;
    int commands_ = 0;
    GameStart result_;
};

} // namespace

qsizetype commandEnd(const QByteArray& text, qsizetype from)
{
    bool quoted = false;
    bool lineComment = false;
    bool blockComment = false;
    for (qsizetype i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        const bool inComment = lineComment || blockComment;
        if (!quoted && !inComment && startsAt(text, i, "//")) {
            lineComment = true;
        } else if (!quoted && !inComment && startsAt(text, i, "/*")) {
            blockComment = true;
        } else if (!quoted && blockComment && startsAt(text, i, "*/")) {
            return i + 1;
        } else if (!quoted && !inComment && c == ';') {
            return i;
        } else if (!blockComment && (c == '\n' || c == '\r')) {
            return i;
        }
    }
    return text.size();
}

QByteArrayList commandWords(const QByteArray& command)
{
    QByteArrayList words;
    qsizetype i = 0;
    while (true) {
        while (i < command.size() && separatesWords(command[i]))
            ++i;
        if (i == command.size() || startsAt(command, i, "//"))
            return words;
        if (startsAt(command, i, "/*")) {
            const qsizetype end = command.indexOf("*/", i + 2);
            if (end < 0)
                return words;
            i = end + 2;
            continue;
        }
        if (command[i] == '"') {
            const qsizetype end = command.indexOf('"', i + 1);
            words.append(command.mid(i + 1, (end < 0 ? command.size() : end) - i - 1));
            if (end < 0)
                return words;
            i = end + 1;
            continue;
        }
        const qsizetype start = i;
        while (i < command.size() && !separatesWords(command[i]) && command[i] != '"' &&
               !startsAt(command, i, "//") && !startsAt(command, i, "/*"))
            ++i;
        words.append(command.mid(start, i - start));
    }
}

QString GameStart::startName() const
{
    return name ? QString::fromLatin1(*name) : QStringLiteral("UnnamedPlayer");
}

FileRead readConfigFile(const QString& path)
{
    return readRegularFile(path);
}

QStringList configSearchPath(const GameInstall& install, const QString& mod)
{
    QStringList folders;
    if (!mod.isEmpty() && mod != install.baseFolder)
        folders.append(install.root + mod + u'/');
    folders.append(install.root + install.baseFolder + u'/');
    return folders;
}

GameStart gameStart(const GameInstall& install, const QString& mod, const ConfigFileReader& read)
{
    StartRun run(configSearchPath(install, mod), read);
    for (const char* file : {"default.cfg", "q3config.cfg", "autoexec.cfg"})
        run.execute(file);
    return run.finish();
}

GameStart runConfigText(const QByteArray& text, const QString& path)
{
    const ConfigFileReader none = [](const QString&) { return FileRead{FileRead::Missing, {}}; };
    StartRun run({}, none);
    run.runText(text, path);
    return run.finish();
}

QString shownConfigName(const GameInstall& install, const QString& path)
{
    const QString base = install.root + install.baseFolder + u'/';
    if (path.startsWith(base))
        return path.mid(base.size());
    if (!install.root.isEmpty() && path.startsWith(install.root))
        return path.mid(install.root.size());
    return path;
}
