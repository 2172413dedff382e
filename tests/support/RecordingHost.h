// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/RunHost.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quorvel::test {

// Records what a run asks of its front end, in order.
class RecordingHost : public RunHost {
public:
    std::vector<std::string> events;
    std::function<void()> onCompletion; // runs while the "dialog" is open

    void ShowMessage(std::string_view text) override { events.push_back("message: " + std::string(text)); }
    void ShowCompletion() override {
        events.emplace_back("completion");
        if (onCompletion)
            onCompletion();
    }
    void RefreshFileList() override { events.emplace_back("refresh"); }
};

inline int OpenDescriptorCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

} // namespace quorvel::test
