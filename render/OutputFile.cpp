// SPDX-License-Identifier: MIT
#include "render/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "render/CommandLineBytes.h"
#include "render/StagingFileRemoval.h"
#include "render/ToneFileWriter.h"

namespace tonvex {
namespace {

// Bytes as they stand (a file name, the system's text), one character each: the messages are
// put together as bytes, so that a name that is not UTF-8 comes out unchanged.
QString Bytes(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The reasons and steps below are marked for translation where they are written and translated
// here, where they join the message.
QString Translated(const char* text) {
    return AsCommandLineBytes(QCoreApplication::translate("tonvex-render", text));
}

std::string Problem(const std::string& path, const QString& what) {
    //: The WAV file was not written. %1: the file's name as given (or "standard output"),
    //: %2: why, one of the reasons or "STEP: the system's reason".
    return AsCommandLineBytes(
               QCoreApplication::translate("tonvex-render", "cannot write \"%1\": %2"))
        .arg(Bytes(path), what)
        .toLatin1()
        .toStdString();
}

std::string Problem(const std::string& path, const char* reason) {
    return Problem(path, Translated(reason));
}

std::string SystemProblem(const std::string& path, const char* step, int error) {
    //: Why the WAV file was not written: a step that failed and the system's reason, as in
    //: "opening it for writing: Permission denied". %1: the step, %2: the system's reason.
    const QString frame =
        AsCommandLineBytes(QCoreApplication::translate("tonvex-render", "%1: %2"));
    return Problem(path, frame.arg(Translated(step), Bytes(std::strerror(error))));
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, returning close's errno (0 on success).
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Where a symbolic link finally points, also when that does not exist yet (a dangling link
// gets its target created, as a shell's redirection does). Nothing for a name that is no link.
std::optional<std::string> FinalTarget(const std::string& path, std::string& problem) {
    std::string at = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return hops == 0 ? std::nullopt : std::optional<std::string>(at);
        }
        std::vector<char> target(PATH_MAX + 1);
        const ssize_t length = ::readlink(at.c_str(), target.data(), PATH_MAX);
        if (length < 0) {
            //: A step that failed: reading where a symbolic link points.
            problem = SystemProblem(
                path, QT_TRANSLATE_NOOP("tonvex-render", "reading the symbolic link"), errno);
            return std::nullopt;
        }
        const std::string next(target.data(), static_cast<std::size_t>(length));
        at = next.front() == '/' ? next : FolderOf(at) + "/" + next;
    }
    //: A step that failed: following a chain of symbolic links (too many links).
    problem = SystemProblem(path, QT_TRANSLATE_NOOP("tonvex-render", "following the symbolic link"),
                            ELOOP);
    return std::nullopt;
}

// WriteWav's failure as one of our lines: the system's reason where a write failed.
std::string WavProblem(const std::string& path, const WavFailure& failure) {
    if (failure.error != 0) {
        //: A step that failed: writing the WAV.
        return SystemProblem(path, QT_TRANSLATE_NOOP("tonvex-render", "writing"), failure.error);
    }
    return Problem(path, Bytes(failure.reason));
}

// A regular file or a new name: a temporary file beside it, renamed over it when whole.
std::optional<std::string> ReplaceFile(const std::string& shown, const std::string& path,
                                       const struct stat* existing,
                                       std::span<const std::uint8_t> block,
                                       std::int64_t sampleTotal) {
    // A short fixed name, so a target name of up to NAME_MAX bytes leaves room for it.
    std::string name = FolderOf(path) + "/.tonvex-render.XXXXXX";
    StagingFileRemoval temporary(name);
    if (temporary.fd() < 0) {
        //: A step that failed: the WAV is written under a temporary name in the folder of the file,
        //: then renamed.
        return SystemProblem(
            shown, QT_TRANSLATE_NOOP("tonvex-render", "creating a temporary file beside it"),
            errno);
    }
    Descriptor file(temporary.fd());
    // mkstemp makes the file private; the result should look like the file it replaces, or
    // like any new file.
    ::fchmod(file.get(), existing != nullptr ? existing->st_mode & 07777 : NewFileMode());
    if (existing != nullptr && ::geteuid() == 0) {
        if (::fchown(file.get(), existing->st_uid, existing->st_gid) != 0) {
            //: A step that failed: the new file gets the owner of the file it replaces.
            return SystemProblem(
                shown,
                QT_TRANSLATE_NOOP("tonvex-render", "giving the new file the old one's owner"),
                errno);
        }
        // chown may clear the set-id bits; the mode goes on again.
        ::fchmod(file.get(), existing->st_mode & 07777);
    }
    if (const auto failure = WriteWav(file.get(), block, sampleTotal)) {
        return WavProblem(shown, *failure);
    }
    if (::fsync(file.get()) != 0) {
        return SystemProblem(shown, QT_TRANSLATE_NOOP("tonvex-render", "writing"), errno);
    }
    if (const int error = file.Close()) {
        return SystemProblem(shown, QT_TRANSLATE_NOOP("tonvex-render", "writing"), error);
    }
    if (std::rename(name.c_str(), path.c_str()) != 0) {
        //: A step that failed: the finished temporary file takes the name of the file.
        return SystemProblem(
            shown, QT_TRANSLATE_NOOP("tonvex-render", "renaming the finished file into place"),
            errno);
    }
    temporary.Keep();
    return std::nullopt;
}

}  // namespace

bool IsStandardOutput(const std::string& path) {
    if (path == "-") {
        return true;
    }
    struct stat named {};
    struct stat out {};
    return ::stat(path.c_str(), &named) == 0 && ::fstat(STDOUT_FILENO, &out) == 0 &&
           named.st_dev == out.st_dev && named.st_ino == out.st_ino;
}

namespace {

std::optional<std::string> WriteToStandardOutput(std::span<const std::uint8_t> block,
                                                 std::int64_t sampleTotal) {
    if (const auto failure = WriteWav(STDOUT_FILENO, block, sampleTotal)) {
        //: Stands for the file's name in "cannot write "%1": %2" when the WAV goes to standard
        //: output (-o -).
        const QString shown = QCoreApplication::translate("tonvex-render", "standard output");
        return WavProblem(shown.toStdString(), *failure);
    }
    return std::nullopt;
}

// A name nothing has yet, or a dangling symbolic link, whose target is created.
std::optional<std::string> WriteNewName(const std::string& path,
                                        std::span<const std::uint8_t> block,
                                        std::int64_t sampleTotal) {
    std::string problem;
    const std::optional<std::string> linked = FinalTarget(path, problem);
    if (!problem.empty()) {
        return problem;
    }
    return ReplaceFile(path, linked ? *linked : path, nullptr, block, sampleTotal);
}

// A regular file, replaced as a whole once the user may write it and no other name shares it.
std::optional<std::string> ReplaceRegularFile(const std::string& path, const struct stat& info,
                                              std::span<const std::uint8_t> block,
                                              std::int64_t sampleTotal) {
    // Through every link to the file itself, which is what gets replaced.
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr) {
        //: A step that failed: following the name, through any symbolic links, to the file
        //: itself.
        return SystemProblem(path, QT_TRANSLATE_NOOP("tonvex-render", "following its name"), errno);
    }
    const std::string target(real);
    std::free(real);
    // As the shell's ">" would: a file the user may not open for writing stays as it is
    // (root may, as there), though its folder would let a new file take its place.
    const int writable = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (writable < 0) {
        //: A step that failed: "it" is the file, opened to see that the user may write it.
        return SystemProblem(path, QT_TRANSLATE_NOOP("tonvex-render", "opening it for writing"),
                             errno);
    }
    ::close(writable);
    // Other names share its content, which only writing in place could change; that would
    // leave a half-written file under every name when the disk fills or the run is ended.
    if (info.st_nlink > 1) {
        //: Why the WAV file was not written: "it" is the file, which other names (hard
        //: links) share; replacing it would part them from it.
        return Problem(path, QT_TRANSLATE_NOOP("tonvex-render",
                                               "it has other hard links, which a new file "
                                               "would not keep; write to a new name"));
    }
    return ReplaceFile(path, target, &info, block, sampleTotal);
}

// Why a name that is neither a file nor a device or FIFO takes no WAV; nothing for those.
std::optional<std::string> RefusedKind(const std::string& path, const struct stat& info) {
    if (S_ISDIR(info.st_mode)) {
        //: Why the WAV file was not written: the name given is a folder.
        return Problem(path, QT_TRANSLATE_NOOP("tonvex-render", "it is a folder"));
    }
    if (S_ISSOCK(info.st_mode)) {
        //: Why the WAV file was not written: the name given is a (Unix domain) socket.
        return Problem(path,
                       QT_TRANSLATE_NOOP("tonvex-render", "it is a socket, which takes no file"));
    }
    if (S_ISBLK(info.st_mode)) {
        //: Why the WAV file was not written: the name given is a block device (a disk, a
        //: partition), which could be lost.
        return Problem(path,
                       QT_TRANSLATE_NOOP("tonvex-render",
                                         "it is a block device, which is never written over"));
    }
    return std::nullopt;
}

// A character device or a FIFO: written in place. Opened by the name as given, so /dev/stdout
// and the like reach what they stand for.
std::optional<std::string> WriteInPlace(const std::string& path,
                                        std::span<const std::uint8_t> block,
                                        std::int64_t sampleTotal) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        //: A step that failed: "it" is a device or a named pipe, written in place.
        return SystemProblem(path, QT_TRANSLATE_NOOP("tonvex-render", "opening it"), errno);
    }
    Descriptor out(fd);
    if (const auto failure = WriteWav(out.get(), block, sampleTotal)) {
        return WavProblem(path, *failure);
    }
    if (const int error = out.Close()) {
        return SystemProblem(path, QT_TRANSLATE_NOOP("tonvex-render", "writing"), error);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> WriteToneOutput(const std::string& path,
                                           std::span<const std::uint8_t> block,
                                           std::int64_t sampleTotal) {
    if (path == "-") {
        return WriteToStandardOutput(block, sampleTotal);
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            //: A step that failed: finding out what the name stands for (a file, a folder, a
            //: device...).
            return SystemProblem(path, QT_TRANSLATE_NOOP("tonvex-render", "looking at it"), errno);
        }
        return WriteNewName(path, block, sampleTotal);
    }
    if (S_ISREG(info.st_mode)) {
        return ReplaceRegularFile(path, info, block, sampleTotal);
    }
    if (auto refused = RefusedKind(path, info)) {
        return refused;
    }
    return WriteInPlace(path, block, sampleTotal);
}

}  // namespace tonvex
