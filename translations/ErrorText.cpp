// SPDX-License-Identifier: MIT
#include "translations/ErrorText.h"

#include "core/RuntimeError.h"

#include <QCoreApplication>

namespace tonvex {
namespace {

// The descriptions RuntimeError::StandardDescription gives, for the catalogues.
[[maybe_unused]] constexpr const char* kStandardDescriptions[] = {
    QT_TRANSLATE_NOOP("RuntimeError", "Overflow"),
    QT_TRANSLATE_NOOP("RuntimeError", "Division by zero"),
    QT_TRANSLATE_NOOP("RuntimeError", "Invalid property value"),
    QT_TRANSLATE_NOOP("RuntimeError", "Sound device failure"),
    QT_TRANSLATE_NOOP("RuntimeError", "Run-time error"),
};

// The sound layer's own words (it has no Qt, so it cannot translate them): a failure's detail
// begins with one of them, and each may be followed by ": " and another. What follows the last
// of them is a library's or the system's own reason and stays as it came.
constexpr const char* kSoundPhrases[] = {
    QT_TRANSLATE_NOOP("SoundFailure", "opening the default playback device failed"),
    QT_TRANSLATE_NOOP("SoundFailure", "connecting to the sound server failed"),
    QT_TRANSLATE_NOOP("SoundFailure", "connecting to the PipeWire server failed"),
    QT_TRANSLATE_NOOP("SoundFailure", "starting SDL audio failed"),
    QT_TRANSLATE_NOOP("SoundFailure", "creating a sound buffer failed"),
    QT_TRANSLATE_NOOP("SoundFailure", "writing the sound buffer failed"),
    QT_TRANSLATE_NOOP("SoundFailure", "playing the sound buffer failed"),
    QT_TRANSLATE_NOOP("SoundFailure", "the sound device was lost"),
    QT_TRANSLATE_NOOP("SoundFailure", "the connection to the sound server ended"),
    QT_TRANSLATE_NOOP("SoundFailure", "the sound server ended the playback stream"),
    QT_TRANSLATE_NOOP("SoundFailure", "the sound server disconnected the playback stream"),
    QT_TRANSLATE_NOOP("SoundFailure",
                      "the playback stream could not be opened again after a stall"),
    QT_TRANSLATE_NOOP("SoundFailure", "its client library could not start"),
    QT_TRANSLATE_NOOP("SoundFailure", "not connected to a sound server"),
    QT_TRANSLATE_NOOP("SoundFailure", "out of memory"),
    QT_TRANSLATE_NOOP("SoundFailure", "the sound server has no playback device (no sink)"),
    QT_TRANSLATE_NOOP("SoundFailure", "the sound server plays nothing of the playback stream"),
    QT_TRANSLATE_NOOP("SoundFailure", "the sound server plays nothing of SDL's stream"),
    QT_TRANSLATE_NOOP("SoundFailure",
                      "nothing takes it to an output (is the session manager running?)"),
    QT_TRANSLATE_NOOP("SoundFailure",
                      "nothing links it to an output (is the session manager running?)"),
};

// The longest of our phrases that `detail` begins with, as a whole (at its end, or before ": "
// or " ("), or none.
const char* PhraseAtStart(const QString& detail) {
    const char* found = nullptr;
    qsizetype foundLength = 0;
    for (const char* phrase : kSoundPhrases) {
        const qsizetype length = qstrlen(phrase);
        if (length <= foundLength || !detail.startsWith(QLatin1String(phrase))) {
            continue;
        }
        const QStringView after = QStringView(detail).mid(length);
        if (after.isEmpty() || after.startsWith(QLatin1String(": ")) ||
            after.startsWith(QLatin1String(" ("))) {
            found = phrase;
            foundLength = length;
        }
    }
    return found;
}

// `detail` with our phrases in the user's language, joined as the language joins them.
QString TranslatedDetail(const QString& detail) {
    const char* phrase = PhraseAtStart(detail);
    if (phrase == nullptr) {
        return detail;
    }
    const QString ours = QCoreApplication::translate("SoundFailure", phrase);
    const QString rest = detail.mid(qstrlen(phrase));
    if (!rest.startsWith(QLatin1String(": "))) {
        return ours + rest;
    }
    return QCoreApplication::translate("RuntimeError", "%1: %2")
        .arg(ours, TranslatedDetail(rest.mid(2)));
}

}  // namespace

QString ErrorText(const std::exception& error) {
    const QString what = QString::fromUtf8(error.what());
    const auto* runtimeError = dynamic_cast<const RuntimeError*>(&error);
    if (runtimeError == nullptr) {
        return what;
    }
    const char* standard = RuntimeError::StandardDescription(runtimeError->number());
    if (!what.startsWith(QLatin1String(standard))) {
        return what;
    }
    const QString description = QCoreApplication::translate("RuntimeError", standard);
    const QString rest = what.mid(qstrlen(standard));
    // RuntimeError joins its detail with ": "; the language sets its own colon.
    if (!rest.startsWith(QLatin1String(": "))) {
        return description + rest;
    }
    //: An error's description, then its detail (often a library's own words).
    return QCoreApplication::translate("RuntimeError", "%1: %2")
        .arg(description, TranslatedDetail(rest.mid(2)));
}

}  // namespace tonvex
