# Builds the .deb into WORK_DIR with cpack and runs lintian on it; any error or warning fails, and the
# informational tags are shown.
# Run as: cmake -DCPACK=... -DLINTIAN=... -DCPACK_CONFIG=... -DWORK_DIR=... -P check_lintian.cmake
include(${CMAKE_CURRENT_LIST_DIR}/build_deb.cmake)

execute_process(COMMAND ${LINTIAN} --display-info --pedantic ${debs}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${WORK_DIR})
message("lintian exit ${result}\n${out}${err}")
# lintian also exits non-zero when it cannot run at all.
if(NOT result EQUAL 0 OR out MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian finds errors or warnings in the .deb")
endif()
