# Read by cpack for each generator it runs.
# Without dpkg-shlibdeps CPack silently leaves out the Qt libraries, and the .deb would install but not start.
if(CPACK_GENERATOR STREQUAL "DEB")
    find_program(SHLIBDEPS_EXECUTABLE dpkg-shlibdeps)
    if(NOT SHLIBDEPS_EXECUTABLE)
        message(FATAL_ERROR "Making the .deb needs dpkg-shlibdeps (Debian package dpkg-dev).")
    endif()
endif()
