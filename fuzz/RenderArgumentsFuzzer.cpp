// SPDX-License-Identifier: MIT
// Feeds arbitrary argument lists to the render tool's command-line reader. Input bytes are
// split at newlines into arguments, each byte one character as the tool's main passes them.
// Whatever it accepts must lie within the documented ranges and synthesise without error;
// everything else must be refused with a message that prints as one line of printable UTF-8,
// whatever bytes the arguments held.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QString>
#include <QStringList>

#include "core/TerminalText.h"
#include "render/RenderOptions.h"
#include "tone/FrequencyMapping.h"
#include "tone/SynthesizeWave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList arguments{QStringLiteral("tonvex-render")};
    if (!input.isEmpty()) {
        arguments += input.split(QLatin1Char('\n'));
    }
    const tonvex::RenderCommandLine line = tonvex::ParseRenderCommandLine(arguments);
    using Action = tonvex::RenderCommandLine::Action;
    if (line.action == Action::Fail) {
        if (line.error.isEmpty()) {
            std::abort();  // a refusal always names the problem
        }
        const std::string shown = tonvex::EscapedForTerminal(line.error.toLatin1().toStdString());
        for (const char byte : shown) {
            const auto value = static_cast<unsigned char>(byte);
            if (value < 0x20 || value == 0x7F) {
                std::abort();  // a control character would reach the terminal
            }
        }
        if (QString::fromUtf8(shown).toUtf8().toStdString() != shown) {
            std::abort();  // not UTF-8: the terminal would show something else
        }
        return 0;
    }
    if (line.action != Action::Render && line.action != Action::Table &&
        line.action != Action::Play) {
        return 0;
    }
    const tonvex::RenderOptions& o = line.options;
    // Only a file is named; the table and playing write none.
    const bool fileAsExpected = (line.action == Action::Render) == !o.outputPath.isEmpty();
    const bool inRange = o.frequency >= 1 && o.frequency <= 22050 && o.amplitudeSlider >= 0 &&
                         o.amplitudeSlider <= 100 && fileAsExpected &&
                         (!o.sampleTotal || (*o.sampleTotal >= 1 && *o.sampleTotal <= 158760000));
    if (!inRange) {
        std::abort();
    }
    const auto block = tonvex::SynthesizeWave(o.frequency, tonvex::MapAmplitude(o.amplitudeSlider),
                                              o.squareWave, 1.0f);
    if (block.size() != static_cast<std::size_t>(tonvex::SampleCount(o.frequency))) {
        std::abort();
    }
    return 0;
}
