# Validates the metainfo pedantically; the only issue allowed is the uppercase letter in the id, which
# its reverse-DNS name (the desktop file's name too) carries.
# Run as: cmake -DAPPSTREAMCLI=... -DMETAINFO=... -P check_appstream.cmake
execute_process(COMMAND ${APPSTREAMCLI} validate --pedantic --no-net ${METAINFO}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("appstreamcli exit ${result}\n${out}${err}")
string(REGEX MATCHALL "(^|\n)[EWIP]: [^\n]*" issues "${out}${err}")
set(problems "")
foreach(issue IN LISTS issues)
    if(NOT issue MATCHES "^\n?P: [^ ]+: cid-contains-uppercase-letter ")
        string(APPEND problems "${issue}")
    endif()
endforeach()
if(NOT result EQUAL 0 OR problems)
    message(FATAL_ERROR "The metainfo draws more than the id note (exit ${result}):${problems}")
endif()
