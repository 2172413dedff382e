// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/ApplicationTitle.h"

#include <cctype>
#include <climits>
#include <unistd.h>

namespace quorvel::browser {

// An empty path, or one ending in '/', gives an empty title.
std::string TitleFromExecutable(std::string_view path) {
    if (const auto slash = path.rfind('/'); slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    // The first period counts, not the last: "quorvel.bin.old" becomes "quorvel".
    if (const auto period = path.find('.'); period != std::string_view::npos)
        path = path.substr(0, period);
    std::string title(path);
    // Starting at 1 leaves the first character's case as it is: "qUORVEL" gives "quorvel",
    // "QUORVEL" gives "Quorvel".
    for (std::size_t i = 1; i < title.size(); ++i)
        title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
    return title;
}

std::string ApplicationTitle(std::string_view argv0) {
    char buffer[PATH_MAX];
    // readlink does not add a terminator and returns the length instead; a result of 0 or −1 falls
    // back to argv0.
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length > 0)
        return TitleFromExecutable(std::string_view(buffer, static_cast<std::size_t>(length)));
    return TitleFromExecutable(argv0);
}

} // namespace quorvel::browser
