// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

// The stamp files of the measuring programs, all stamped with tonvex::MonotonicNs:
//   RECORDING.stamps  "<bytes recorded so far> <ns>" per read of the recorder (one fragment)
//   stamp lists       "<ns> [WORD ...]": the press injector's "<ns> <press|drag> X Y", the click
//                     client's "<ns>", the program's playback trace "<ns> <samples> <new|rewrite>"
// The fragment and trace readers stop at the first line they cannot read (a writer stopped
// mid-line leaves one); the stamp-list reader skips lines that do not start with a number.
namespace tonvex::measure {

// One read of the recorder: `end` bytes were recorded once it arrived at `arrivalNs`.
struct Fragment {
    std::size_t end = 0;
    long long arrivalNs = 0;
};

struct StampLine {
    long long ns = 0;
    std::string word;  // the first word after the stamp; empty if none
};

// A line of the playback trace: the block of `length` samples handed over at `ns`.
struct TracedBlock {
    long long ns = 0;
    std::size_t length = 0;
};

void WriteFragmentStamp(std::FILE* stamps, std::size_t end, long long arrivalNs);

std::vector<Fragment> ReadFragmentStamps(std::istream& in);
std::vector<StampLine> ReadStampLines(std::istream& in);
std::vector<TracedBlock> ReadTrace(std::istream& in);

// Opens a file to read; throws std::runtime_error "cannot read PATH" if it cannot.
std::ifstream OpenToRead(const std::string& path, std::ios::openmode mode = std::ios::in);

// RECORDING.stamps: where the recorder notes its fragments.
std::string FragmentStampsPath(const std::string& recordingPath);

// The fragments of the recording at `recordingPath`, from its FragmentStampsPath.
std::vector<Fragment> ReadFragmentStampsOf(const std::string& recordingPath);

}  // namespace tonvex::measure
