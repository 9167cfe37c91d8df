// SPDX-License-Identifier: MIT
// A program started by a benchmark, its standard output read through a
// pipe and, where asked, its standard input written through another.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

extern char **environ;

class ChildProcess {
public:
    // Starts argv[0] with `argv` (null-terminated) in this process's
    // environment and `extraEnvironment` ("NAME=value" each); aborts when it
    // cannot.
    ChildProcess(const std::vector<const char *> &argv, bool withInput,
                 const std::vector<const char *> &extraEnvironment = {})
    {
        int toChild[2] = {-1, -1}, fromChild[2];
        if ((withInput && pipe(toChild) != 0) || pipe(fromChild) != 0)
            std::abort();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (withInput) {
            posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
            posix_spawn_file_actions_addclose(&actions, toChild[1]);
        }
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fromChild[0]);
        std::vector<char *> arguments;
        for (const char *a : argv)
            arguments.push_back(const_cast<char *>(a));
        arguments.push_back(nullptr);
        std::vector<char *> environment;
        for (char **e = environ; *e; ++e)
            environment.push_back(*e);
        for (const char *e : extraEnvironment)
            environment.push_back(const_cast<char *>(e));
        environment.push_back(nullptr);
        if (posix_spawn(&pid_, arguments[0], &actions, nullptr, arguments.data(), environment.data()) != 0)
            std::abort();
        posix_spawn_file_actions_destroy(&actions);
        if (withInput)
            close(toChild[0]);
        close(fromChild[1]);
        input_ = toChild[1];
        output_ = fdopen(fromChild[0], "r");
    }
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    // Closes both pipes and waits for the program to end.
    ~ChildProcess()
    {
        if (input_ >= 0)
            close(input_);
        std::fclose(output_);
        int status = 0;
        waitpid(pid_, &status, 0);
    }

    pid_t pid() const { return pid_; }
    // The write end of its standard input; -1 without one.
    int input() const { return input_; }
    FILE *output() const { return output_; }

private:
    pid_t pid_ = 0;
    int input_ = -1;
    FILE *output_ = nullptr;
};
