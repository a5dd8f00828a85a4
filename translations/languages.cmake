# The languages that have a catalogue (translations/glintwork_<language>.ts); read by the build and by the
# install checks.
set(GLINTWORK_LANGUAGES de fr es pt_BR pl ru)
