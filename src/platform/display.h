#pragma once

#include <QString>

// Qt ends a program that can open no display with an abort and the advice to reinstall it. While one of
// these lives (around the construction of the application), that case is said instead in one line on
// standard error, in the desktop's language, which names the display asked for (Qt's -display option,
// else DISPLAY) and WAYLAND_DISPLAY, and the program exits with status 1. Qt's other messages meanwhile
// are held back and passed on when it goes.
class NoDisplayReport final
{
public:
    // displayOption: the value of Qt's -display option, "" where it was not given.
    NoDisplayReport(const QString& programName, const QString& displayOption);
    ~NoDisplayReport();
    NoDisplayReport(const NoDisplayReport&) = delete;
    NoDisplayReport& operator=(const NoDisplayReport&) = delete;
};

// What the program was asked to open: the X11 display named by the -display option or else by DISPLAY,
// and WAYLAND_DISPLAY (empty: not given, not set).
struct DisplaysAsked {
    QString displayOption;
    QString display;
    QString waylandDisplay;
};

// The line said when no display could be opened, in the language of the installed catalogues.
[[nodiscard]] QString noDisplayLine(const QString& programName, const DisplaysAsked& asked);
