// Every Qt GUI header includes this one first. The rules library finds this
// file ahead of Qt's, so a GUI include in a rules file stops the build here.
#error "The rules layer links QtCore only: no GUI header in a rules file"
