/* Runs one command, its output discarded, and prints what the kernel
 * accounted for it:
 * "CPU_MS MAXRSS_KB STATUS" (user + system milliseconds, peak resident
 * kilobytes, exit status or 128 + signal).
 *
 * A small parent of its own, so that the peak is the command's: a child
 * forked by a large process (a Python script) starts with that process's
 * resident size already counted in its peak. */
#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: measure_run PROGRAM [ARG...]\n");
        return 2;
    }
    const pid_t child = fork();
    if (child < 0) {
        perror("measure_run: fork");
        return 2;
    }
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDOUT_FILENO);
        execv(argv[1], argv + 1);
        perror("measure_run: exec");
        _exit(127);
    }
    int status = 0;
    struct rusage usage;
    if (wait4(child, &status, 0, &usage) < 0) {
        perror("measure_run: wait");
        return 2;
    }
    const double cpu_ms = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                          (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    printf("%.3f %ld %d\n", cpu_ms, usage.ru_maxrss, code);
    return 0;
}
