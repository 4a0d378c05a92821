#pragma once
#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace velmora::testing {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;
// A group that a user may belong to beside their own: "users" on Debian.
constexpr gid_t kUsers = 100;

// Runs `check` in a child process that, when the tests run as root (as in CI), first becomes the user
// "nobody", a member of `groups` beside its own, so that folder and file modes hold as they do for a user.
// The child reports only through its exit code: 0 when `check` returned true. It ends with _exit, so
// nothing of the parent's is torn down twice.
inline bool PassesAsUnprivilegedUser(const std::function<bool()>& check,
                                     const std::vector<gid_t>& groups = {}) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        if (geteuid() == 0 &&
            (setgroups(groups.size(), groups.data()) != 0 || setgid(kNogroup) != 0 || setuid(kNobody) != 0))
            _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace velmora::testing
