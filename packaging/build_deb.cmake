# Included by the package checks: builds the .deb into WORK_DIR with cpack and sets `debs` to it, or stops.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CPACK} -G DEB --config ${CPACK_CONFIG} -B ${WORK_DIR}
                RESULT_VARIABLE result OUTPUT_QUIET)
file(GLOB debs ${WORK_DIR}/*.deb)
list(LENGTH debs debCount)
if(NOT result EQUAL 0 OR NOT debCount EQUAL 1)
    file(REMOVE_RECURSE ${WORK_DIR})
    message(FATAL_ERROR "cpack made no single .deb (exit ${result}): ${debs}")
endif()
