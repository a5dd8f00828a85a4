# Builds the .deb into WORK_DIR with cpack and checks its control fields and file list with dpkg-deb.
# Run as: cmake -DCPACK=... -DDPKG_DEB=... -DCPACK_CONFIG=... -DWORK_DIR=... -DVERSION=... -DAPP_ID=...
#                -P check_deb.cmake
include(${CMAKE_CURRENT_LIST_DIR}/expected_files.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/build_deb.cmake)

execute_process(COMMAND ${DPKG_DEB} --field ${debs} OUTPUT_VARIABLE control)
execute_process(COMMAND ${DPKG_DEB} --contents ${debs} OUTPUT_VARIABLE contents)
file(REMOVE_RECURSE ${WORK_DIR})
message("${control}${contents}")

set(problems "")
foreach(field "Package: glintwork" "Version: ${VERSION}" "Section: utils" "Maintainer: [^\n]+@"
              "Description: [^\n]+\n [^\n]+"
              # From dpkg-shlibdeps: without these the package would install but not start.
              "Depends: [^\n]*libqt6widgets6" "Depends: [^\n]*libc6" "Depends: [^\n]*qt6-qpa-plugins"
              "Depends: [^\n]*libquazip1-qt6"
              "Recommends: [^\n]*qt6-wayland" "Recommends: [^\n]*qt6-translations-l10n"
              "Recommends: [^\n]*qt6-image-formats-plugins")
    if(NOT control MATCHES "(^|\n)${field}")
        string(REPLACE "\n" "\\n" shown "${field}")
        string(APPEND problems "\n  control does not match '${shown}'")
    endif()
endforeach()

foreach(file IN LISTS expectedFiles)
    if(NOT contents MATCHES " \\./usr/${file}\n")
        string(APPEND problems "\n  missing: /usr/${file}")
    endif()
endforeach()
# Everything belongs under /usr and outside /usr/local, which dpkg leaves to the machine's owner.
string(REGEX MATCHALL " \\./[^\n]*" paths "${contents}")
foreach(path IN LISTS paths)
    if(NOT path MATCHES "^ \\./(usr/.*)?$" OR path MATCHES "^ \\./usr/local/")
        string(APPEND problems "\n  misplaced:${path}")
    endif()
endforeach()

if(problems)
    message(FATAL_ERROR "The .deb is wrong:${problems}")
endif()
