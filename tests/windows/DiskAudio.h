// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/DiskRecording.h"

namespace tonvex {

// Points SDL's disk driver at a file of this test's own (set before the device opens) and reads
// back what the device consumed.
class DiskAudio {
  public:
    explicit DiskAudio(const std::string& name)
        : path_(qEnvironmentVariable("TONVEX_TEST_AUDIO_DIR") + "/" + QString::fromStdString(name) +
                ".u8") {
        QFile::remove(path_);
        qputenv("SDL_DISKAUDIOFILE", path_.toUtf8());
    }

    // The 8-bit samples the device consumed (DiskRecording: two bytes each on disk).
    QByteArray Bytes() const {
        QFile file(path_);
        const QByteArray raw = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        const auto samples = DiskSamples({raw.begin(), raw.end()});
        return {reinterpret_cast<const char*>(samples.data()),
                static_cast<qsizetype>(samples.size())};
    }

    // Waits until the device has played the whole block at least once, looped.
    bool WaitForBlock(const std::vector<std::uint8_t>& block, int timeoutMs = 10000) const {
        const QByteArray wanted(reinterpret_cast<const char*>(block.data()),
                                static_cast<qsizetype>(block.size()));
        return QTest::qWaitFor([&] { return Bytes().contains(wanted + wanted); }, timeoutMs);
    }

  private:
    QString path_;
};

}  // namespace tonvex
