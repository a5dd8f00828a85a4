# What a desktop needs from an install, relative to the prefix; shared by the install and .deb checks.
set(expectedFiles
    bin/glintwork
    ${MODULES_DIR}/glintwork_archives.so
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/icons/hicolor/32x32/apps/${APP_ID}.png
    share/icons/hicolor/48x48/apps/${APP_ID}.png
    share/icons/hicolor/64x64/apps/${APP_ID}.png
    share/icons/hicolor/128x128/apps/${APP_ID}.png
    share/doc/glintwork/copyright
    share/doc/glintwork/changelog.gz
    share/man/man1/glintwork.1.gz
)
include(${CMAKE_CURRENT_LIST_DIR}/../translations/languages.cmake)
foreach(language IN LISTS GLINTWORK_LANGUAGES ITEMS en)
    list(APPEND expectedFiles share/glintwork/translations/glintwork_${language}.qm)
endforeach()
