// SPDX-License-Identifier: MIT
// Runs the built tonvex-render and reads its files back with libsndfile.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sndfile.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tone/FrequencyMapping.h"
#include "tone/SynthesizeWave.h"

extern char** environ;

namespace tonvex {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RenderTool : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::path(testing::TempDir()) /
                  ("tonvex-render-" + std::to_string(getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "out");
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The test's environment in the given locale (LC_ALL; "" for none, so that a LANG of
    // extraEnvironment_ counts), extraEnvironment_ first so that it wins.
    std::vector<std::string> Environment(const char* locale) const {
        std::vector<std::string> env = extraEnvironment_;
        env.insert(env.end(), {std::string("LC_ALL=") + locale, "LANG=", "LANGUAGE="});
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string entry = *e;
            if (entry.rfind("LC_", 0) != 0 && entry.rfind("LANG", 0) != 0) {
                env.push_back(entry);
            }
        }
        return env;
    }

    // stdoutTo: where standard output goes instead of a file the test reads (out stays empty).
    ToolRun Render(const std::vector<std::string>& arguments, const char* locale = "C",
                   const char* stdoutTo = nullptr) const {
        std::vector<std::string> words = {TONVEX_RENDER_PATH};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& w : words) {
            argv.push_back(w.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> env = Environment(locale);
        std::vector<char*> envp;
        for (auto& e : env) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);

        const fs::path outFile = folder_ / "stdout";
        const fs::path errFile = folder_ / "stderr";
        // Opened here, so that a run as another user needs no way to the build folder.
        const int program = open(argv[0], O_RDONLY | O_CLOEXEC);
        // An empty stdoutTo: standard output closed.
        const bool closedOut = stdoutTo != nullptr && *stdoutTo == '\0';
        const int out = closedOut ? -1
                                  : open(stdoutTo ? stdoutTo : outFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // Relative output names land in the test's own folder.
        const std::string workFolder = (folder_ / "out").string();
        const bool dropRoot = asNobody_ && geteuid() == 0;
        ToolRun run;
        const pid_t pid = fork();
        if (pid == 0) {
            // Only system calls between fork and exec.
            const rlimit limit{limitValue_, limitValue_};
            if ((closedOut ? close(1) : dup2(out, 1)) < 0 || dup2(err, 2) < 0 ||
                chdir(workFolder.c_str()) != 0 ||
                (limitResource_ >= 0 && setrlimit(limitResource_, &limit) != 0) ||
                (dropRoot &&
                 (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))) {
                _exit(127);
            }
            fexecve(program, argv.data(), envp.data());
            _exit(127);
        }
        if (pid > 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        close(program);
        if (out >= 0) {
            close(out);
        }
        close(err);
        run.out = ReadText(outFile);
        run.err = ReadText(errFile);
        return run;
    }

    fs::path Out(const std::string& name) const { return folder_ / "out" / name; }

    std::vector<std::string> OutFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_ / "out")) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    static constexpr uid_t kNobody = 65534;
    fs::path folder_;
    // Runs the tool as an unprivileged user when the test runs as root.
    bool asNobody_ = false;
    // Put before the test's own environment, so these win.
    std::vector<std::string> extraEnvironment_;
    // A limit of the run (soft and hard, as the shell's ulimit sets them), when the resource
    // is not -1.
    int limitResource_ = -1;
    rlim_t limitValue_ = 0;
};

// The file's samples, after checking it is what we promise: WAV, PCM u8, mono, 44100 Hz.
std::vector<std::uint8_t> ReadWav(const fs::path& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    if (file == nullptr) {
        return {};
    }
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_U8);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.samplerate, 44100);
    std::vector<std::uint8_t> samples(static_cast<std::size_t>(info.frames));
    EXPECT_EQ(sf_read_raw(file, samples.data(), info.frames), info.frames);
    sf_close(file);
    return samples;
}

std::vector<std::uint8_t> Looped(const std::vector<std::uint8_t>& block, std::size_t total) {
    std::vector<std::uint8_t> out(total);
    for (std::size_t i = 0; i < total; ++i) {
        out[i] = block[i % block.size()];
    }
    return out;
}

TEST_F(RenderTool, WritesExactlyTheProgramsTone) {
    const ToolRun start = Render({"-o", "start.wav"});
    EXPECT_EQ(start.status, 0) << start.err;
    EXPECT_EQ(start.out, "304 Hz | 3.289 ms | 4062 samples\n");
    EXPECT_EQ(start.err, "");
    EXPECT_EQ(ReadWav(Out("start.wav")), SynthesizeWave(304, MapAmplitude(30), false, 1.0f));

    const ToolRun looped = Render({"--frequency", "17640", "--amplitude", "100", "--square",
                                   "--seconds", "0.5", "-o", "looped.wav"},
                                  "de_DE.UTF-8");
    EXPECT_EQ(looped.status, 0) << looped.err;
    // German messages too: LC_ALL names the language of messages as well.
    EXPECT_EQ(looped.out, "17.640 Hz | 0,057 ms | 22.050 Abtastwerte\n");
    EXPECT_EQ(ReadWav(Out("looped.wav")), Looped(SynthesizeWave(17640, 1.0f, true, 1.0f), 22050));

    const ToolRun top =
        Render({"--position", "100", "--amplitude", "0", "-o", "start.wav"}, "en_US.UTF-8");
    EXPECT_EQ(top.out, "22,050 Hz | 0.045 ms | 4,096 samples\n");
    // The C locale has no thousands separator.
    for (const char* plain : {"C", "POSIX"}) {
        EXPECT_EQ(Render({"--position", "100", "-o", "looped.wav"}, plain).out,
                  "22050 Hz | 0.045 ms | 4096 samples\n")
            << plain;
    }
    EXPECT_EQ(ReadWav(Out("start.wav")), std::vector<std::uint8_t>(4096, 128));
    // Only the finished files, no temporaries.
    EXPECT_EQ(OutFolder().size(), 2u);
}

TEST_F(RenderTool, BadInputExitsWithTwoAndLeavesNoFile) {
    { std::ofstream(Out("keep.wav")) << "old"; }
    fs::create_directory(Out("a-folder"));
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus", "-o", "new.wav"},
        {"--position", "ten", "-o", "new.wav"},
        {"--frequency", "22051", "-o", "keep.wav"},
        {"--amplitude", "101", "-o", "keep.wav"},
        {"--seconds", "0", "-o", "keep.wav"},
        {"--position", "10"},
        {"-o", "no-such-folder/new.wav"},
        {"-o", "a-folder"},
    };
    for (const auto& arguments : cases) {
        std::string shown;
        for (const auto& a : arguments) {
            shown += a + " ";
        }
        const ToolRun run = Render(arguments);
        EXPECT_EQ(run.status, 2) << shown;
        EXPECT_EQ(run.out, "") << shown;
        ASSERT_FALSE(run.err.empty()) << shown;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << shown << run.err;
        EXPECT_EQ(run.err.rfind("tonvex-render: ", 0), 0u) << run.err;
    }
    auto names = OutFolder();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a-folder", "keep.wav"}));
    EXPECT_EQ(ReadText(Out("keep.wav")), "old");
    EXPECT_TRUE(fs::is_empty(Out("a-folder")));
}

// Arguments reach the error line byte for byte, but nothing the terminal would act on: control
// characters, bytes that are no UTF-8 and C1 controls are written \xHH, in one line.
TEST_F(RenderTool, ArgumentsInErrorLinesCannotSteerTheTerminal) {
    const struct {
        std::vector<std::string> arguments;
        std::string line;
    } cases[] = {
        {{"--position", "1\x1b]0;T\a"},
         "--position must be a whole number from 1 to 100, not \"1\\x1b]0;T\\x07\""},
        {{"a\nb"}, "unexpected argument \"a\\x0ab\""},
        {{"--\xff"}, "unknown option \"--\\xff\""},
        {{"--caf\xc3\xa9"}, "unknown option \"--caf\xc3\xa9\""},
        {{"-o",
          "d\xc2\x9b"
          "1m\\\r/a.wav"},
         "cannot write \"d\\xc2\\x9b1m\\\\\\x0d/a.wav\": creating a temporary file beside it: "
         "No such file or directory"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Render(c.arguments);
        EXPECT_EQ(run.status, 2) << c.line;
        EXPECT_EQ(run.err, "tonvex-render: " + c.line + "\n");
    }
}

TEST_F(RenderTool, HelpAndVersion) {
    const ToolRun help = Render({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(Render({"--help-all"}).out, help.out);
    EXPECT_NE(help.out.find("--frequency"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--seconds"), std::string::npos);
    const ToolRun version = Render({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("tonvex-render ", 0), 0u) << version.out;
}

// What is not a regular file is never replaced: a character device and a FIFO are written in
// place, "-" and /dev/stdout are standard output (the read-out line then goes to stderr), and a
// socket is refused.
TEST_F(RenderTool, WritesIntoDevicesAndStreamsWithoutReplacingThem) {
    const std::vector<std::uint8_t> tone = SynthesizeWave(304, MapAmplitude(30), false, 1.0f);
    const std::string line = "304 Hz | 3.289 ms | 4062 samples\n";
    for (const char* name : {"-", "/dev/stdout"}) {
        const ToolRun run = Render({"-o", name});
        EXPECT_EQ(run.status, 0) << name << ": " << run.err;
        EXPECT_EQ(run.err, line) << name;
        EXPECT_EQ(ReadWav(folder_ / "stdout"), tone) << name;
    }

    // A null device of our own as root (the system's would be at stake if this failed), else
    // the system's, which a user cannot replace anyway.
    std::string device = "/dev/null";
    if (geteuid() == 0 && mknod(Out("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        device = Out("null").string();
    }
    const ToolRun null = Render({"-o", device});
    EXPECT_EQ(null.status, 0) << null.err;
    EXPECT_EQ(null.out, line);
    struct stat info {};
    ASSERT_EQ(stat(device.c_str(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode)) << device << " was replaced";

    const ToolRun full = Render({"-o", "/dev/full"});
    EXPECT_EQ(full.status, 2);
    EXPECT_NE(full.err.find("No space left"), std::string::npos) << full.err;

    ASSERT_EQ(mkfifo(Out("fifo").c_str(), 0600), 0);
    std::vector<std::uint8_t> fromFifo;
    std::thread reader([&] {
        std::ifstream in(Out("fifo"), std::ios::binary);
        fromFifo.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    });
    const ToolRun fifo = Render({"-o", "fifo"});
    reader.join();
    EXPECT_EQ(fifo.status, 0) << fifo.err;
    ASSERT_EQ(stat(Out("fifo").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    {
        std::ofstream(Out("via-fifo.wav"), std::ios::binary)
            .write(reinterpret_cast<const char*>(fromFifo.data()),
                   static_cast<std::streamsize>(fromFifo.size()));
    }
    EXPECT_EQ(ReadWav(Out("via-fifo.wav")), tone);

    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = Out("socket").string();
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    const ToolRun refused = Render({"-o", "socket"});
    close(sock);
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("socket"), std::string::npos) << refused.err;
}

// Replacing keeps what a user expects of the file: its mode (and owner, as root), a symbolic
// link and its target, long names and names that are not UTF-8.
TEST_F(RenderTool, ReplacingAFileKeepsItsModeOwnerLinksAndName) {
    const std::vector<std::uint8_t> tone = SynthesizeWave(304, MapAmplitude(30), false, 1.0f);
    { std::ofstream(Out("kept.wav")) << "old"; }
    ASSERT_EQ(chmod(Out("kept.wav").c_str(), 0640), 0);
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(Out("kept.wav").c_str(), 65534, 65534), 0);
    }
    { std::ofstream(Out("target.wav")) << "old"; }
    fs::create_symlink("target.wav", Out("link.wav"));
    fs::create_symlink("new-target.wav", Out("dangling.wav"));
    const std::string longName(251, 'a');
    const std::string binaryName = "tone\xff.wav";
    fs::create_directory(Out("caf\xe9"));
    for (const std::string& name :
         {std::string("kept.wav"), std::string("link.wav"), std::string("dangling.wav"),
          longName + ".wav", binaryName, std::string("caf\xe9/in.wav")}) {
        const ToolRun run = Render({"-o", name});
        EXPECT_EQ(run.status, 0) << name << ": " << run.err;
    }
    struct stat info {};
    ASSERT_EQ(stat(Out("kept.wav").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(info.st_uid, 65534u);
        EXPECT_EQ(info.st_gid, 65534u);
    }
    EXPECT_EQ(ReadWav(Out("kept.wav")), tone);
    EXPECT_TRUE(fs::is_symlink(Out("link.wav")));
    EXPECT_EQ(fs::read_symlink(Out("link.wav")), "target.wav");
    EXPECT_EQ(ReadWav(Out("target.wav")), tone);
    EXPECT_TRUE(fs::is_symlink(Out("dangling.wav")));
    EXPECT_EQ(ReadWav(Out("new-target.wav")), tone);
    EXPECT_EQ(ReadWav(Out(longName + ".wav")), tone);
    EXPECT_EQ(ReadWav(Out(binaryName)), tone);
    EXPECT_EQ(ReadWav(Out("caf\xe9/in.wav")), tone);
    // Nothing else: no temporaries, no name turned into another.
    auto names = OutFolder();
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = {longName + ".wav", "caf\xe9",  "dangling.wav",
                                         "kept.wav",        "link.wav", "new-target.wav",
                                         "target.wav",      binaryName};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

// As the shell's ">": a file the user may not write is refused though its folder is writable,
// and a file with other hard links is refused rather than parted from them. Both keep their
// content, and no temporary file is left.
TEST_F(RenderTool, RefusesFilesTheUserMayNotWriteOrThatHaveOtherNames) {
    asNobody_ = true;
    fs::permissions(Out(""), fs::perms::all);
    { std::ofstream(Out("read-only.wav")) << "old"; }
    ASSERT_EQ(chmod(Out("read-only.wav").c_str(), 0444), 0);
    { std::ofstream(Out("linked.wav")) << "old"; }
    fs::create_hard_link(Out("linked.wav"), Out("other-name.wav"));
    ASSERT_EQ(chmod(Out("linked.wav").c_str(), 0666), 0);
    fs::create_symlink("linked.wav", Out("to-linked.wav"));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"read-only.wav", "Permission denied"},
        {"linked.wav", "hard links"},
        {"to-linked.wav", "hard links"},
    };
    for (const auto& [name, reason] : cases) {
        const ToolRun run = Render({"-o", name});
        EXPECT_EQ(run.status, 2) << name;
        EXPECT_EQ(run.out, "") << name;
        EXPECT_NE(run.err.find(reason), std::string::npos) << name << ": " << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
    EXPECT_EQ(ReadText(Out("read-only.wav")), "old");
    EXPECT_EQ(ReadText(Out("other-name.wav")), "old");
    EXPECT_EQ(fs::hard_link_count(Out("linked.wav")), 2u);
    auto names = OutFolder();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"linked.wav", "other-name.wav", "read-only.wav",
                                               "to-linked.wav"}));
    // Root may write what it could open, as with ">".
    asNobody_ = false;
    if (geteuid() == 0) {
        EXPECT_EQ(Render({"-o", "read-only.wav"}).status, 0);
        EXPECT_EQ(fs::status(Out("read-only.wav")).permissions() & fs::perms::mask,
                  fs::perms(0444));
    }
}

// The refusals are in the language of messages, the name in them as given, its byte that is no
// UTF-8 written out.
TEST_F(RenderTool, RefusalsAreInTheLanguageOfMessagesWithTheNameAsGiven) {
    const std::string given = "caf\xe9";
    const std::string name = "caf\\xe9";
    fs::create_directory(Out(given));
    const ToolRun english = Render({"-o", given});
    EXPECT_EQ(english.status, 2);
    EXPECT_EQ(english.err, "tonvex-render: cannot write \"" + name + "\": it is a folder\n");
    extraEnvironment_ = {"LANG=de_DE.UTF-8"};
    const ToolRun german = Render({"-o", given}, "");
    EXPECT_EQ(german.status, 2);
    EXPECT_EQ(german.err,
              "tonvex-render: „" + name + "“ lässt sich nicht schreiben: das ist ein Ordner\n");
    EXPECT_TRUE(fs::is_empty(Out(given)));
}

// No sound device answers: one line of ours, none of the sound libraries' own.
TEST_F(RenderTool, NoSoundDeviceIsOneLineOfOurs) {
    // An empty alsa-lib configuration: no device, whatever the machine has.
    { std::ofstream(folder_ / "empty.conf") << "\n"; }
    extraEnvironment_ = {"TONVEX_SOUND=sdl", "SDL_AUDIODRIVER=alsa",
                         "ALSA_CONFIG_PATH=" + (folder_ / "empty.conf").string()};
    const ToolRun run = Render({"--play", "--seconds", "1"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("tonvex-render: ", 0), 0u) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

// The sound and tone layers' notes on the environment are signed with this program's name, and
// the values in them are escaped like arguments.
TEST_F(RenderTool, NotesOnTheEnvironmentAreInItsOwnName) {
    extraEnvironment_ = {"TONVEX_SOUND=bo\x1bgus",
                         "SDL_AUDIODRIVER=disk",
                         "SDL_DISKAUDIOFILE=" + (folder_ / "disk.u8").string(),
                         "SDL_DISKAUDIODELAY=0",
                         "TONVEX_DEVICE_FRAMES=1",
                         "TONVEX_TRACE_FILE=" + (folder_ / "no-such-folder" / "trace").string()};
    const ToolRun run = Render({"--play", "--seconds", "0.1"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              "tonvex-render: TONVEX_SOUND=bo\\x1bgus is not one of pipewire, pulse or sdl; "
              "ignored\n"
              "tonvex-render: TONVEX_DEVICE_FRAMES=1 is not 64..16384; using 768\n"
              "tonvex-render: TONVEX_TRACE_FILE " +
                  (folder_ / "no-such-folder" / "trace").string() +
                  ": No such file or directory; not tracing\n");
}

// Limits too low for the sound libraries: one line naming the real cause, none of theirs, and
// nothing plays. A file needs no such room and is written.
TEST_F(RenderTool, LimitsTooLowToPlayAreNamedInOneLine) {
    extraEnvironment_ = {"TONVEX_SOUND=sdl", "SDL_AUDIODRIVER=disk",
                         "SDL_DISKAUDIOFILE=" + (folder_ / "disk.u8").string()};
    struct Case {
        int resource;
        rlim_t value;
        std::string line;
    };
    std::vector<Case> cases = {
        {RLIMIT_NOFILE, 10,
         "tonvex-render: too many open files: the limit is 10 (ulimit -n), and it needs 16\n"},
    };
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer reserves far more address space than any such limit.
    cases.push_back({RLIMIT_AS, rlim_t{400000} * 1024,
                     "tonvex-render: out of memory: the address space is limited to 390 MiB "
                     "(ulimit -v), and it needs 512 MiB\n"});
#endif
    for (const Case& c : cases) {
        limitResource_ = c.resource;
        limitValue_ = c.value;
        const ToolRun play = Render({"--play", "--seconds", "0.3"});
        EXPECT_EQ(play.status, 1) << c.line;
        EXPECT_EQ(play.err, c.line);
        EXPECT_EQ(play.out, "") << c.line;
        EXPECT_FALSE(fs::exists(folder_ / "disk.u8")) << c.line;
        const ToolRun file = Render({"-o", "a.wav"});
        EXPECT_EQ(file.status, 0) << c.line << file.err;
    }
}

// --play ends with its fade on SIGINT, SIGTERM and SIGHUP; any other signal does what it does
// to any program (SIGUSR1 ends it), whatever the player uses inside.
TEST_F(RenderTool, PlayingEndsOnSignalsAsAnyProgramDoes) {
    extraEnvironment_ = {"TONVEX_SOUND=sdl", "SDL_AUDIODRIVER=disk",
                         "SDL_DISKAUDIOFILE=" + (folder_ / "disk.u8").string()};
    std::vector<std::string> env = Environment("C");
    std::vector<char*> envp;
    for (auto& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    std::string program = TONVEX_RENDER_PATH;
    std::string play = "--play";
    char* argv[] = {program.data(), play.data(), nullptr};
    struct Case {
        int signal;
        bool endsWithStatusZero;  // else killed by the signal
    };
    for (const Case c : {Case{SIGTERM, true}, Case{SIGUSR1, false}}) {
        fs::remove(folder_ / "disk.u8");
        int lines[2];
        ASSERT_EQ(pipe2(lines, O_CLOEXEC), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            if (dup2(lines[1], 1) >= 0) {
                execve(argv[0], argv, envp.data());
            }
            _exit(127);
        }
        close(lines[1]);
        // Playing once the read-out line is out (generous bound: a hang, not a slow start).
        pollfd out{lines[0], POLLIN, 0};
        char first = 0;
        const bool started = poll(&out, 1, 30000) == 1 && read(lines[0], &first, 1) == 1;
        close(lines[0]);
        EXPECT_TRUE(started) << strsignal(c.signal);
        // The device consuming samples: the signals are taken care of from then on.
        const fs::path disk = folder_ / "disk.u8";
        for (int i = 0; i < 3000 && !(fs::exists(disk) && fs::file_size(disk) > 0); ++i) {
            usleep(10000);
        }
        EXPECT_GT(fs::file_size(disk), 0u);
        kill(pid, c.signal);
        int status = 0;
        pid_t ended = 0;
        for (int i = 0; i < 3000 && ended == 0; ++i) {
            ended = waitpid(pid, &status, WNOHANG);
            if (ended == 0) {
                usleep(10000);
            }
        }
        if (ended == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ADD_FAILURE() << strsignal(c.signal) << " did not end it";
            continue;
        }
        if (c.endsWithStatusZero) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << strsignal(c.signal);
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << strsignal(c.signal);
        }
    }
}

// Nothing is staged in the temporary folder: a TMPDIR that is missing, empty, not a folder or
// read-only changes nothing, for streams, devices and files alike.
TEST_F(RenderTool, NeedsNoTemporaryFolder) {
    const std::vector<std::uint8_t> tone = SynthesizeWave(304, MapAmplitude(30), false, 1.0f);
    std::vector<std::string> folders = {"/nonexistent", "", "/etc/passwd"};
    // A read-only one of our own, where a mount is ours to make.
    const fs::path readOnly = folder_ / "read-only";
    fs::create_directory(readOnly);
    const bool mounted = mount("tmpfs", readOnly.c_str(), "tmpfs", MS_RDONLY, "size=16k") == 0;
    if (mounted) {
        folders.push_back(readOnly.string());
    }
    for (const std::string& tmpdir : folders) {
        extraEnvironment_ = {"TMPDIR=" + tmpdir};
        for (const char* target : {"-", "/dev/null", "a.wav"}) {
            const ToolRun run = Render({"-o", target});
            const std::string shown = "TMPDIR=" + tmpdir + " -o " + target;
            EXPECT_EQ(run.status, 0) << shown << ": " << run.err;
            const bool toStdout = std::string(target) == "-";
            EXPECT_EQ(toStdout ? run.err : run.out, "304 Hz | 3.289 ms | 4062 samples\n") << shown;
            if (toStdout) {
                EXPECT_EQ(ReadWav(folder_ / "stdout"), tone) << shown;
            }
        }
        EXPECT_EQ(ReadWav(Out("a.wav")), tone) << tmpdir;
        EXPECT_EQ(OutFolder(), std::vector<std::string>{"a.wav"}) << tmpdir;
    }
    if (mounted) {
        umount(readOnly.c_str());
    }
}

// SIGINT, SIGTERM or SIGHUP while a long file is written end the run as the signal does, and
// leave the folder as it was: the old file whole, no temporary beside it.
TEST_F(RenderTool, AnEndingSignalDuringTheWriteLeavesTheOldFileAndNoOther) {
    std::vector<std::string> env = Environment("C");
    std::vector<char*> envp;
    for (auto& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> words = {TONVEX_RENDER_PATH, "--seconds", "3600", "-o", "f.wav"};
    std::vector<char*> argv;
    for (auto& w : words) {
        argv.push_back(w.data());
    }
    argv.push_back(nullptr);
    const std::string workFolder = (folder_ / "out").string();
    const auto staged = [&] {
        for (const std::string& name : OutFolder()) {
            if (name.rfind(".tonvex-render.", 0) == 0) {
                return true;
            }
        }
        return false;
    };
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        { std::ofstream(Out("f.wav")) << "old"; }
        // The write takes a fraction of a second: the run is stopped as soon as its temporary
        // file is seen, so the signal surely comes during the write. A run that finished first
        // is tried again.
        bool caught = false;
        for (int attempt = 0; attempt < 20 && !caught; ++attempt) {
            const pid_t pid = fork();
            if (pid == 0) {
                const int null = open("/dev/null", O_WRONLY);
                // The signal's default, whatever the test runner ignores.
                std::signal(signal, SIG_DFL);
                if (null < 0 || dup2(null, 1) < 0 || chdir(workFolder.c_str()) != 0) {
                    _exit(127);
                }
                execve(argv[0], argv.data(), envp.data());
                _exit(127);
            }
            ASSERT_GT(pid, 0);
            int status = 0;
            pid_t ended = 0;
            while (!staged() && (ended = waitpid(pid, &status, WNOHANG)) == 0) {
            }
            if (ended == 0) {
                kill(pid, SIGSTOP);
                caught = staged();
                kill(pid, signal);
                kill(pid, SIGCONT);
                waitpid(pid, &status, 0);
            }
            if (!caught) {
                { std::ofstream(Out("f.wav")) << "old"; }
                continue;
            }
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << strsignal(signal);
        }
        ASSERT_TRUE(caught) << strsignal(signal) << ": the temporary file was never seen";
        EXPECT_EQ(OutFolder(), std::vector<std::string>{"f.wav"}) << strsignal(signal);
        EXPECT_EQ(ReadText(Out("f.wav")), "old") << strsignal(signal);
    }
}

// A disk that fills while the file is written: one line of ours with the system's reason, the
// old file whole, no temporary left. A small file system of the test's own (as root).
TEST_F(RenderTool, AFullDiskIsSaidInOurWords) {
    const fs::path disk = Out("small");
    fs::create_directory(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "needs to mount a small file system (root)";
    }
    { std::ofstream(disk / "a.wav") << "old"; }
    const ToolRun run = Render({"--seconds", "10", "-o", "small/a.wav"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "tonvex-render: cannot write \"small/a.wav\": writing: No space left on device\n");
    EXPECT_EQ(ReadText(disk / "a.wav"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(disk), fs::directory_iterator()), 1);
    umount(disk.c_str());
}

// A result that cannot be written, to a full disk or a closed standard output, is a failure with
// one line (the WAV itself is there): nothing else takes the closed descriptor's place, and
// nothing plays.
TEST_F(RenderTool, AResultThatCannotBeWrittenIsAFailure) {
    struct Case {
        std::vector<std::string> arguments;
        const char* stdoutTo;  // "": closed
        const char* said;
    };
    const Case cases[] = {
        {{"-o", "a.wav"}, "/dev/full", "read-out line"},
        {{"-o", "a.wav"}, "", "read-out line"},
        {{"--table"}, "/dev/full", "No space left"},
        {{"--table"}, "", "Bad file descriptor"},
        {{"--table", "--position", "5"}, "", "the table"},
        {{"--play", "--seconds", "1"}, "", "read-out line"},
        {{"--version"}, "/dev/full", "standard output"},
        {{"--help"}, "", "standard output"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Render(c.arguments, "C", c.stdoutTo);
        const std::string shown = c.arguments.front() + (*c.stdoutTo ? " >full" : " >&-");
        EXPECT_EQ(run.status, 2) << shown << ": " << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << shown << ": " << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << shown << ": " << run.err;
    }
    EXPECT_EQ(ReadWav(Out("a.wav")), SynthesizeWave(304, MapAmplitude(30), false, 1.0f));
}

}  // namespace
}  // namespace tonvex
