// Every Qt Widgets header includes this one first. The rules library finds
// this file ahead of Qt's, so a widget include in a rules file stops the
// build here.
#error "The rules layer links QtCore only: no widget header in a rules file"
