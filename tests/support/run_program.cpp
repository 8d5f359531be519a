/*
 * Runs a program in a child process and returns its exit status and output. The child writes to
 * files in a scratch folder, so it cannot block on a full pipe. The parent polls until the child
 * ends or the time limit passes, then reads the files back. After a timeout the output stays empty
 * and a test failure is recorded.
 */
#include "run_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>

#include <gtest/gtest.h>

RunResult runProgram(const std::string& binary, const std::vector<std::string>& args,
                     const std::string& cwd, int secondsLimit) {
    TempDir scratch;
    const std::string outPath = scratch.file("stdout");
    const std::string errPath = scratch.file("stderr");
    pid_t pid = fork();
    if (pid == 0) {
        // Status 120 means the folder could not be entered, 121 below that execv failed. _exit
        // also keeps the child from running the TempDir destructor and the parent's exit handlers.
        if (chdir(cwd.c_str()) != 0) _exit(120);
        // No test writes a gigabyte: a runaway writer is stopped there
        // (SIGXFSZ) instead of filling the disk until the time limit.
        const rlimit fileSize = {kRunFileBytesLimit, kRunFileBytesLimit};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(binary.c_str()));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        _exit(121);
    }
    RunResult result;
    int wstatus = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(secondsLimit);
    // Zero means the child is still running.
    while (waitpid(pid, &wstatus, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Reaps the killed child and fills wstatus, so the status below becomes 128 + 9 = 137.
            waitpid(pid, &wstatus, 0);
            result.timedOut = true;
            ADD_FAILURE() << binary << " ran longer than " << secondsLimit << " s and was killed";
            break;
        }
        const timespec pause = {0, 2'000'000};
        nanosleep(&pause, nullptr);
    }
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    if (result.timedOut) {
        // A runaway program may have printed gigabytes: drop them rather
        // than read them back.
        truncate(outPath.c_str(), 0);
        truncate(errPath.c_str(), 0);
        return result;
    }
    result.out = readFile(outPath);
    result.err = readFile(errPath);
    return result;
}

RunResult runRuneplate(const std::vector<std::string>& args, const std::string& cwd) {
    return runProgram(RUNEPLATE_BINARY, args, cwd);
}
