#include "settings/gamestart.h"

#include "settings/gameinstall.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace
{

// The engine compares signed chars with the space, so every byte above 127 separates words as a space
// does outside quotes.
constexpr bool separatesWords(char c)
{
    return c <= ' ';
}

bool startsAt(QByteArrayView text, qsizetype i, const char (&pair)[3])
{
    return i + 1 < text.size() && text[i] == pair[0] && text[i + 1] == pair[1];
}

using Words = std::vector<QByteArrayView>;

enum class Command { Other, Exec, Vstr, Wait, Set, Toggle, Unset, Reset, CvarRestart };

// Which of the commands the model runs a word names, in any case. Every command goes through here: the
// name's length picks the few to compare with.
Command commandOf(QByteArrayView word)
{
    char name[12];
    if (word.size() > qsizetype(sizeof name))
        return Command::Other;
    for (qsizetype i = 0; i < word.size(); ++i)
        name[i] = word[i] >= 'A' && word[i] <= 'Z' ? char(word[i] | 0x20) : word[i];
    const auto named = [&]<size_t N>(const char(&known)[N]) { return std::memcmp(name, known, N - 1) == 0; };
    switch (word.size()) {
    case 3:
        return named("set") ? Command::Set : Command::Other;
    case 4:
        if (named("exec"))
            return Command::Exec;
        if (named("vstr"))
            return Command::Vstr;
        if (named("wait"))
            return Command::Wait;
        return named("seta") || named("sets") || named("setu") ? Command::Set : Command::Other;
    case 5:
        if (named("execq"))
            return Command::Exec;
        if (named("unset"))
            return Command::Unset;
        return named("reset") ? Command::Reset : Command::Other;
    case 6:
        return named("toggle") ? Command::Toggle : Command::Other;
    case 12:
        return named("cvar_restart") ? Command::CvarRestart : Command::Other;
    default:
        return Command::Other;
    }
}

bool is(QByteArrayView word, const QByteArray& other)
{
    return word.size() == other.size() && qstrnicmp(word.data(), other.constData(), size_t(word.size())) == 0;
}

// A name to look a cvar up by. Most names in configs are lower case already: those are read where they
// stand, not copied, and the result lives only as long as the word.
QByteArray lowered(QByteArrayView word)
{
    return std::any_of(word.cbegin(), word.cend(), [](char c) { return c >= 'A' && c <= 'Z'; })
               ? word.toByteArray().toLower()
               : QByteArray::fromRawData(word.data(), word.size());
}

// The words from `first` on, as one value of its own.
QByteArray joinedFrom(const Words& words, size_t first)
{
    QByteArray value = words[first].toByteArray();
    for (size_t i = first + 1; i < words.size(); ++i)
        value.append(' ').append(words[i]);
    return value;
}

// Where `pair` next starts in the text from `from` on; -1 when it does not.
qsizetype pairFrom(QByteArrayView text, qsizetype from, const char (&pair)[3])
{
    for (qsizetype i = from; i + 1 < text.size(); ++i) {
        if (startsAt(text, i, pair))
            return i;
    }
    return -1;
}

// The bytes that may end a plain word.
constexpr auto wordStops = [] {
    std::array<bool, 256> stops{};
    for (int c = 0; c < 256; ++c)
        stops[size_t(c)] = separatesWords(char(c)) || c == '"' || c == '/';
    return stops;
}();

// The words of the command, as views into it.
void splitWords(QByteArrayView command, Words& words)
{
    words.clear();
    qsizetype i = 0;
    while (true) {
        while (i < command.size() && separatesWords(command[i]))
            ++i;
        if (i == command.size() || startsAt(command, i, "//"))
            return;
        if (startsAt(command, i, "/*")) {
            const qsizetype end = pairFrom(command, i + 2, "*/");
            if (end < 0)
                return;
            i = end + 2;
            continue;
        }
        if (command[i] == '"') {
            const char* found = static_cast<const char*>(
                std::memchr(command.data() + i + 1, '"', size_t(command.size() - i - 1)));
            const qsizetype end = found ? found - command.data() : command.size();
            words.push_back(command.sliced(i + 1, end - i - 1));
            if (!found)
                return;
            i = end + 1;
            continue;
        }
        const qsizetype start = i;
        while (i < command.size() && !wordStops[uchar(command[i])])
            ++i;
        while (i < command.size() && !separatesWords(command[i]) && command[i] != '"' &&
               !startsAt(command, i, "//") && !startsAt(command, i, "/*")) {
            ++i;
            while (i < command.size() && !wordStops[uchar(command[i])])
                ++i;
        }
        words.push_back(command.sliced(start, i - start));
    }
}

QByteArray cString(const QByteArray& bytes)
{
    return bytes.left(qsizetype(qstrnlen(bytes.constData(), size_t(bytes.size()))));
}

// Line breaks before `offset`: CR LF, a lone CR and a lone LF each end a line, as editors count them.
int lineAt(const QByteArray& text, qsizetype offset)
{
    int line = 1;
    for (qsizetype i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\r' || (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')))
            ++line;
    }
    return line;
}

// Loops are known by their state or skipped to where the buffer overflows; one start runs well under
// 300,000 commands otherwise (a buffer full of one-byte lines, twice). Past this the engine too runs for
// minutes, and the model calls it endless.
constexpr qint64 MaxCommands = 500000;
// How many earlier insertions of the same text in the same state are compared with a new one. Each state
// has its own, so that loops that come back after any number of rounds (toggles between values) are known.
constexpr int RoundsCompared = 4;
// A loop whose rounds, left waiting, start it afresh runs at least twice as many rounds for each round
// that fits: from room for this many on, more than the engine runs in minutes.
constexpr qsizetype RestartedRounds = 20;
// How many states of such starts are kept: loops that toggle values start in turns of states.
constexpr qsizetype RestartStates = 16;

const QByteArray NameCvar("name");

// The bytes that the scan for the end of a command looks at.
constexpr auto scanStops = [] {
    std::array<bool, 256> stops{};
    for (const char c : {'"', '*', '/', ';', '\n', '\r'})
        stops[uchar(c)] = true;
    return stops;
}();

// Where a stretch of the command buffer came from: a file, or the value of a cvar run by vstr, whose
// place is the vstr's in its file.
struct Source {
    QString path;
    QByteArray text; // what goes into the buffer, without the line break the buffer adds
    int parent = -1; // for a vstr: the source and offset of the command
    qsizetype parentOffset = 0;
};

// A piece of the buffer: bytes [start, start + length) of the buffer are the source's from `offset` on.
// Or, for `rounds`, the rounds of a skipped loop not yet begun, one after another.
struct Segment {
    int source;
    qsizetype start;
    qsizetype offset;
    qsizetype length;
    quint64 id;
    int loop = -1; // the skipped loop whose rounds this text came from, itself or through an exec or vstr
    bool rounds = false;
};

struct Position {
    int source = -1;
    qsizetype offset = 0;

    friend bool operator==(const Position&, const Position&) = default;
};

struct Cvar {
    QByteArray value;
    QByteArray resetValue;
};

// The comment state of the engine's scan for the end of a command; it carries over from one command to
// the next while one run of the buffer lasts.
struct Comments {
    bool block = false;
    bool line = false;

    friend bool operator==(const Comments&, const Comments&) = default;
};

// What decides what a text put into the buffer does, besides what waits behind it.
struct RunState {
    quint64 cvars;
    Comments comments;
    qint64 breaks; // runs ended by wait so far

    friend bool operator==(const RunState&, const RunState&) = default;
};

// The state when a text was put into the buffer, to know a loop when the same text comes again.
struct Insertion {
    qsizetype waiting; // bytes behind it
    qsizetype depth;   // segments behind it
    quint64 frontId;   // the first of them, as it was then
    qsizetype frontStart;
    RunState state;
    qsizetype executed; // files executed so far
    qsizetype events;   // insertions so far
};

// A loop that grows the buffer, its rounds skipped: each round leaves `round` (pieces relative to the
// round's start, the front one last) in front of what waited behind its first insertion.
struct Loop {
    int source;
    Insertion first;
    QList<Segment> round;
    qsizetype growth;
    int outer;                 // the loop whose rounds this one's text came from
    qsizetype room;            // the bytes its rounds grow into once the loops around it have run theirs
    QList<RunState> restarted; // the states in which rounds left waiting started the loop again, latest last
};

quint64 cvarHash(const QByteArray& key, const Cvar& cvar)
{
    const size_t seed = qHash(key, 0x9e3779b9U);
    return quint64(qHash(cvar.value, seed)) * 31 + quint64(qHash(cvar.resetValue, seed ^ 0x5bd1e995U)) +
           quint64(seed);
}

class StartRun
{
public:
    StartRun(QStringList folders, const ConfigFileReader& read)
        : folders_(std::move(folders)), read_(read), buffer_(CommandBufferSize, '\0')
    {
    }

    // "exec file" run at once, in front of whatever waits, and then the buffer, as the engine runs each
    // of its start configs.
    void execute(const QByteArray& file)
    {
        if (stopped())
            return;
        origin_ = -1;
        exec(file, {});
        runBuffer();
    }

    void runText(const QByteArray& text, const QString& path)
    {
        origin_ = -1;
        insert(fileSource(path, cString(text)), {});
        finishBuffer();
    }

    GameStart finish()
    {
        finishBuffer();
        if (const auto name = cvars_.constFind(NameCvar); name != cvars_.cend())
            result_.name = name->value;
        result_.lastChange = placeOf(lastChange_);
        // A file that a loop executes once more than fits has run before: only one never run counts.
        for (qsizetype i = 0; i < notRun_.size(); ++i) {
            if (!run_.contains(notRun_[i])) {
                result_.tooLarge.append(notRun_[i]);
                result_.waitingBeside.append(notRunWaiting_[i]);
            }
        }
        if (endless_)
            result_.endless = placeOf(*endless_);
        return result_;
    }

    const QList<ConfigLookup>& lookups() const { return lookups_; }

private:
    bool stopped() const { return endless_.has_value(); }

    // What waits is run on the frames after the start, in its order: a wait there changes nothing but
    // the frame.
    void finishBuffer()
    {
        draining_ = true;
        wait_ = 0;
        runBuffer();
    }

    int fileSource(const QString& path, const QByteArray& text)
    {
        if (const auto known = files_.constFind(path); known != files_.cend() && known->second >= 0)
            return known->second;
        sources_.append({path, text});
        files_[path].second = int(sources_.size() - 1);
        return int(sources_.size() - 1);
    }

    // A vstr's text, placed where the vstr stands in its file.
    int valueSource(const QByteArray& text, Position at)
    {
        if (at.source >= 0 && sources_[at.source].parent >= 0)
            at = {sources_[at.source].parent, sources_[at.source].parentOffset};
        const QByteArray key =
            text + '\0' + QByteArray::number(at.source) + ':' + QByteArray::number(at.offset);
        if (const auto known = values_.constFind(key); known != values_.cend())
            return *known;
        sources_.append({at.source >= 0 ? sources_[at.source].path : QString(), text, at.source, at.offset});
        values_.insert(key, int(sources_.size() - 1));
        return int(sources_.size() - 1);
    }

    ConfigPlace placeOf(Position position) const
    {
        if (position.source < 0)
            return {};
        const Source& source = sources_[position.source];
        if (source.parent >= 0)
            return placeOf({source.parent, source.parentOffset});
        return {source.path, lineAt(source.text, position.offset)};
    }

    qsizetype waiting() const { return CommandBufferSize - start_; }

    // The text goes in front of what waits in the buffer, with a line break after it; a text that does
    // not fit beside it is dropped whole.
    bool insert(int sourceIndex, Position at)
    {
        ++inserts_;
        const Source& source = sources_[sourceIndex];
        const qsizetype length = source.text.size() + 1;
        if (!fits(source, length))
            return false;
        if (restartsLoop(sourceIndex)) {
            endless_ = at;
            return false;
        }
        if (!loopChecked(sourceIndex, length, at) || !fits(source, length))
            return false;
        rememberInsertion(sourceIndex, length);
        if (source.parent < 0)
            run_.insert(source.path);
        unclosedFrom_ = std::max(unclosedFrom_, start_);
        start_ -= length;
        std::copy(source.text.cbegin(), source.text.cend(), buffer_.begin() + start_);
        buffer_[start_ + length - 1] = '\n';
        segments_.append({sourceIndex, start_, 0, length, ++segmentIds_, origin_});
        return true;
    }

    RunState runState() const { return {cvarsHash_, comments_, breaks_}; }

    static quint64 stateKey(const RunState& state)
    {
        return state.cvars ^ (quint64(state.breaks) * 0x9e3779b97f4a7c15U) ^
               (state.comments.block ? 1U : 0U) ^ (state.comments.line ? 2U : 0U);
    }

    // A round of a skipped loop, left waiting, starts the loop again (itself or through other loops), and
    // once more in a state it started in before: every round still waiting will do the same, and each such
    // start grows the buffer again with rounds of its own, as far as the room they get (the configs never
    // end).
    bool restartsLoop(int sourceIndex)
    {
        for (int index = origin_; index >= 0; index = loops_[index].outer) {
            Loop& loop = loops_[index];
            if (loop.source != sourceIndex || loop.room < RestartedRounds * loop.growth ||
                !stillWaits(loop.first))
                continue;
            if (loop.restarted.contains(runState()))
                return true;
            loop.restarted.append(runState());
            if (loop.restarted.size() > RestartStates)
                loop.restarted.removeFirst();
            return false;
        }
        return false;
    }

    bool fits(const Source& source, qsizetype length)
    {
        if (length + waiting() <= CommandBufferSize)
            return true;
        if (source.parent < 0 && !notRun_.contains(source.path)) {
            notRun_.append(source.path);
            notRunWaiting_.append(length >= CommandBufferSize ? 0 : waiting());
        }
        return false;
    }

    void rememberInsertion(int sourceIndex, qsizetype length)
    {
        events_.append(length + waiting());
        Insertion now{waiting(),
                      segments_.size(),
                      segments_.isEmpty() ? 0 : segments_.last().id,
                      segments_.isEmpty() ? 0 : segments_.last().start,
                      runState(),
                      executedCount_,
                      events_.size() - 1};
        QList<Insertion>& rounds = insertions_[{sourceIndex, stateKey(now.state)}];
        rounds.append(now);
        if (rounds.size() > RoundsCompared)
            rounds.removeFirst();
    }

    // Whether what waited behind an earlier insertion still waits, untouched, behind everything since.
    bool stillWaits(const Insertion& earlier) const
    {
        if (earlier.depth == 0)
            return true;
        if (segments_.size() < earlier.depth)
            return false;
        const Segment& front = segments_[earlier.depth - 1];
        return front.id == earlier.frontId && front.start == earlier.frontStart;
    }

    // The same text goes in again with everything that decides what it does unchanged: what waits behind
    // it is the same (the configs never end) or the same with more in front of it (each round grows the
    // buffer by as much, until an insertion no longer fits: those rounds are skipped, not run). False
    // when the insertion is not to be made.
    bool loopChecked(int sourceIndex, qsizetype length, Position at)
    {
        const auto rounds = insertions_.constFind({sourceIndex, stateKey(runState())});
        if (rounds == insertions_.cend())
            return true;
        for (const Insertion& earlier : *rounds) {
            if (earlier.state != runState() || earlier.waiting > waiting() || !stillWaits(earlier))
                continue;
            const qsizetype growth = waiting() - earlier.waiting;
            if (growth == 0) {
                endless_ = at;
                return false;
            }
            qsizetype largest = length + earlier.waiting;
            for (qsizetype e = earlier.events; e < events_.size(); ++e)
                largest = std::max(largest, events_[e]);
            const qsizetype rounds = (CommandBufferSize - largest) / growth;
            const auto grown = segments_.cbegin() + earlier.depth;
            // Rounds skipped before are run one by one here: rare, and they never nest deep.
            if (rounds > 0 &&
                std::none_of(grown, segments_.cend(), [](const Segment& s) { return s.rounds; }))
                skipRounds(sourceIndex, earlier, growth, rounds);
            return true;
        }
        return true;
    }

    // What `rounds` more rounds leave: the growth of one round in front of what waits, that many times
    // more, and the files they execute. Every value they set is already set. The rounds are one entry,
    // taken apart one round at a time as the buffer reaches them.
    void skipRounds(int sourceIndex, const Insertion& earlier, qsizetype growth, qsizetype rounds)
    {
        const qsizetype top = start_;
        unclosedFrom_ = std::max(unclosedFrom_, start_);
        for (qsizetype r = 0; r < rounds; ++r) {
            std::copy(buffer_.cbegin() + start_, buffer_.cbegin() + start_ + growth,
                      buffer_.begin() + start_ - growth);
            start_ -= growth;
        }
        const int index = int(loops_.size());
        const qsizetype room = origin_ >= 0 ? loops_[origin_].room : CommandBufferSize - earlier.waiting;
        Loop loop{sourceIndex, earlier, segments_.mid(earlier.depth), growth, origin_, room, {}};
        for (Segment& piece : loop.round) {
            piece.start -= top;
            piece.loop = index;
        }
        loops_.append(std::move(loop));
        // The round about to begin is one of them: what it leaves is a round left waiting as well.
        origin_ = index;
        segments_.resize(earlier.depth);
        segments_.append({-1, start_, 0, growth * (rounds + 1), ++segmentIds_, index, true});
        unfold();

        const qsizetype files = executedCount_ - earlier.executed;
        if (files > 0) {
            QStringList& last = result_.executed.last().files;
            const QStringList round = last.mid(last.size() - files);
            last.resize(last.size() - files);
            if (last.isEmpty())
                result_.executed.removeLast();
            result_.executed.append({round, rounds + 1});
            executedCount_ += files * rounds;
        }
        // Only the state at the start of a round is known now; earlier insertions are no guide.
        insertions_.clear();
        events_.clear();
    }

    // The first of the skipped rounds at the front becomes pieces of its own.
    // A round that ran without putting anything into the buffer and left everything as it found it: the
    // rounds after it do the same, and are not run.
    void unfold()
    {
        const Segment rounds = segments_.takeLast();
        const Loop& loop = loops_[rounds.loop];
        const qsizetype first =
            rounds.start + std::max<qsizetype>(0, start_ - rounds.start) / loop.growth * loop.growth;
        const qsizetype end = rounds.start + rounds.length;
        const RoundRun now{rounds.loop, first, runState(), wait_, inserts_, commands_, lastChange_};
        if (start_ == first && roundRun_ && roundRun_->loop == now.loop &&
            roundRun_->start + loop.growth == first && roundRun_->same(now)) {
            commands_ += (commands_ - roundRun_->commands) * ((end - first) / loop.growth);
            start_ = end;
            roundRun_.reset();
            return;
        }
        roundRun_ = now;
        if (first + loop.growth < end)
            segments_.append(
                {-1, first + loop.growth, 0, end - first - loop.growth, ++segmentIds_, rounds.loop, true});
        for (Segment piece : loop.round) {
            piece.start += first;
            piece.id = ++segmentIds_;
            segments_.append(piece);
        }
    }

    void addExecuted(const QString& path)
    {
        if (result_.executed.isEmpty() || result_.executed.last().times != 1)
            result_.executed.append(ExecutedFiles{});
        result_.executed.last().files.append(path);
        ++executedCount_;
    }

    // A file is read once; the engine reads the same bytes each time.
    const FileRead& read(const QString& path)
    {
        auto known = files_.find(path);
        if (known == files_.end())
            known = files_.insert(path, {read_(path), -1});
        return known->first;
    }

    // The engine finds the same file for the same word each time: loops look it up once.
    void exec(QByteArrayView word, Position at)
    {
        auto found = execs_.constFind(QByteArray::fromRawData(word.data(), word.size()));
        if (found == execs_.cend()) {
            const QByteArray own = word.toByteArray();
            found = execs_.insert(own, execSource(own));
        }
        if (*found < 0)
            return;
        addExecuted(sources_[*found].path);
        insert(*found, at);
    }

    // The file that "exec <word>" runs, as a source; -1 for none.
    int execSource(const QByteArray& word)
    {
        const auto file = execFileName(word);
        if (!file)
            return -1;
        // What the engine found the first time is what a start depends on.
        const bool firstLookup = !looked_.contains(*file);
        if (firstLookup) {
            looked_.insert(*file);
            lookups_.append({*file, {}, {}});
        }
        for (const QString& folder : folders_) {
            const QString path = folder + QString::fromLatin1(*file);
            const FileRead& found = read(path);
            if (found.status != FileRead::Read)
                continue;
            if (firstLookup)
                lookups_.last() = {*file, path, found};
            QByteArray text = cString(found.bytes);
            // Past the limit without a NUL: too large, whatever else it holds.
            if (found.pastLimit && text.size() == found.bytes.size())
                text = QByteArray(CommandBufferSize, ' ');
            return fileSource(path, text);
        }
        return -1;
    }

    void setValue(const QByteArray& key, const QByteArray& value, const QByteArray& resetValue)
    {
        auto cvar = cvars_.find(key);
        if (cvar != cvars_.end())
            cvarsHash_ -= cvarHash(key, *cvar);
        else
            cvar = cvars_.insert(QByteArray(key.constData(), key.size()), {}); // the key may be a view
        *cvar = {value, resetValue};
        cvarsHash_ += cvarHash(key, *cvar);
    }

    void set(QByteArrayView name, const QByteArray& value, Position at)
    {
        const QByteArray key = lowered(name);
        const auto cvar = cvars_.constFind(key);
        setValue(key, value, cvar == cvars_.cend() ? value : cvar->resetValue);
        if (key == NameCvar)
            lastChange_ = at;
    }

    void remove(const QByteArray& key)
    {
        if (const auto cvar = cvars_.constFind(key); cvar != cvars_.cend()) {
            cvarsHash_ -= cvarHash(key, *cvar);
            cvars_.erase(cvar);
        }
    }

    // A value as a number, as C's atof reads its start.
    static double number(const QByteArray& value) { return std::strtod(value.constData(), nullptr); }

    void toggle(const Words& words, Position at)
    {
        const QByteArray current = cvars_.value(lowered(words[1])).value;
        if (words.size() == 2) {
            set(words[1], number(current) == 0 ? "1" : "0", at);
            return;
        }
        if (words.size() == 3)
            return;
        for (size_t i = 2; i + 1 < words.size(); ++i) {
            if (words[i] == current) {
                set(words[1], words[i + 1].toByteArray(), at);
                return;
            }
        }
        set(words[1], words[2].toByteArray(), at);
    }

    void run(const Words& words, Position at)
    {
        if (words.empty())
            return;
        const QByteArrayView command = words[0];
        switch (commandOf(command)) {
        case Command::Exec:
            if (words.size() == 2)
                exec(words[1], at);
            return;
        case Command::Vstr:
            // The value goes in with a line break of its own, and the buffer adds one more.
            if (words.size() == 2)
                insert(valueSource(cvars_.value(lowered(words[1])).value + '\n', at), at);
            return;
        case Command::Wait: {
            // atoi's reading; a negative count waits one frame.
            const int frames = words.size() == 2 ? std::atoi(words[1].toByteArray().constData()) : 1;
            wait_ = frames < 0 ? 1 : frames;
            return;
        }
        case Command::Set:
            // With only the cvar's name the command shows the value and sets nothing.
            if (words.size() >= 3)
                set(words[1], joinedFrom(words, 2), at);
            return;
        case Command::Toggle:
            if (words.size() >= 2)
                toggle(words, at);
            return;
        case Command::Unset:
            if (words.size() == 2 && cvars_.contains(lowered(words[1]))) {
                remove(lowered(words[1]));
                if (is(words[1], NameCvar))
                    lastChange_ = at;
            }
            return;
        case Command::Reset: {
            const auto cvar = cvars_.constFind(words.size() >= 2 ? lowered(words[1]) : QByteArray());
            if (words.size() == 2 && cvar != cvars_.cend())
                set(words[1], cvar->resetValue, at);
            return;
        }
        case Command::CvarRestart: {
            // At start every cvar that a config made is the player's own, and a restart throws it out.
            const bool hadName = cvars_.contains(NameCvar);
            cvars_.clear();
            cvarsHash_ = 0;
            if (hadName)
                lastChange_ = at;
            return;
        }
        case Command::Other:
            // A cvar's name used as a command sets it to the rest of the line.
            if (words.size() >= 2 && cvars_.contains(lowered(command)))
                set(command, joinedFrom(words, 1), at);
            return;
        }
    }

    // Where the engine's scan for the end of the command at the buffer's start stops, carrying the comment
    // state: at a line break outside a block comment, and outside quotes at ";" outside comments or at
    // the "*/" that closes a block comment (the stop is then at its "/"). Quotes are counted inside
    // comments too, and from nothing for each command.
    qsizetype scanEnd()
    {
        const char* text = buffer_.constData() + start_;
        const qsizetype size = waiting();
        // A block comment never closes in bytes without a "*/": the scan would run to the end again.
        if (comments_.block && start_ >= unclosedFrom_)
            return size;
        bool quoted = false;
        bool closer = false;
        for (qsizetype i = 0; i < size; ++i) {
            // Any other byte changes nothing here.
            while (i < size && !scanStops[uchar(text[i])])
                ++i;
            if (i == size)
                break;
            const char c = text[i];
            if (c == '"')
                quoted = !quoted;
            closer = closer || (c == '*' && i + 1 < size && text[i + 1] == '/');
            if (!quoted) {
                const bool pair = i + 1 < size;
                if (pair && !comments_.block && c == '/' && text[i + 1] == '/') {
                    comments_.line = true;
                } else if (pair && !comments_.line && c == '/' && text[i + 1] == '*') {
                    comments_.block = true;
                } else if (pair && comments_.block && c == '*' && text[i + 1] == '/') {
                    comments_.block = false;
                    return i + 1;
                }
                if (!comments_.line && !comments_.block && c == ';')
                    return i;
            }
            if (!comments_.block && (c == '\n' || c == '\r')) {
                comments_.line = false;
                return i;
            }
        }
        if (!closer)
            unclosedFrom_ = std::min(unclosedFrom_, start_);
        return size;
    }

    // The front command leaves the buffer before it runs; its separator goes with it.
    void consume(qsizetype length)
    {
        start_ = length >= waiting() ? CommandBufferSize : start_ + length + 1;
        while (!segments_.isEmpty()) {
            Segment& front = segments_.last();
            if (front.start + front.length <= start_) {
                segments_.removeLast();
            } else if (front.rounds) {
                unfold();
            } else {
                const qsizetype gone = std::max<qsizetype>(0, start_ - front.start);
                front.start += gone;
                front.offset += gone;
                front.length -= gone;
                return;
            }
        }
    }

    // One run of the buffer, as the engine runs it once a frame: until it is empty or a wait ends it.
    void runBuffer()
    {
        comments_ = {};
        while (start_ < CommandBufferSize && !stopped()) {
            if (wait_ > 0 && draining_) {
                wait_ = 0;
                comments_ = {};
            } else if (wait_ > 0) {
                --wait_;
                ++breaks_;
                return;
            }
            const Position at{segments_.last().source, segments_.last().offset};
            origin_ = segments_.last().loop;
            if (++commands_ > MaxCommands) {
                endless_ = at;
                return;
            }
            const qsizetype length = std::min(scanEnd(), CommandLineLimit);
            const char* text = buffer_.constData() + start_;
            // Most commands of a long config are blank lines: nothing to read in them.
            const bool blank = std::all_of(text, text + length, separatesWords);
            // The command is copied out before it runs and can put text over its bytes.
            if (!blank)
                std::memcpy(line_.data(), text, size_t(length));
            consume(length);
            if (!blank) {
                splitWords(QByteArrayView(line_.data(), length), words_);
                run(words_, at);
            }
        }
    }

    QStringList folders_;
    const ConfigFileReader& read_;
    // What waits is [start_, end): a text goes in at the front without moving what waits.
    QByteArray buffer_;
    // The command running, and its words: kept to spare an allocation per command.
    std::array<char, CommandLineLimit> line_;
    Words words_;
    qsizetype start_ = CommandBufferSize;
    qsizetype unclosedFrom_ = CommandBufferSize; // no "*/" in the bytes from here to the end
    QList<Segment> segments_;                    // the front one last
    quint64 segmentIds_ = 0;
    QList<Source> sources_;
    QHash<QString, std::pair<FileRead, int>> files_; // and the file's source, once it has gone in
    QHash<QByteArray, int> values_;
    QHash<QByteArray, Cvar> cvars_;
    quint64 cvarsHash_ = 0;
    Comments comments_;
    int wait_ = 0;
    bool draining_ = false;
    qint64 breaks_ = 0;
    qint64 commands_ = 0;
    QHash<std::pair<int, quint64>, QList<Insertion>> insertions_; // by source and state
    QList<Loop> loops_;
    // Where the last round taken apart began, and the state then.
    struct RoundRun {
        int loop;
        qsizetype start;
        RunState state;
        int wait;
        qint64 inserts;
        qint64 commands;
        Position lastChange;

        bool same(const RoundRun& other) const
        {
            return state == other.state && wait == other.wait && inserts == other.inserts &&
                   lastChange == other.lastChange;
        }
    };
    std::optional<RoundRun> roundRun_;
    qint64 inserts_ = 0; // texts that were to go into the buffer, whether they fit or not
    int origin_ = -1;    // the loop that the command running came from
    qsizetype executedCount_ = 0;
    QList<qsizetype> events_;
    Position lastChange_;
    QSet<QString> run_; // files that went into the buffer
    QStringList notRun_;
    QList<qsizetype> notRunWaiting_;
    std::optional<Position> endless_;
    GameStart result_;
    QSet<QByteArray> looked_;
    QHash<QByteArray, int> execs_; // the source each exec word runs
    QList<ConfigLookup> lookups_;
};

bool sameRead(const FileRead& one, const FileRead& other)
{
    return one.status == other.status && one.pastLimit == other.pastLimit && one.bytes == other.bytes;
}

} // namespace

std::optional<QByteArray> execFileName(const QByteArray& word)
{
    QByteArray file = word.left(ExecNameLimit);
    // Only "/" ends a folder here: a dot before a "\\" still counts as the extension's.
    const qsizetype dot = file.lastIndexOf('.');
    if (dot < 0 || file.lastIndexOf('/') > dot)
        file += QByteArrayLiteral(".cfg").left(ExecNameLimit - file.size());
    if (file.startsWith('/') || file.startsWith('\\'))
        file.remove(0, 1);
    if (file.contains("..") || file.contains("::"))
        return std::nullopt;
    file.replace('\\', '/');
    return file;
}

QByteArrayList commandWords(const QByteArray& command)
{
    Words views;
    splitWords(command, views);
    QByteArrayList words;
    for (QByteArrayView word : views)
        words.append(word.toByteArray());
    return words;
}

QString GameStart::startName() const
{
    return name ? QString::fromLatin1(*name) : QStringLiteral("UnnamedPlayer");
}

QStringList GameStart::executedInOrder() const
{
    QStringList files;
    for (const ExecutedFiles& run : executed) {
        for (qsizetype i = 0; i < run.times; ++i)
            files += run.files;
    }
    return files;
}

bool GameStart::executedFile(const QString& path) const
{
    return std::any_of(executed.cbegin(), executed.cend(),
                       [&](const ExecutedFiles& run) { return run.files.contains(path); });
}

FileRead readConfigFile(const QString& path)
{
    return readRegularFile(path, CommandBufferSize);
}

QStringList configSearchPath(const GameInstall& install, const QString& mod)
{
    QStringList folders;
    if (!mod.isEmpty() && mod != install.baseFolder)
        folders.append(install.root + mod + u'/');
    folders.append(install.root + install.baseFolder + u'/');
    return folders;
}

std::optional<GameStart> StartCache::find(const QStringList& folders, const ConfigFileReader& read) const
{
    QHash<QString, FileRead> reads;
    const auto readOnce = [&](const QString& path) -> const FileRead& {
        auto known = reads.find(path);
        if (known == reads.end())
            known = reads.insert(path, read(path));
        return *known;
    };
    for (const Entry& entry : entries_) {
        const bool same =
            std::all_of(entry.lookups.begin(), entry.lookups.end(), [&](const ConfigLookup& lookup) {
                for (const QString& folder : folders) {
                    const QString path = folder + QString::fromLatin1(lookup.file);
                    const FileRead& found = readOnce(path);
                    if (found.status == FileRead::Read)
                        return path == lookup.path && sameRead(found, lookup.read);
                }
                return lookup.path.isEmpty();
            });
        if (same)
            return entry.start;
    }
    return std::nullopt;
}

void StartCache::add(QList<ConfigLookup> lookups, const GameStart& start)
{
    entries_.append({std::move(lookups), start});
}

GameStart gameStart(const GameInstall& install, const QString& mod, const ConfigFileReader& read,
                    StartCache* cache)
{
    const QStringList folders = configSearchPath(install, mod);
    if (cache) {
        if (auto known = cache->find(folders, read))
            return *std::move(known);
    }
    StartRun run(folders, read);
    for (const char* file : {"default.cfg", "q3config.cfg", "autoexec.cfg"})
        run.execute(file);
    GameStart start = run.finish();
    if (cache)
        cache->add(run.lookups(), start);
    return start;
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
