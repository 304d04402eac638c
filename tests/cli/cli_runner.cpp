// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli_runner.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kvikods::test {

namespace {

// Starts the program as a child process and collects what it prints. runCli makes the pipes,
// forks, lets the child wire up its streams and exec, then has pump exchange data until the
// outputs end, and only afterwards reaps the child for its exit code. startCli shares just the
// argument building and returns at once, so its caller must wait for the pid.
std::vector<char*> argvOf(const std::vector<std::string>& args, std::string& program)
{
    program = KVIKODS_CLI_BINARY;
    // These pointers borrow from `program` and `args`, so both must outlive the exec; that is why
    // the caller owns `program`.
    std::vector<char*> argv{program.data()};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Death by a signal gives -1, the same as a run that never started.
int exitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

// Reads every open descriptor until all are closed, writing `input` first.
void pump(std::vector<std::pair<int, std::string*>> readers, int writer, const std::string& input)
{
    std::size_t sent = 0;
    if (writer >= 0 && input.empty()) {
        ::close(writer);
        writer = -1;
    }
    while (!readers.empty() || writer >= 0) {
        // Rebuilt every round because readers drop out. Readers come first in matching order and
        // the writer last, which the index and back() below rely on.
        std::vector<pollfd> fds;
        for (auto& [fd, text] : readers) fds.push_back({fd, POLLIN, 0});
        if (writer >= 0) fds.push_back({writer, POLLOUT, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) return;
        for (std::size_t i = 0; i < readers.size(); ++i) {
            if (fds[i].revents == 0) continue;
            char buffer[65536];
            const ssize_t got = ::read(readers[i].first, buffer, sizeof buffer);
            if (got > 0) {
                readers[i].second->append(buffer, static_cast<std::size_t>(got));
            } else {
                ::close(readers[i].first);
                readers.erase(readers.begin() + static_cast<std::ptrdiff_t>(i));
                // After the erase the indexes no longer match `fds`; the remaining readers get
                // their turn in the next round.
                break;
            }
        }
        if (writer >= 0 && (fds.back().revents != 0)) {
            const ssize_t put = ::write(writer, input.data() + sent, input.size() - sent);
            if (put > 0) sent += static_cast<std::size_t>(put);
            // Closing gives the child its end of file. A failed write also ends here, as when the
            // child exits without reading everything.
            if (put <= 0 || sent == input.size()) {
                ::close(writer);
                writer = -1;
            }
        }
    }
}

} // namespace

CliRun runCli(const std::vector<std::string>& args, const CliOptions& options)
{
    std::string program;
    std::vector<char*> argv = argvOf(args, program);
    CliRun run;
    int in[2], out[2], err[2];
    // Without close-on-exec the child would hold the write end of its own standard input and never
    // see it end.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return run;
    ::signal(SIGPIPE, SIG_IGN);

    pid_t pid = 0;
    int terminal = -1;
    if (options.terminal) {
        pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    } else {
        pid = ::fork();
    }
    if (pid == 0) {
        ::dup2(in[0], STDIN_FILENO);
        if (!options.terminal) {
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(err[1], STDERR_FILENO);
        }
        if (!options.folder.empty() && ::chdir(options.folder.c_str()) != 0) ::_exit(127);
        constexpr uid_t NOBODY = 65534;
        if (options.unprivileged && ::geteuid() == 0) {
            // Opened while still root: the build folder may lie under a home
            // that "nobody" cannot pass through, such as /root.
            const int program = ::open(argv[0], O_PATH | O_CLOEXEC);
            // The group must change first: after setuid the process no longer has the right to.
            if (program < 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) ::_exit(127);
            ::fexecve(program, argv.data(), environ);
            ::_exit(127);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    std::vector<std::pair<int, std::string*>> readers{{out[0], &run.out}, {err[0], &run.err}};
    if (options.terminal) {
        ::close(out[0]);
        ::close(err[0]);
        // Both streams arrive through the terminal, so `out` stays empty.
        readers = {{terminal, &run.err}};
    }
    // Must come before waitpid, or a child blocked on a full pipe would never exit.
    pump(readers, in[1], options.input);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exitCode = exitCodeOf(status);
    return run;
}

pid_t startCli(const std::vector<std::string>& args)
{
    std::string program;
    std::vector<char*> argv = argvOf(args, program);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

} // namespace kvikods::test
