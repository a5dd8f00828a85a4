#pragma once

#include <QString>

// Qt ends a program that can open no display with an abort and the advice to reinstall it. While one of
// these lives (around the construction of the application), that case is said instead in one line on
// standard error, which names DISPLAY and WAYLAND_DISPLAY, and the program exits with status 1. Qt's
// other messages meanwhile are held back and passed on when it goes.
class NoDisplayReport final
{
public:
    explicit NoDisplayReport(const QString& programName);
    ~NoDisplayReport();
    NoDisplayReport(const NoDisplayReport&) = delete;
    NoDisplayReport& operator=(const NoDisplayReport&) = delete;
};

// The line said when no display could be opened, for these values of DISPLAY and WAYLAND_DISPLAY
// (empty: not set).
[[nodiscard]] QString noDisplayLine(const QString& programName, const QString& display,
                                    const QString& waylandDisplay);
