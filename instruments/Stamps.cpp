// SPDX-License-Identifier: MIT
#include "instruments/Stamps.h"

#include <sstream>
#include <stdexcept>

namespace tonvex::measure {

// Writes and reads the text stamp files. FragmentStampsPath gives the recorder and
// ReadFragmentStampsOf the same file name, and WriteFragmentStamp sets the field order that
// ReadFragmentStamps expects. The readers keep file order and do not sort, so RecordingClock's
// searches depend on the writer's ascending lines.
void WriteFragmentStamp(std::FILE* stamps, std::size_t end, long long arrivalNs) {
    std::fprintf(stamps, "%zu %lld\n", end, arrivalNs);
}

std::vector<Fragment> ReadFragmentStamps(std::istream& in) {
    std::vector<Fragment> fragments;
    Fragment f;
    while (in >> f.end >> f.arrivalNs) {
        fragments.push_back(f);
    }
    return fragments;
}

std::vector<StampLine> ReadStampLines(std::istream& in) {
    std::vector<StampLine> stamps;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        StampLine stamp;
        // Only the number is required: "12 press 3 4" keeps 12 and "press", while a bare "12"
        // leaves the word empty.
        if (fields >> stamp.ns) {
            fields >> stamp.word;
            stamps.push_back(stamp);
        }
    }
    return stamps;
}

std::vector<TracedBlock> ReadTrace(std::istream& in) {
    std::vector<TracedBlock> blocks;
    TracedBlock b;
    std::string kind;
    // The kind is read only to get past it; left in the stream, it would fail the next number and
    // end the reading.
    while (in >> b.ns >> b.length >> kind) {
        blocks.push_back(b);
    }
    return blocks;
}

std::ifstream OpenToRead(const std::string& path, std::ios::openmode mode) {
    std::ifstream in(path, mode);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return in;
}

std::string FragmentStampsPath(const std::string& recordingPath) {
    return recordingPath + ".stamps";
}

std::vector<Fragment> ReadFragmentStampsOf(const std::string& recordingPath) {
    std::ifstream in = OpenToRead(FragmentStampsPath(recordingPath));
    return ReadFragmentStamps(in);
}

}  // namespace tonvex::measure
