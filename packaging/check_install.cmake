# Installs the build into a fresh DESTDIR (STAGE) and checks that a desktop finds everything it needs there.
# Run as: cmake -DBUILD_DIR=... -DSTAGE=... -DAPP_ID=... -P check_install.cmake
include(${CMAKE_CURRENT_LIST_DIR}/expected_files.cmake)
set(prefix ${STAGE}/usr)

file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(problems "")
foreach(file IN LISTS expectedFiles)
    if(NOT EXISTS ${prefix}/${file})
        string(APPEND problems "\n  missing: ${file}")
    endif()
endforeach()

# A PNG keeps its width and height in bytes 16 to 23 (the IHDR chunk); a hicolor size folder must hold
# icons of that size.
file(GLOB pngs ${prefix}/share/icons/hicolor/*/apps/*.png)
foreach(png IN LISTS pngs)
    get_filename_component(sizeFolder ${png} DIRECTORY)
    get_filename_component(sizeFolder ${sizeFolder} DIRECTORY)
    get_filename_component(sizeFolder ${sizeFolder} NAME)
    file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING ${header} 0 8 width)
    string(SUBSTRING ${header} 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT sizeFolder STREQUAL "${width}x${height}")
        string(APPEND problems "\n  ${sizeFolder} holds a ${width}x${height} icon")
    endif()
endforeach()

# The desktop file must start a program and show an icon that this install provides.
file(STRINGS ${prefix}/share/applications/${APP_ID}.desktop execLine REGEX "^Exec=")
file(STRINGS ${prefix}/share/applications/${APP_ID}.desktop iconLine REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${execLine}")
string(REGEX REPLACE "^Icon=" "" icon "${iconLine}")
if(NOT IS_ABSOLUTE "${program}")
    set(program ${prefix}/bin/${program})
endif()
if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}")
    string(APPEND problems "\n  Exec names ${program}, which is not installed")
endif()
if(NOT EXISTS ${prefix}/share/icons/hicolor/scalable/apps/${icon}.svg)
    string(APPEND problems "\n  Icon names '${icon}', which has no hicolor icon")
endif()

if(problems)
    message(FATAL_ERROR "The install in ${STAGE} is incomplete:${problems}")
endif()
