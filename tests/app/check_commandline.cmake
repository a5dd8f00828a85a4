# Runs the real program with --version, --help and an unknown option, and checks what each prints and
# returns. Meant to run without a display, which none of them may need.
# Run as: cmake -DPROGRAM=... -DVERSION=... -P check_commandline.cmake
set(problems "")
foreach(variable DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM)
    if(DEFINED ENV{${variable}})
        string(APPEND problems "\n  ${variable} is set; this check runs without a display")
    endif()
endforeach()

# OUTPUT_TO, when set, is where standard output goes instead (such as /dev/full).
function(check arguments expectedExit outPattern errPattern)
    if(OUTPUT_TO)
        execute_process(COMMAND ${PROGRAM} ${arguments} RESULT_VARIABLE exitCode
                        OUTPUT_FILE ${OUTPUT_TO} ERROR_VARIABLE err TIMEOUT 20)
        set(out "")
    else()
        execute_process(COMMAND ${PROGRAM} ${arguments} RESULT_VARIABLE exitCode
                        OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
    endif()
    message("glintwork ${arguments}: exit ${exitCode}\n--- stdout\n${out}--- stderr\n${err}")
    if(NOT exitCode STREQUAL expectedExit)
        string(APPEND problems "\n  '${arguments}' exited with ${exitCode}, not ${expectedExit}")
    endif()
    if(NOT out MATCHES "${outPattern}")
        string(APPEND problems "\n  '${arguments}' printed on stdout what does not match '${outPattern}'")
    endif()
    if(NOT err MATCHES "${errPattern}")
        string(APPEND problems "\n  '${arguments}' printed on stderr what does not match '${errPattern}'")
    endif()
    set(problems "${problems}" PARENT_SCOPE)
endfunction()

string(REPLACE "." "\\." version "${VERSION}")
check(--version 0 "^glintwork ${version}\n" "^$")
check(--help 0 "^Usage: glintwork \\[OPTION\\]\n.*--version" "^$")
check(--no-such-option 2 "^$" "^glintwork: unrecognized option '--no-such-option'\nUsage: glintwork ")
check(-hv 2 "^$" "^glintwork: unrecognized option '-hv'\n")
# Without a display the window cannot open: one line that says so, and status 1.
check("" 1 "^$" "^glintwork: no X11 or Wayland display could be opened \\(DISPLAY is not set, WAYLAND_DISPLAY is not set\\)\n$")
# Qt's -display option names the display that was tried, whatever DISPLAY says.
check("-display;:77" 1 "^$" "^glintwork: no X11 or Wayland display could be opened \\(-display :77, WAYLAND_DISPLAY is not set\\)\n$")
if(EXISTS /dev/full)
    set(OUTPUT_TO /dev/full)
    check(--help 1 "^$" "^glintwork: write error: No space left on device\n$")
    check(--version 1 "^$" "^glintwork: write error: No space left on device\n$")
    unset(OUTPUT_TO)
endif()

# The desktop's language: German where it comes first, and English, the program's own, where the desktop
# puts English first, even with German after it. Checked where the catalogues are built.
get_filename_component(programFolder "${PROGRAM}" DIRECTORY)
if(EXISTS "${programFolder}/translations/glintwork_de.qm")
    set(ENV{LC_ALL} "")
    set(ENV{LC_MESSAGES} "")
    set(ENV{LANG} "de_DE.UTF-8")
    set(ENV{LANGUAGE} "de")
    check(--help 0 "^Aufruf: glintwork \\[OPTION\\]\n" "^$")
    # Told before the display is open, in the same language.
    check("" 1 "^$" "^glintwork: Es konnte keine X11- oder Wayland-Anzeige geöffnet werden \\(DISPLAY ist nicht gesetzt, WAYLAND_DISPLAY ist nicht gesetzt\\)\n$")
    check("-display;:77" 1 "^$" "^glintwork: Es konnte keine X11- oder Wayland-Anzeige geöffnet werden \\(-display :77, WAYLAND_DISPLAY ist nicht gesetzt\\)\n$")
    set(ENV{LANGUAGE} "en:de")
    check(--help 0 "^Usage: glintwork \\[OPTION\\]\n" "^$")
    set(ENV{LANG} "en_GB.UTF-8")
    set(ENV{LANGUAGE} "")
    check(--help 0 "^Usage: glintwork \\[OPTION\\]\n" "^$")
endif()

if(problems)
    message(FATAL_ERROR "The command line is wrong:${problems}")
endif()
