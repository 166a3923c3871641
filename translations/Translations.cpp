// SPDX-License-Identifier: MIT
#include "translations/Translations.h"

#include "translations/MessageLanguages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace tonvex {

QString InstallTranslations(const QString& folder) {
    // Alive as long as the program: an application object only keeps pointers to them.
    static QTranslator ours;
    static QTranslator qts;
    QCoreApplication::removeTranslator(&ours);
    QCoreApplication::removeTranslator(&qts);
    for (const std::string& name : MessageLanguages()) {
        const QString language = QString::fromStdString(name);
        // The file itself: load() would also take tonvex_de.qm for tonvex_de_DE. It checks the
        // file's form and leaves the translator empty when it is not a catalogue.
        const QString file = folder + QStringLiteral("/tonvex_") + language + QStringLiteral(".qm");
        if (!QFileInfo::exists(file) || !ours.load(file) || ours.isEmpty()) {
            continue;
        }
        QCoreApplication::installTranslator(&ours);
        // Qt's own texts (its command-line parser's, its accessibility action names).
        if (qts.load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&qts);
        }
        return language;
    }
    return {};
}

}  // namespace tonvex
