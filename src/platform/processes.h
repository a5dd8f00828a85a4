#pragma once

#include <QString>
#include <QStringList>

class QUrl;

class ProcessStarter
{
public:
    virtual ~ProcessStarter() = default;
    // Starts a program with an argument list, without a shell, and does not wait for it. False when it
    // could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
    // The desktop's own way of opening an address; false when it failed.
    virtual bool openUrl(const QUrl& url) = 0;
};

class SystemProcessStarter final : public ProcessStarter
{
public:
    bool startDetached(const QString& program, const QStringList& arguments) override;
    bool openUrl(const QUrl& url) override;
};

// A program that this user runs now: the real name of its program file (on Linux the base name of
// /proc/<pid>/exe, never comm, which keeps only 15 bytes of it) and its command line's arguments.
struct RunningProgram {
    QString name;
    QStringList arguments;
};

class ProcessList
{
public:
    virtual ~ProcessList() = default;
    [[nodiscard]] virtual QList<RunningProgram> runningPrograms() const = 0;
};

class SystemProcessList final : public ProcessList
{
public:
    [[nodiscard]] QList<RunningProgram> runningPrograms() const override;
};

// Lets the calling thread yield the processor to the rest of the program (the window's thread) and to
// other programs whenever they want it: for work that only waits to be done.
void yieldToOtherThreads();
