// Qt's own Spanish texts for its stock dialogs (files, colours, printing,
// standard buttons), so the programs speak one language throughout.
#pragma once

class QString;
class QTranslator;

// Loads "qtbase_es" from the folder (empty: Qt's translations folder) and
// installs it on the application. Returns the translator, owned by the
// application (deleting it uninstalls it), or null when the file is missing:
// the program then runs with Qt's English texts.
QTranslator* InstalaTraduccionesQt(const QString& carpeta);
QTranslator* InstalaTraduccionesQt();

// The language of Qt's widgets: Spanish (Spain) by default, so that stock
// dialogs name kinds of file and write dates in Spanish, plus the Spanish
// texts above. The numbers the programs write themselves do not depend on
// it (they are formatted in the C locale), and keep the decimal point.
void InstalaIdiomaQt();

// Run before the QApplication exists: Qt reads the system locale from the
// environment as it starts, and its file dialogs write the files' dates in
// that locale, not the default one. Makes it Spanish for dates.
void PreparaIdiomaSistemaQt();
